#include "server/store/ServedContent.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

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

/// Empty for a missing file.
std::string ReadText(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

Json ReadJson(const fs::path& file, Json whenMissing = {}) {
    if (!fs::exists(file)) return whenMissing;
    try {
        return Json::parse(ReadText(file));
    } catch (const Json::exception& error) {
        throw std::runtime_error(fmt::format("Cannot read {}: {}", file.string(), error.what()));
    }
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
    std::string source = ReadText(served / (name + ".lua"));
    for (const auto& [stem, file] : ListFiles(served / name, ".lua")) source += '\n' + ReadText(file);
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
Json ReadLanguagePack(const fs::path& file) {
    constexpr size_t kDigestDigits = 7;
    Json pack = ReadJson(file);
    pack["version"] = std::stoi(protocol::Md5Hex(pack.dump()).substr(0, kDigestDigits), nullptr, 16);
    return pack;
}

} // namespace

ServedContent::ServedContent(const fs::path& contentFolder) {
    const fs::path served = contentFolder / "served";
    for (const auto& script : kScripts) {
        const std::string source = ReadScript(served, script.name);
        if (source.empty()) continue;
        const std::string version = VersionOf(source);
        scripts.push_back(
            {script.requestKey, script.replyKey, version, StampVersion(source, script.versionGlobal, version)});
    }

    for (const auto& [name, file] : ListFiles(served / "remote-settings", ".lua"))
        remoteSettings[name] = ReadText(file);
    for (const auto& [name, file] : ListFiles(contentFolder / "Versions", ".txt"))
        if (name != "ReadMe") releases[name] = ReadJson(file);
    for (const auto& [name, file] : ListFiles(contentFolder / "Localization", ".json"))
        if (name != "Localization") languagePacks[name] = ReadLanguagePack(file);
    news = ReadJson(served / "news.json", Json::array());
    promoCodes = ReadJson(served / "promo-codes.json", Json::object());
}

std::string VersionOf(std::string_view text) { return "v" + protocol::Md5Hex(text).substr(0, 12); }

} // namespace server
