/*
 * Loads the developer settings in the editor and answers questions about them, falling back to the
 * class's own initial values when no asset was loaded. Init decides whether Settings is filled,
 * and the getters here read through SettingsOrDefaults on each call, so they follow a later change
 * of Settings. The file also registers the fields for reflection, picks the store page and sends
 * player reports to the backend.
 */
#include "game/devtools/Developer.h"

#include "engine/app/Device.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Template.h"
#include "game/backend/RestAPI.h"
#include "game/backend/User.h"
#include "game/devtools/EditorAttributes.h"
#include "game/shell/DeviceInfo.h"
#include "game/shell/Globals.h"
#include "game/shell/VersionManager.h"
#include "platform/room/RoomService.h"

#include <nlohmann/json.hpp>

namespace Trevalon {
namespace {

constexpr auto kAssetPath = "Data/Developer";

// The fallback is a Developer with its member initializers, so LevelLength gives 600 without an
// asset. The switches in the header test Settings themselves instead, because their answer can
// differ from the initializer: useDevSkillData starts as true, yet UseDevSkillData is false when
// Settings is null.
const Developer& SettingsOrDefaults() {
    static const Developer defaults;
    return Developer::Settings ? *Developer::Settings : defaults;
}

} // namespace

REFLECT(SkillKeyMap).Field("key", &SkillKeyMap::key).Field("skill", &SkillKeyMap::skill);

// Each Mark belongs to the Field just before it, so a new field must not be put between a field
// and its tooltip.
REFLECT(Developer)
    .Field("deployment", &Developer::deployment)
    .Mark(TooltipAttribute{"User rest api URL"})
    .Field("RunAsPlatform", &Developer::RunAsPlatform)
    .Mark(TooltipAttribute{"When testing the game in the Editor, you can set the platform the client will use"})
    .Field("language", &Developer::language)
    .Mark(TooltipAttribute{"Game Language"})
    .Field("useDevPhoton", &Developer::useDevPhoton)
    .Mark(TooltipAttribute{"Add a prefix to the client version, so we do not clash with real players in lobby"})
    .Field("useDevSkillData", &Developer::useDevSkillData)
    .Mark(TooltipAttribute{
        "Use development skills data in Lua files located in the project folder. Will ignore the remote skill source"})
    .Field("useGameGuard", &Developer::useGameGuard)
    .Mark(TooltipAttribute{"Enable GameGuard. Will encode server and local data."})
    .Field("AutoSaveSceneOnPlay", &Developer::AutoSaveSceneOnPlay)
    .Mark(TooltipAttribute{"Auto-save the scene when entering play mode"})
    .Field("useHeatmap", &Developer::useHeatmap)
    .Mark(TooltipAttribute{"Enable Heatmap. Will capture and upload touch events for UX analytics"})
    .Field("useFakeGooglePlay", &Developer::useFakeGooglePlay)
    .Mark(TooltipAttribute{"Simulate Googleplay in Editor"})
    .Field("fakeGooglePlayID", &Developer::fakeGooglePlayID)
    .Field("debugJson", &Developer::debugJson)
    .Mark(TooltipAttribute{"Debug Json requests"})
    .Field("overwriteLevelLength", &Developer::overwriteLevelLength)
    .Mark(TooltipAttribute{"Overwrite Level Lenght"})
    .Field("levelLength", &Developer::levelLength)
    .Field("alwaysShowLobbyTutorial", &Developer::alwaysShowLobbyTutorial)
    .Field("alwaysShowIntroAndTutorial", &Developer::alwaysShowIntroAndTutorial)
    .Mark(TooltipAttribute{"Always Show the intro scene"})
    .Field("alwaysSkipIntro", &Developer::alwaysSkipIntro)
    .Field("alwaysSkipTutorial", &Developer::alwaysSkipTutorial)
    .Field("setLowDeviceProfile", &Developer::setLowDeviceProfile)
    .Mark(TooltipAttribute{"Set Low Device Profile"})
    .Field("setLowDeviceIphone", &Developer::setLowDeviceIphone)
    .Mark(TooltipAttribute{"Set as a Low Device iPhone"})
    .Field("keyMap", &Developer::keyMap);

std::string Developer::buildNumber;
std::string Developer::testSegmentTemplatePath;
// Empty until DevRaceView sets it up with its slots, so check the size before indexing.
std::vector<std::shared_ptr<SkillCard>> Developer::testSkillsList;

// Outside the editor this returns at once and Settings stays null. In the editor developer mode is
// turned on even when the asset does not exist; only the choice of deployment depends on the
// asset.
void Developer::Init() {
    if (!Device::IsEditor()) return;
    Globals::ISDEVELOPER = true;
    Settings = Assets::Exists(kAssetPath) ? Assets::Load<Developer>(kAssetPath) : nullptr;
    if (Settings) RestAPI::Init(Settings->deployment);
}

std::string Developer::FakeGoolgePlayID() { return SettingsOrDefaults().fakeGooglePlayID; }

float Developer::LevelLength() { return SettingsOrDefaults().levelLength; }

DEPLOYMENT_TYPE Developer::Deployment() { return SettingsOrDefaults().deployment; }

LanguageId Developer::Language() { return SettingsOrDefaults().language; }

std::vector<SkillKeyMap> Developer::GetKeyMap() { return SettingsOrDefaults().keyMap; }

std::string Developer::StoreURL() {
    if (Device::IsEditor()) return {};
    // Any platform other than Android gets the iOS page.
    return Device::Platform() == PhonePlatform::Android ? Globals::STORE_URL_ANDROID : Globals::STORE_URL_IOS;
}

// The report is built as Markdown, with the caller's text first and the added details after it.
// Both callbacks are handed on to the HTTP request, and nothing is called from here directly.
void Developer::SubmitIssue(const std::string& title, const std::string& content, ReplyCallback OnComplete,
                            ErrorCallback OnError) {
    std::string report =
        content + "\n\n**Build**: " + VersionManager::GetLocalManifest().version() + "\n" + DeviceInfo::ToIssue();
    // Without a current user the report is still sent, just without this line.
    if (User::Current) report += "\n\n**User ID:**: " + User::Current->id + "\n";
    report += "\n\n**Photon Cloud**: " + platform::RegionCode(platform::RoomService::BestRegion()) + "\n";

    // The path ends in "/admin/issues" in developer mode and in "/admin/comments" otherwise. The
    // flag is read at the time of the call, so Init must have run first for editor reports to
    // become issues.
    const std::string url = RestAPI::URL + "/admin/" + (Globals::ISDEVELOPER ? "issues" : "comments");
    HTTP::Post(url, {{"issue_title", title}, {"issue_content", report}}, RestAPI::AuthorizationHeader,
               std::move(OnComplete), std::move(OnError));
}

} // namespace Trevalon
