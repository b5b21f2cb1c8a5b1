#pragma once

#include <string>

#include "game/core/timing/ControlFlow.h"
#include "game/shell/ui/BaseView.h"

namespace engine {
class Sprite;
}

namespace Trevalon {

class Character;
class LevelParallax;
class LevelSegment;

/// A new player's first run: one hand-made segment in an offline room. The segment's triggers set the order of the
/// lessons, and this screen answers their events. It saves nothing, and is destroyed when it hides.
class TutorialView : public BaseView {
public:
    /// False while a new player is being shown around, who goes on from here to the lobby and its hints.
    static inline bool HasPassedLobbyTutorial = true;

    Ref<LevelParallax> parallax;
    Ref<LevelSegment> segment;
    Ref<Transform> startLocation;
    /// The home of the skip button, which moves onto each speech dialog to stay within reach.
    Ref<SceneObject> uiRoot;

private:
    void OnShow(const Value& data) override;
    void OnHide() override;

    void PrepareLevel();
    void SubscribeLessons();
    void SetUpSkipButton();
    void Report(const char* action) const;

    static Ref<SceneObject> CreateAgent(const std::string& inventoryID, bool isBot);
    Ref<SceneObject> CreatePlayer(const std::string& inventoryID);
    Ref<SceneObject> CreateBot(const std::string& inventoryID);
    void SetPlayerPausedState(bool paused);
    void SetBotPausedState(bool paused);
    void SetPausedState(bool paused);

    void AddStars();
    void OnReadyToUsePet();
    void ThrowABotInThere();
    void MeetBotWhenNear();
    void OnShootBot();
    void DisableJumps();
    void OnFinishTeleport();
    void StartFarewell();
    void TutorialEnd();
    void StrikeHammer();
    void Vanish();
    void Complete();
    void Skip();

    Ref<SceneObject> player;
    Ref<SceneObject> bot;
    Ref<Character> playerCharacter;
    Ref<Character> botCharacter;
    Ref<SceneObject> m_skipButton;
    const Sprite* playerAvatar = nullptr;
    ControlFlow finishTeleportFlow;
    bool hasSkipped = false;
    /// Has never raced; only such a player's progress is reported.
    bool IsFirstTimeUser = false;
};

} // namespace Trevalon
