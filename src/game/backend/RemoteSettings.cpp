/*
 * Carries the Lua sources from the backend or the local file into static strings, and from there
 * into the Lua map. Init fills the strings from the encoded file, FromRemoteSource overwrites
 * those that a reply brings and saves, and Compile runs what the strings hold at that moment.
 * Loading, taking over and saving all walk one table, so they agree on the members.
 */
#include "game/backend/RemoteSettings.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/app/Files.h"
#include "engine/app/Log.h"
#include "engine/reflect/Reflect.h"
#include "game/backend/JsonText.h"
#include "game/core/GameGuard.h"
#include "game/core/Helpers.h"
#include "game/core/lua/LuaMap.h"
#include "game/shell/DeviceInfo.h"

namespace Trevalon {
namespace {

using Json = nlohmann::ordered_json;

// Only the version has a different key in the file and in the bundle. A new row also becomes a
// required key of the file, so FromJSON would turn down files saved without it.
constexpr struct {
    const char* fileKey;
    const char* bundleKey;
    std::string* text;
} kMembers[] = {
    {"version", "rs_version", &RemoteSettings::version},
    {"global", "global", &RemoteSettings::globalSource},
    {"platform", "platform", &RemoteSettings::platformSource},
    {"user", "user", &RemoteSettings::userSource},
};

std::filesystem::path LocalFile() { return DeviceInfo::PersistentDataPath() / RemoteSettings::FILENAME; }

/// Takes a copy, because a source can replace itself while it runs.
void SendToMap(std::string source) {
    // The exception ends here, so a source that fails does not keep the later ones from running.
    try {
        LuaMap::Compile(source);
    } catch (const std::exception& error) {
        Log::Info(fmt::format("Error executing source: {}", error.what()));
    }
}

} // namespace

REFLECT(RemoteSettings)
    .StaticField("FILENAME", &RemoteSettings::FILENAME)
    .StaticProperty("REMOTE_SETTINGS_PATH", [] { return DeviceInfo::PersistentDataPath().string(); })
    .StaticField("version", &RemoteSettings::version)
    .StaticField("globalSource", &RemoteSettings::globalSource)
    .StaticField("platformSource", &RemoteSettings::platformSource)
    .StaticField("userSource", &RemoteSettings::userSource)
    .StaticField("ALLOW_PLATFORM_SOURCE", &RemoteSettings::ALLOW_PLATFORM_SOURCE)
    .StaticField("ALLOW_USER_SOURCE", &RemoteSettings::ALLOW_USER_SOURCE)
    .StaticMethod("Init", &RemoteSettings::Init)
    .StaticMethod(
        "FromRemoteSource", +[](const Value& source) { RemoteSettings::FromRemoteSource(JsonText::FromValue(source)); })
    .StaticMethod("Ready", &RemoteSettings::Ready)
    .StaticMethod("Compile", &RemoteSettings::Compile)
    .StaticMethod("BootComplete", &RemoteSettings::BootComplete)
    .StaticMethod("ResetDeviceSource", &RemoteSettings::ResetDeviceSource)
    .StaticMethod("FromJSON", &RemoteSettings::FromJSON)
    .StaticMethod("ToJSON", &RemoteSettings::ToJSON)
    .StaticMethod("SaveLocal", &RemoteSettings::SaveLocal);

void RemoteSettings::Init() {
    if (std::exchange(initialized, true)) return;
    LuaMap::Init();
    if (const std::string text = Helpers::OpenFileSync(LocalFile()); !text.empty()) FromJSON(text);
}

void RemoteSettings::FromRemoteSource(const Json& source) {
    for (const auto& member : kMembers) {
        // A bundle with only "global" replaces that source and leaves the other members as they
        // were. For JSON that is no object, find gives end(), so nothing is taken.
        const auto found = source.find(member.bundleKey);
        if (found != source.end() && !found->is_null()) *member.text = JsonText::Plain(*found);
    }
    SaveLocal();
}

void RemoteSettings::Compile() {
    SendToMap(globalSource);
    // Each flag must be read after the source before it has run, since that source may have just
    // cleared it.
    if (ALLOW_PLATFORM_SOURCE) SendToMap(platformSource);
    if (ALLOW_USER_SOURCE) SendToMap(userSource);
}

void RemoteSettings::BootComplete() {
    LuaMap::Init();
    LuaMap::Compile("GameBoot.COMPLETED()");
}

void RemoteSettings::ResetDeviceSource() {
    globalSource = platformSource = userSource = "";
    SaveLocal();
}

void RemoteSettings::FromJSON(const std::string& json) {
    const Json stored = JsonText::Read(GameGuard::Decode(json));
    // All keys are checked before the first string is written, so a partial file cannot mix with
    // the present values. An empty source passes, because only the key counts.
    if (!std::ranges::all_of(kMembers, [&](const auto& member) { return stored.contains(member.fileKey); })) {
        return Log::Warning("The stored remote settings are damaged");
    }
    for (const auto& member : kMembers) *member.text = JsonText::Member(stored, member.fileKey);
}

// The text is plain JSON; SaveLocal encodes it, while FromJSON decodes its input first.
std::string RemoteSettings::ToJSON() {
    Json stored = Json::object();
    for (const auto& member : kMembers) stored[member.fileKey] = *member.text;
    return JsonText::Write(stored);
}

void RemoteSettings::SaveLocal() { Files::Write(LocalFile(), GameGuard::Encode(ToJSON())); }

} // namespace Trevalon
