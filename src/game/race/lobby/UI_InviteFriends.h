#pragma once

#include "game/core/timing/TimerTask.h"
#include "game/shell/ui/View.h"

namespace Trevalon {

/// The drawer of a friend race's lobby that holds the list of friends to invite, and keeps that list fresh.
/// It slides by the tweens "show" and "hide" on its own object.
class UI_InviteFriends : public View {
public:
    /// Does nothing outside a friend race.
    void Activate();
    /// Stops the refreshing.
    void Deactive();

    void OnButton_Hide();
    void OnButton_Refresh();

private:
    void OnViewShow() override;
    void OnViewHide() override { Deactive(); }

    /// The next press of the button hides the drawer.
    bool isHidden = false;
    TimerTask::Ptr autoRefresh;
};

} // namespace Trevalon
