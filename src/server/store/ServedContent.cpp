#include "server/store/ServedContent.h"

#include <fmt/format.h>
#include <lauxlib.h>
#include <lua.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <memory>
#include <sstream>

#include "protocol/ReplyLimits.h"
#include "protocol/TextForms.h"

namespace server {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

const struct {
    const char* name;
    const char* versionGlobal;
    const char* requestKey;
    const char* replyKey;
} kScripts[] = {
    {"skills", "SKILLS_VERSION", "skills", "skills"},
    {"gear", "GEAR_VERSION", "gear", "gear"},
    {"economy", "ECONOMY_VERSION", "economy_version", "economy"},
    {"daily-quests", "DAILY_QUESTS_VERSION", "daily_quests_version", "daily_quests"},
};

/// A language pack reaches the game inside the version exchange's reply, in its "localization" list, in an item of it.
constexpr int kPackNestingInReply = 3;
/// Base64 makes four bytes of every three.
constexpr double kScrambledGrowth = 4.0 / 3;

[[noreturn]] void Refuse(const fs::path& file, std::string_view reason) {
    throw std::runtime_error(fmt::format("Cannot serve {}: {}", file.string(), reason));
}

/// Empty for a missing file. The server would hand out malformed bytes altered, so they are refused.
std::string ReadText(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    if (protocol::ToValidUtf8(text.str()) != text.str()) Refuse(file, "it is not UTF-8 text");
    return text.str();
}

/// JSON that a game will read inside `nestingInReply` containers of a reply: more would fail the whole reply there.
Json ReadJson(const fs::path& file, Json whenMissing = {}, int nestingInReply = 0) {
    if (!fs::exists(file)) return whenMissing;
    int deepest = 0;
    const auto measure = [&](int depth, Json::parse_event_t, Json&) {
        deepest = std::max(deepest, depth);
        return true;
    };
    Json json;
    try {
        json = Json::parse(ReadText(file), measure);
    } catch (const Json::exception& error) {
        throw std::runtime_error(fmt::format("Cannot read {}: {}", file.string(), error.what()));
    }
    if (const int readable = protocol::kMaxReplyNesting - nestingInReply; deepest > readable)
        Refuse(file, fmt::format("it nests {} deep, and the game reads it only to {}", deepest, readable));
    return json;
}

/// A script that does not compile would fail in every game that takes it, so it is refused with Lua's own reason.
void CheckCompiles(const fs::path& file, const std::string& source) {
    const std::unique_ptr<lua_State, void (*)(lua_State*)> lua(luaL_newstate(), lua_close);
    const std::string chunk = "=" + file.filename().string();
    if (luaL_loadbufferx(lua.get(), source.data(), source.size(), chunk.c_str(), "t") != LUA_OK)
        Refuse(file, lua_tostring(lua.get(), -1));
}

std::string ReadLua(const fs::path& file) {
    std::string source = ReadText(file);
    CheckCompiles(file, source);
    return source;
}

/// By name without the extension.
std::map<std::string, fs::path> ListFiles(const fs::path& folder, std::string_view extension) {
    std::map<std::string, fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == extension) files[entry.path().stem().string()] = entry.path();
    return files;
}

/// A script is NAME.lua followed by the files of the folder NAME in order of their names; either may be missing.
std::string ReadScript(const fs::path& served, const std::string& name) {
    std::string source = ReadLua(served / (name + ".lua"));
    for (const auto& [stem, file] : ListFiles(served / name, ".lua")) source += '\n' + ReadLua(file);
    // Each file compiles, but a file that returns early would cut off those after it.
    CheckCompiles(served / (name + ".lua"), source);
    return source;
}

/// A version that the script gives itself would override the digest, so such a line makes way.
std::string StampVersion(const std::string& source, const std::string& global, const std::string& version) {
    std::string stamped = fmt::format("{} = \"{}\"\n", global, version);
    std::istringstream lines(source);
    for (std::string line; std::getline(lines, line);)
        if (!line.starts_with(global + " =") && !line.starts_with(global + "=")) stamped += line + '\n';
    return stamped;
}

/// The game holds a pack's version as a number, so it gets as much of the digest as fits one.
ServedContent::LanguagePack ReadLanguagePack(const fs::path& file) {
    constexpr size_t kDigestDigits = 7;
    Json pack = ReadJson(file, {}, kPackNestingInReply);
    const int32_t version = std::stoi(protocol::Md5Hex(pack.dump()).substr(0, kDigestDigits), nullptr, 16);
    pack["version"] = version;
    return {version, pack.dump()};
}

/// The version exchange hands these on as texts; a release of another shape would fail that exchange for every game.
Json ReadRelease(const fs::path& file) {
    const Json release = ReadJson(file);
    if (!release.is_object()) Refuse(file, "a release is a JSON object");
    for (const char* key : {"version", "changes", "updateURL"})
        if (release.contains(key) && !release[key].is_string()) Refuse(file, fmt::format("its \"{}\" is no text", key));
    return release;
}

/// A game asks for the news after the last item that it holds, named by its "newsID".
Json ReadNews(const fs::path& file) {
    const Json news = ReadJson(file, Json::array());
    if (!news.is_array()) Refuse(file, "the news is a JSON list");
    for (const Json& item : news)
        if (!item.is_object() || !item.contains("newsID")) Refuse(file, "an item of it has no \"newsID\"");
    return news;
}

/// Players' codes are looked up in capitals, so a code written otherwise could never be redeemed.
Json ReadPromoCodes(const fs::path& file) {
    const Json codes = ReadJson(file, Json::object());
    if (!codes.is_object()) Refuse(file, "promo codes are a JSON object");
    for (const auto& [code, gifts] : codes.items()) {
        const bool inCapitals = std::ranges::none_of(code, [](unsigned char c) { return std::islower(c); });
        if (!inCapitals) Refuse(file, fmt::format("the code \"{}\" is not in capitals", code));
        if (!gifts.is_object()) Refuse(file, fmt::format("the gifts of \"{}\" are no JSON object", code));
    }
    return codes;
}

} // namespace

ServedContent::ServedContent(const fs::path& contentFolder) {
    const fs::path served = contentFolder / "served";
    for (const auto& script : kScripts) {
        const std::string source = ReadScript(served, script.name);
        if (source.empty()) continue;
        const std::string version = VersionOf(source);
        scripts.push_back({script.name, script.requestKey, script.replyKey, version,
                           StampVersion(source, script.versionGlobal, version)});
    }

    for (const auto& [name, file] : ListFiles(served / "remote-settings", ".lua")) remoteSettings[name] = ReadLua(file);
    for (const auto& [name, file] : ListFiles(contentFolder / "Versions", ".txt"))
        if (name != "ReadMe") releases[name] = ReadRelease(file);
    for (const auto& [name, file] : ListFiles(contentFolder / "Localization", ".json"))
        if (name != "Localization") languagePacks[name] = ReadLanguagePack(file);
    news = ReadNews(served / "news.json");
    promoCodes = ReadPromoCodes(served / "promo-codes.json");
    CheckLargestExchange(contentFolder);

    const auto source = [&](const std::string& name) {
        const auto found = std::ranges::find(scripts, name, &Script::name);
        return found == scripts.end() ? std::string() : found->source;
    };
    catalogue = Catalogue::Read(source("economy"), source("gear"), contentFolder / "skill-cards.lua");
}

/// A game that holds none of it gets every script and pack at once, with the largest of the sources for one platform
/// and for one player.
void ServedContent::CheckLargestExchange(const fs::path& contentFolder) const {
    size_t bytes = 0;
    std::pair<size_t, fs::path> largest;
    const auto add = [&](size_t size, const fs::path& file) {
        bytes += size;
        largest = std::max(largest, {size, file});
    };
    const auto sent = [](const std::string& text) { return Json(text).dump().size(); };
    for (const auto& script : scripts) add(sent(script.source), contentFolder / "served" / (script.name + ".lua"));
    for (const auto& [language, pack] : languagePacks)
        add(pack.source.size(), contentFolder / "Localization" / (language + ".json"));
    const fs::path settings = contentFolder / "served" / "remote-settings";
    for (const char* prefix : {"global", "platform-", "user-"}) {
        std::pair<size_t, std::string> widest;
        for (const auto& [name, source] : remoteSettings)
            if (name.starts_with(prefix)) widest = std::max(widest, {sent(source), name});
        if (!widest.second.empty()) add(widest.first, settings / (widest.second + ".lua"));
    }
    if (bytes * kScrambledGrowth > protocol::kMaxReplyBytes)
        Refuse(largest.second, fmt::format("with it, a game that holds nothing yet would get {:.1f} MiB at once, and "
                                           "the game takes at most {} MiB",
                                           bytes * kScrambledGrowth / (1 << 20), protocol::kMaxReplyBytes >> 20));
}

std::string VersionOf(std::string_view text) { return "v" + protocol::Md5Hex(text).substr(0, 12); }

} // namespace server
