#pragma once

#include "game/core/timing/TimerTask.h"
#include "game/shell/ui/ModalView.h"

namespace Trevalon {

/// A popup that celebrates progress after a race. Once its headline has landed, a tap anywhere closes it and emits
/// "PROGRESS_NOTIF_HIDDEN", for the results screen to show the next one. Taps count on the clock, not when the drop-in
/// ends: leaving a race brings every running tween to its end without its callbacks, and a popup shown on the way home
/// that waited for one would never go.
class CelebrationView : public ModalView {
public:
    /// Optional: the panel of the reward, and the group inside it that takes the reward's picture.
    Ref<SceneObject> rewardsPanel;
    Ref<SceneObject> rewardsContainer;

    void OnClickAnywhere() override;

protected:
    void InitGUI() override;

    /// The label of that name drops in; taps count from then on.
    void Announce(std::string_view labelID, std::string text);
    void AllowClosing();
    void ShowReward(const std::string& itemID, const std::string& amount);
    static void PlayLevelUpTweens();

private:
    bool animationOver = false;
    TimerTask::Ptr m_landing;
};

} // namespace Trevalon
