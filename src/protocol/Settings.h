#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "protocol/Scrambler.h"

namespace protocol {

/// What differs from one deployment of the game to another: the content of data/Settings.json.
/// Read the named texts with `at`, so that a misspelt name is an error: `settings.links.at("website")`.
struct Settings {
    /// Must be the same in the server and in all of its clients; changing it makes existing saves unreadable.
    ScrambleTable scrambleTable{};
    /// Base URLs of the backend, without a trailing slash.
    std::map<std::string, std::string> endpoints;
    /// Pages that the game opens or shares.
    std::map<std::string, std::string> links;
    /// Identifiers at outside services.
    std::map<std::string, std::string> keys;

    /// Reads Settings.json in the content folder (data/). Throws when it is missing or malformed.
    static Settings Load(const std::filesystem::path& contentFolder);
};

} // namespace protocol
