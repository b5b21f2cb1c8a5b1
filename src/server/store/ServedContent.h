#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "server/store/Catalogue.h"

namespace server {

/// What the backend hands out, read once at start so that all of its clients play by the same scripts.
/// A missing file is simply not served. One that the game could not read throws, naming itself: malformed JSON or
/// text, Lua that does not compile, JSON nested deeper than the game reads, a release, news or promo codes of the wrong shape, or content that
/// together would make a reply too long for it.
struct ServedContent {
    struct Script {
        /// Of its first file, "served/NAME.lua".
        std::string name;
        /// The key under which a client reports the version that it holds, and the one under which it gets a new one.
        std::string requestKey;
        std::string replyKey;
        /// A digest of the source, so that no edit can be forgotten. The first line of `source` sets it.
        std::string version;
        std::string source;
    };

    explicit ServedContent(const std::filesystem::path& contentFolder);

    std::vector<Script> scripts;
    /// Lua sources by file name: "global", "platform-" and its name, or "user-" and an account id.
    std::map<std::string, std::string> remoteSettings;
    /// The build that this server belongs to, by platform name.
    std::map<std::string, nlohmann::json> releases;
    /// A language pack as it is sent, read back only for a game that holds an older one: as text it takes a quarter of
    /// what it takes as JSON. Its "version" is a digest, as for a script, and is in the text as well.
    struct LanguagePack {
        int32_t version = 0;
        std::string source;
    };
    /// By language name.
    std::map<std::string, LanguagePack> languagePacks;
    /// Oldest first.
    nlohmann::json news;
    /// Gifts by code.
    nlohmann::json promoCodes;
    /// The names of the goods that the scripts define.
    Catalogue catalogue;

private:
    void CheckLargestExchange(const std::filesystem::path& contentFolder) const;
};

/// The version of a served text. Never "0", which is what a client without the text reports.
std::string VersionOf(std::string_view text);

} // namespace server
