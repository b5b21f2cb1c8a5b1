#pragma once

#include <string>
#include <vector>

#include "game/shell/ui/BaseView.h"

namespace Trevalon {

class LevelParallax;
struct NetworkEvent;
struct RaceEvent;

/// The screen of a race. It builds the level, waits until every racer has its start spot and is ready, and has the
/// master start the countdown, start the time-out after the first finish and place those who are still running then.
/// Hiding it ends the race and leaves the room. The HUD, the results and the podium's offers are views inside it.
class RaceView : public BaseView {
public:
    Ref<LevelParallax> parallax;
    Ref<RectTransform> settingsPanel;

    /// How many of the positions are ahead of that one. It loses a tie, and is moved back a hair for the next calls.
    static int ResolveFinalPositionFromX(std::vector<Vec3>& positions, size_t index);

    void OnButton_ShowSettings() { hideSettingsTween.PlayBackwards(); }
    void OnButton_HideSettings() { hideSettingsTween.Restart(); }
    /// Gives the race up, which still costs its cards.
    void OnButton_Close() override;
    void OnButton_Home();
    void OnButton_Race();

private:
    /// How far right of the middle the toasts stand during a race, in canvas units.
    static constexpr float kToastShift = 230;

    void OnViewInit() override;
    void SubscribeEvents() override;
    void InitGUI() override;
    void OnShow(const Value& data) override;
    void OnHide() override;
    void OnApplicationPause(bool paused) override;

    bool BuildLevel();
    void Race_CheckIfSorted();
    void Race_WaitForReadyState();
    void PollReadiness(double waitingSince);
    void SendCountdown();
    void OnCountdownStarted();
    void OnBecameMaster();

    void RaceEvent_PlayerFinished(const RaceEvent& e);
    void RaceEvent_LocalPlayerFinished();
    void CheckForFirstFinishedPlayer();
    void OnTimeoutExpired();

    void ShowConnectionError(const char* term);
    void QuitAfterUsernameOffer(const std::string& transitionTo);
    void Quit(const std::string& transitionTo);
    void Rematch();
    void PractiseAgain();

    bool m_levelLoaded = false;
    bool m_gotRaceSorted = false;
    bool m_allPlayersSorted = false;
    /// The racers have been sent to their start spots.
    bool m_raceHasStarted = false;
    /// Everybody is ready, and only the master's word is missing.
    bool m_awaitsCountdown = false;
    bool m_countdownStarted = false;
    bool m_timeoutStarted = false;
    bool playerHasReachedPlatform = false;
    bool m_isQuiting = false;
    /// The network time of the winner's finish; negative before it.
    double firstFinishedTime = -1;

    Vec2 m_settingsPanelAnchorPosition{0};
    Tween hideSettingsTween;
};

} // namespace Trevalon
