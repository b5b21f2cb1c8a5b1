#pragma once

#include <queue>
#include <string>
#include <vector>

#include "game/shell/ui/View.h"

namespace engine {
class CanvasGroup;
class Image;
} // namespace engine

namespace Trevalon {

class Character;

/// The race screen's results: the standings, the rewards, the level bar, and then a popup for everything that the race
/// has earned. It is also what pays the player and tells the backend, at the finish of an online race.
/// Places count from 0.
class RaceResults : public View {
public:
    /// For as long as the race screen shows, not only the panel.
    static inline bool IsVisible = false;
    static inline bool HasLeveledUp = false;
    static inline bool HasReachedNewLeague = false;

    Ref<RectTransform> rewardsPanel;
    /// Takes the place of the rewards and the level bar in a practice race.
    Ref<RectTransform> offlinePanel;
    Ref<RectTransform> progressPanel;
    Ref<Image> progressFill;
    Ref<CanvasGroup> buttonsPanel;
    Ref<RectTransform> standingsGrid;
    Ref<RectTransform> rewardsGrid;

    void OnButton_Share();
    /// Leaves for the home screen in a moment, for unattended play.
    void CheckAutoPlay();

private:
    void OnViewShow() override;
    void OnViewHide() override;

    void SubscribeEvents();
    void ShowButtons(bool isEnabled);
    void ShowProgress(int xp, int level);
    void AddStanding(Ref<Character> c, float time);

    void OnLocalFinish(int place);
    void UpdateServerStats(int place);

    void OnReachedPodium(int place);
    static std::string GetPlaceString(int place);
    void AddReward(const std::string& reward, int value, int place);
    void ShowResults(int place);
    void AnimateLevelProgress();
    void GiveRewards(int place);
    void OnRewardsShown();
    void ProcessProgressNotifications();
    bool ShowNextProgressNotification();

    std::vector<float> playersStandingTime;
    std::vector<Ref<SceneObject>> playerStandings;
    std::vector<Ref<CanvasGroup>> rewards;
    /// Before and after the race.
    int oldXP = 0;
    int newXP = 0;
    int oldLevel = 0;
    int newLevel = 0;
    int placeFinished = -1;
    /// Daily quests, achievement levels, "league" and "level".
    std::queue<Value> progressNotifications;
};

} // namespace Trevalon
