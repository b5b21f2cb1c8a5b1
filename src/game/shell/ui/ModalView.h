#pragma once

#include "game/shell/ui/BaseView.h"

namespace Trevalon {

/// A popup: a screen over the current one. With a panel, it bounces in, and its hide comes only after a short fade,
/// which a new show calls off.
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
    Tween Punch() const;

    Tween m_hideFade;
};

} // namespace Trevalon
