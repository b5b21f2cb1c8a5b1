#pragma once

#include <vector>

#include "game/core/timing/TimerTask.h"
#include "game/shell/ui/BaseView.h"

namespace Trevalon {

/// A popup: a screen over the current one. With a panel, it bounces in, and its hide comes only after a short fade,
/// which a new show calls off. A second hide during the fade ends with the first, and no tap reaches it meanwhile.
class ModalView : public BaseView {
public:
    /// The panel that bounces. Optional.
    Ref<RectTransform> dialogRectTransform;

    bool IsModal() const override { return true; }
    void Show(const Value& data) override;
    void Hide(Action OnComplete) override;

protected:
    /// At the moment the hide is asked for.
    virtual void OnBeforeHide() {}

private:
    void StopAnimation();
    void EndHide();
    Tween Punch() const;

    Tween m_hideFade;
    /// The hide ends on the clock, not when the fade does: leaving a race or the tutorial brings every running tween
    /// to its end without its callbacks, and a popup whose hide waited for one would stay, unseen, over the screen.
    TimerTask::Ptr m_hideEnd;
    std::vector<Action> m_hideCompletions;
};

} // namespace Trevalon
