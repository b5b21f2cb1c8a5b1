#pragma once

#include <functional>

#include "game/shell/ui/ModalView.h"

namespace Trevalon {

/// The one message dialog, usually opened through the ViewManager's shortcuts. The back key closes it only where the
/// player could leave it without any action anyway.
class GenericDialogView : public ModalView {
public:
    static constexpr auto kScreen = "GenericDialog";
    static inline bool IsOpen = false;

    /// A request while the dialog is open is logged and lost. A button that hides the dialog frees it before its
    /// action runs, so the action may open the next one.
    static void Open(const std::string& message, Action a, const std::string& actionLabel, Action a2 = {},
                     const std::string& action2Label = {}, bool hasAction2 = false, bool canClose = false,
                     bool hideAfterAction = true);
    /// Like `Open`, for an offer that the game cannot go on without (a reload). While a dialog is open the offer
    /// waits, one at most, and opens once that dialog has closed, in place of being lost. A reload drops it.
    static void OpenOrWait(const std::string& message, Action a, const std::string& actionLabel,
                           bool canClose = false, bool hideAfterAction = true);
    static void DropWaiting() { waiting = nullptr; }

    void OnButton_Action() { Press(actionCallback); }
    void OnButton_Action2() { Press(action2Callback); }

private:
    static inline std::function<void()> waiting;

    void OnShow(const Value& data) override;
    void OnBeforeHide() override { m_isClosing = true; }
    void OnHide() override;
    void OnBackButton();
    void Press(Value action);

    Value actionCallback;
    Value action2Callback;
    bool hideAfterAction = true;
    bool m_isDismissible = false;
    bool m_isClosing = false;
};

} // namespace Trevalon
