/*
 * Turns a build's version, platform and notes into text and back, and stores them as a version
 * file. `SetVersion` and `version` convert between the dotted text and three integers, and the
 * JSON methods go through them, so the dotted form is the only one in the JSON. Parsing reports
 * failure by returning false rather than by throwing.
 */
#include "game/shell/PlatformManifest.h"

#include "engine/app/Files.h"
#include "engine/reflect/Reflect.h"
#include "game/shell/VersionManager.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>

namespace Trevalon {

REFLECT(PlatformManifest)
    .Field("platform", &PlatformManifest::platform)
    .Field("major", &PlatformManifest::major)
    .Field("minor", &PlatformManifest::minor)
    .Field("patch", &PlatformManifest::patch)
    .Field("changes", &PlatformManifest::changes)
    .Field("updateURL", &PlatformManifest::updateURL)
    .Property("version", &PlatformManifest::version, &PlatformManifest::SetVersion)
    .StaticProperty("EmptyManifest",
                    [] { return std::make_shared<PlatformManifest>(PlatformManifest::EmptyManifest()); })
    .Method("ToJSON", &PlatformManifest::ToJSON)
    .Method("FromJSON", &PlatformManifest::FromJSON);

std::string PlatformManifest::version() const { return fmt::format("{}.{}.{}", major, minor, patch); }

bool PlatformManifest::SetVersion(const std::string& text) {
    std::array<int, 3> numbers{};
    const char* next = text.data();
    const char* const end = next + text.size();
    for (int& number : numbers) {
        const auto [rest, error] = std::from_chars(next, end, number);
        if (error != std::errc() || (rest != end && *rest != '.')) return false;
        next = rest == end ? end : rest + 1;
    }
    // Assigned only after all three parse, so a failure leaves the old version whole.
    std::tie(major, minor, patch) = std::tuple_cat(numbers);
    return true;
}

std::string PlatformManifest::ToJSON() const {
    const nlohmann::ordered_json json{{"platform", engine::EnumName(platform)},
                                      {"version", version()},
                                      {"changes", changes},
                                      {"updateURL", updateURL}};
    // One line of pure ASCII; invalid UTF-8 is replaced, where the default handler would throw.
    return json.dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
}

// An unknown platform name keeps the current platform. Platform and changes are taken before the
// version is checked, so they may have changed even when this returns false.
bool PlatformManifest::FromJSON(const std::string& json) {
    try {
        const auto fields = nlohmann::ordered_json::parse(json);
        platform = engine::ParseEnum<PlatformTarget>(fields.value("platform", "")).value_or(platform);
        changes = fields.value("changes", changes);
        return SetVersion(fields.value("version", ""));
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

void PlatformManifest::SyncLocal() const {
    engine::Files::Write(VersionManager::VersionsPath() / (engine::EnumName(platform) + ".txt"), ToJSON());
}

} // namespace Trevalon
