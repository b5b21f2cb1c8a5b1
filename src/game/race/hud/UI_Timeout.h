#pragma once

#include "game/shell/ui/View.h"

namespace Trevalon {

/// Counts the time that the others have after the first finish, and announces its end. A player who is still running
/// sees its last seconds.
class UI_Timeout : public View {
public:
    Ref<Label> timeoutText;

private:
    void OnViewShow() override;
    void OnViewHide() override { isVisible = false; }
    void OnUpdate() override;

    bool m_timeoutStarted = false;
    /// In network time.
    double m_startTime = -1;
    bool m_localPlayerFinished = false;
    int lastTimeLeft = -1;
    bool isVisible = false;
};

} // namespace Trevalon
