/*
 * Finds the installed version, sends it to the backend with the versions of all data sources, and
 * acts on the reply. `IsNewVersionAvailable` drives this: it builds the request from
 * `GetLocalManifest`, and the reply passes through `ParseReply` to `OnReply`. That either returns
 * a newer build's manifest or gives the data bundles to their owners through
 * `UpdateFromRemoteData`. The maps and the cached manifest are static, so they last from one
 * exchange to the next.
 */
#include "game/shell/VersionManager.h"

#include "engine/app/Device.h"
#include "engine/app/Log.h"
#include "engine/app/Resources.h"
#include "engine/reflect/Reflect.h"
#include "game/backend/JsonText.h"
#include "game/backend/RemoteSettings.h"
#include "game/backend/RestAPI.h"
#include "game/backend/User.h"
#include "game/core/localization/L.h"
#include "game/devtools/Developer.h"
#include "game/economy/UserEconomy.h"
#include "game/economy/gear/Gear.h"
#include "game/quests/daily/DailyQuestMap.h"
#include "game/skills/SkillSystem.h"

#include <nlohmann/json.hpp>

namespace Trevalon {

using Json = nlohmann::ordered_json;

namespace {

constexpr auto VERSIONS_PATH = "Versions";

// A missing file reads as empty text, which `FromJSON` rejects because it is no JSON.
std::string ReadVersionFile(const std::string& platformName) {
    return Resources::ReadText(fmt::format("{}/{}.txt", VERSIONS_PATH, platformName)).value_or("");
}

// Outside the editor the answer is only ANDROID or IOS; AMAZON can come only from the developer
// settings.
PlatformTarget RunningPlatform() {
    if (Device::IsEditor()) return Developer::Settings ? Developer::Settings->RunAsPlatform : PlatformTarget::NONE;
    return Device::Platform() == PhonePlatform::Android ? PlatformTarget::ANDROID : PlatformTarget::IOS;
}

// The request body: each source reports the version it holds now, so this must be built when the
// request is sent. The language versions form a nested object, keyed by language name.
Json InstalledVersions(const PlatformManifest& local) {
    Json languages = Json::object();
    for (const auto& [name, version] : L::GetVersions()) languages[name] = version;

    Json fields{
        {"platform", EnumName(local.platform)},
        {"version", local.version()},
        {"rs_version", RemoteSettings::version},
        {"economy_version", UserEconomy::version},
        {"daily_quests_version", DailyQuestMap::version},
        {"localization", languages},
        {"skills", SkillSystem::version},
        {"gear", Gear::version},
    };
    // The id is left out while there is no current user.
    if (User::Current) fields["userid"] = User::Current->id;
    return fields;
}

// A key that is absent and one whose value is not a text look the same to callers: a number under
// "version" gives nothing.
std::optional<std::string> TextAt(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? std::optional(found->get<std::string>()) : std::nullopt;
}

/// A language pack is an item of the reply's "localization"; the other bundles are texts, which nest nothing.
constexpr int kBundleDepth = 2;

/// A reply that is no JSON object counts as one without news. A bundle nested too deeply to read counts as absent, so
/// that its owner goes on with its local copy.
Json ParseReply(const std::string& text) {
    int unreadable = 0;
    if (Json reply = JsonText::ReadParts(text, kBundleDepth, &unreadable); reply.is_object()) {
        if (unreadable > 0)
            Log::Error(fmt::format("Bundles too deep to read, left to their local copies: {}", unreadable));
        return reply;
    }
    std::string failure = "it is no object";
    // Read again only to learn why it failed; the preset reason stands for text that parses but
    // is, say, an array.
    JsonText::Read(text, &failure);
    Log::Error("The version exchange's reply is not read: " + failure);
    return Json::object();
}

// Scripts get a copy of their own, so changing it leaves the cached manifest alone.
std::shared_ptr<PlatformManifest> LocalManifestForScript() {
    return std::make_shared<PlatformManifest>(VersionManager::GetLocalManifest());
}

} // namespace

REFLECT(VersionManager)
    .StaticField("IsInitialized", &VersionManager::IsInitialized)
    .StaticProperty("VERSIONS_PATH", [] { return VersionManager::VersionsPath().string(); })
    .StaticField("platforms", &VersionManager::platforms)
    .StaticField("localPlatforms", &VersionManager::localPlatforms)
    .StaticMethod("Init", &VersionManager::Init)
    .StaticMethod("GetLocalManifest", &LocalManifestForScript);

std::filesystem::path VersionManager::VersionsPath() { return Resources::ContentFolder() / VERSIONS_PATH; }

void VersionManager::Init() {
    // The flag is set before the work, so a second call, from game code or a script, does nothing.
    if (std::exchange(IsInitialized, true)) return;
    for (const auto& [name, value] : TypeOf<PlatformTarget>().EnumMembers()) {
        // Each enum member gets an entry, NONE included. One whose file cannot be read stays at
        // 0.0.0 with the platform set here.
        PlatformManifest& manifest = localPlatforms[name];
        manifest.platform = static_cast<PlatformTarget>(value);
        manifest.FromJSON(ReadVersionFile(name));
    }
}

// Only a successful read is cached. The empty manifest is worked out anew on each call, so a
// platform chosen later in the editor still takes effect.
PlatformManifest VersionManager::GetLocalManifest() {
    if (CurrentManifest) return *CurrentManifest;

    const PlatformTarget platform = RunningPlatform();
    PlatformManifest file;
    if (platform == PlatformTarget::NONE || !file.FromJSON(ReadVersionFile(EnumName(platform))))
        return PlatformManifest::EmptyManifest();
    // Only the numbers come from the file. The platform is the running one, and `changes` and
    // `updateURL` keep their defaults.
    CurrentManifest = {.platform = platform, .major = file.major, .minor = file.minor, .patch = file.patch};
    return *CurrentManifest;
}

void VersionManager::IsNewVersionAvailable(ManifestCallback onComplete, ErrorCallback onError) {
    const PlatformManifest local = GetLocalManifest();
    // Without an installed version there is nothing to compare, so this completes at once and
    // sends no request.
    if (local.platform == PlatformTarget::NONE) return onComplete(local);

    const auto fail = [onError](ErrorCode code) {
        onError(code);
        Log::Info("Error getting version manifests." + NameOf(code));
    };
    const auto read = [onComplete, fail](const std::string& text) {
        PlatformManifest manifest;
        try {
            // Covers the data owners too: a standard exception from one of them ends in `onError`
            // with INVALID_JSON_DATA.
            manifest = OnReply(ParseReply(text));
        } catch (const std::exception& error) {
            Log::Error(error.what());
            return fail(ErrorCode::INVALID_JSON_DATA);
        }
        // Outside the try block, so an exception from the callback is not taken for a bad reply
        // and does not also trigger `onError`.
        onComplete(manifest);
    };
    RestAPI::ExchangeVersions(InstalledVersions(local), read, fail);
}

PlatformManifest VersionManager::OnReply(const Json& reply) {
    const PlatformManifest local = GetLocalManifest();
    // A reference into the map, so what the reply says is remembered. Fields that it lacks keep
    // their values from an earlier reply, or the defaults.
    PlatformManifest& remote = platforms[EnumName(local.platform)];
    remote.platform = local.platform;
    if (const auto version = TextAt(reply, "version")) remote.SetVersion(*version);
    remote.changes = TextAt(reply, "changes").value_or(remote.changes);
    remote.updateURL = TextAt(reply, "updateURL").value_or(remote.updateURL);
    // Compares the numbers from left to right: 1.5.0 beats 1.4.12 because 5 > 4. The reply's data
    // is then not applied; with an equal or older version it is.
    if (remote > local) return remote;

    UpdateFromRemoteData(reply);
    return local;
}

// Economy and quests fall back to their local sources when the reply has no text for them. The
// other sources are simply not called.
void VersionManager::UpdateFromRemoteData(const Json& payload) {
    if (payload.contains("remote_settings")) RemoteSettings::FromRemoteSource(payload["remote_settings"]);
    if (const auto economy = TextAt(payload, "economy")) {
        UserEconomy::FromRemoteSource(*economy);
    } else {
        UserEconomy::CompileLocal();
    }
    if (const auto quests = TextAt(payload, "daily_quests")) {
        DailyQuestMap::SetSource(*quests);
    } else {
        DailyQuestMap::UseLocalSource();
    }
    if (payload.contains("localization")) L::LanguagesFromJSON(payload["localization"]);
    // Developer skill data takes precedence over the backend's.
    if (const auto skills = TextAt(payload, "skills"); skills && !Developer::UseDevSkillData())
        SkillSystem::LoadRemoteSource(*skills);
    if (const auto gear = TextAt(payload, "gear")) Gear::LoadRemoteSource(*gear);

    // Signalled last, once every bundle has been handed over. An exception above skips both calls.
    RemoteSettings::Ready();
    UserEconomy::Ready();
}

} // namespace Trevalon
