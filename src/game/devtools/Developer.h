#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/backend/DeploymentType.h"
#include "game/core/ErrorCode.h"
#include "game/core/LevelTheme.h"
#include "game/core/Prelude.h"
#include "game/core/localization/LanguageId.h"
#include "game/shell/PlatformTarget.h"

namespace Trevalon {

class SkillCard;

/// A keyboard key that casts a skill on the local racer.
struct SkillKeyMap {
    std::string key;
    std::string skill;
};

/// The switches of data/Data/Developer.lua, which is loaded only with --editor. Ask the static getters: without the
/// asset they give the behaviour of the released game.
class Developer {
public:
    DEPLOYMENT_TYPE deployment = DEPLOYMENT_TYPE::DEVELOPMENT;
    PlatformTarget RunAsPlatform = PlatformTarget::NONE;
    LanguageId language = LanguageId::English;
    bool useDevPhoton = false;
    bool useDevSkillData = true;
    bool useGameGuard = true;
    bool AutoSaveSceneOnPlay = false;
    bool useHeatmap = false;
    bool useFakeGooglePlay = false;
    std::string fakeGooglePlayID = "999999";
    bool debugJson = false;
    bool overwriteLevelLength = false;
    float levelLength = 600;
    bool alwaysShowLobbyTutorial = false;
    bool alwaysShowIntroAndTutorial = false;
    bool alwaysSkipIntro = false;
    bool alwaysSkipTutorial = false;
    bool setLowDeviceProfile = false;
    bool setLowDeviceIphone = false;
    std::vector<SkillKeyMap> keyMap;

    /// Null outside the editor.
    static inline std::shared_ptr<Developer> Settings;
    static std::string buildNumber;

    /// What the developer race popup has chosen. An empty skill slot is null.
    static inline bool TestSegment = false;
    static inline LevelTheme TestTheme = LevelTheme::JUNGLE;
    static std::string testSegmentTemplatePath;
    static std::vector<std::shared_ptr<SkillCard>> testSkillsList;
    static inline bool equipSkillsToBots = false;

    /// Gives "skills", "economy" or "daily_quests" as the backend would build it from the project folder. The program
    /// sets it, since the game knows nothing of the server.
    static inline std::function<std::string(const std::string& name)> ProjectScript;

    /// In the editor, turns developer mode on and loads the asset.
    static void Init();

    static bool UseGameGuard() { return !Settings || Settings->useGameGuard; }
    static bool UseHeatmap() { return Settings && Settings->useHeatmap; }
    static bool UseDevSkillData() { return Settings && Settings->useDevSkillData; }
    static bool IsDevPhoton() { return Settings && Settings->useDevPhoton; }
    static bool UseFakeGooglePlay() { return Settings && Settings->useFakeGooglePlay; }
    static bool DebugJson() { return Settings && Settings->debugJson; }
    static bool OverwriteLevelLength() { return Settings && Settings->overwriteLevelLength; }
    static bool AlwaysShowIntroAndTutorial() { return Settings && Settings->alwaysShowIntroAndTutorial; }
    static bool AlwaysShowLobbyTutorial() { return Settings && Settings->alwaysShowLobbyTutorial; }
    static bool AlwaysSkipIntroScene() { return Settings && Settings->alwaysSkipIntro; }
    static bool AlwaysSkipTutorialScene() { return Settings && Settings->alwaysSkipTutorial; }
    static bool IsLowDeviceProfile() { return Settings && Settings->setLowDeviceProfile; }
    static bool IsLowDeviceIphone() { return Settings && Settings->setLowDeviceIphone; }
    static std::string FakeGoolgePlayID();
    static float LevelLength();
    static DEPLOYMENT_TYPE Deployment();
    static LanguageId Language();
    static std::vector<SkillKeyMap> GetKeyMap();

    /// The game's page in this platform's store; nothing in the editor.
    static std::string StoreURL();

    /// Sends a report, to which it adds the build, the device, the player and the region. In developer mode the backend
    /// files it as an issue, otherwise as a comment.
    static void SubmitIssue(const std::string& title, const std::string& content,
                            std::function<void(const std::string&)> OnComplete, ErrorCallback OnError);
};

} // namespace Trevalon
