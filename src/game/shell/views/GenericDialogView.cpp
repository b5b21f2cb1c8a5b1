/*
 * Packs message, labels and actions into one table for `ViewManager::Show` and unpacks them in
 * `OnShow`. The static `IsOpen` guards the single dialog: `Open` sets it while the first show is
 * pending, `Press` clears it before the action of a hiding button, and `OnHide` clears it once the
 * dialog is gone. `OpenOrWait` parks one offer in `waiting`, which `OnHide` brings back.
 */
#include "game/shell/views/GenericDialogView.h"

#include "engine/app/Log.h"
#include "engine/reflect/Reflect.h"
#include "game/core/events/UIEvent.h"
#include "game/core/timing/Timer.h"
#include "game/shell/ui/ViewManager.h"

namespace Trevalon {

REFLECT(GenericDialogView, ModalView)
    .Method("OnButton_Action", &GenericDialogView::OnButton_Action)
    .Method("OnButton_Action2", &GenericDialogView::OnButton_Action2);

void GenericDialogView::Open(const std::string& message, Action a, const std::string& actionLabel, Action a2,
                             const std::string& action2Label, bool hasAction2, bool canClose, bool hideAfterAction) {
    if (IsOpen) return Log::Info("Trying to open a second model dialog with message: " + message);

    ViewManager::Show(kScreen, Table{
                                   {"action", ToValue(a)},
                                   {"action2", ToValue(a2)},
                                   {"actionLabel", actionLabel},
                                   {"action2Label", action2Label},
                                   {"message", message},
                                   {"hasAction2", hasAction2},
                                   {"canClose", canClose},
                                   {"hideAfterAction", hideAfterAction},
                               });
    // The first show is still pending here, and the next request must not get past it.
    IsOpen = static_cast<bool>(ViewManager::GetView<GenericDialogView>());
}

void GenericDialogView::OpenOrWait(const std::string& message, Action a, const std::string& actionLabel, bool canClose,
                                   bool hideAfterAction) {
    if (!IsOpen) return Open(message, a, actionLabel, {}, {}, false, canClose, hideAfterAction);
    if (waiting) return Log::Info("Trying to open a second model dialog with message: " + message);
    Log::Info("Waiting for the open dialog to close: " + message);
    // The offer repeats the whole check, since another dialog may have opened before its turn.
    // `OnHide` empties `waiting` before the call, so the offer can then park itself again.
    waiting = [=] { OpenOrWait(message, a, actionLabel, canClose, hideAfterAction); };
}

/// The waiting offer opens on the next step, once this hide has run to its end.
void GenericDialogView::OnHide() {
    IsOpen = false;
    if (waiting) Timer::Wait(0, [] {
            if (const auto offer = std::exchange(waiting, nullptr)) offer();
        })->Start();
}

void GenericDialogView::OnShow(const Value& data) {
    // `LoadingScreen::Show` switches input off, and a dialog that comes up meanwhile needs its
    // buttons.
    ViewManager::EnableUIEvents(true);
    IsOpen = true;
    m_isClosing = false;
    // The same object is shown again and again; without this each show would add another back key
    // handler.
    UnsubscribeAll();
    On<UIEvent>(UIEvent::BACK_BUTTON, &GenericDialogView::OnBackButton);
    if (!data.IsTable()) return;

    actionCallback = data["action"];
    action2Callback = data["action2"];
    hideAfterAction = data["hideAfterAction"].IsTruthy();
    const bool hasAction2 = data["hasAction2"].IsTruthy();
    const bool canClose = data["canClose"].IsTruthy();
    // An idle button does nothing but close. For Quit with an action beside Cancel without one,
    // this is true and the back key may close the dialog. For a single button that reloads, it is
    // false, and without `canClose` the player must press it.
    const bool hasIdleButton = actionCallback.IsNil() || (hasAction2 && action2Callback.IsNil());
    m_isDismissible = canClose || (hideAfterAction && hasIdleButton);

    SetTerm("HeaderTitle", "notice_title");
    SetLabel("Text_Message", data["message"].As<std::string>());
    SetLabel("Text_Action", data["actionLabel"].As<std::string>());
    SetLabel("Text_Action2", data["action2Label"].As<std::string>());
    SetChildActive("Button_Action2", hasAction2);
    SetChildActive("Button_Close", canClose);
}

void GenericDialogView::OnBackButton() {
    if (m_isDismissible && !m_isClosing) Close();
}

/// The action is a copy, since it may open the next dialog.
void GenericDialogView::Press(Value action) {
    // `OnBeforeHide` sets the flag, so a second press during the hide cannot run an action again.
    // A dialog that stays open accepts repeated presses.
    if (m_isClosing) return;
    if (hideAfterAction) {
        IsOpen = false;
        Close();
    }
    if (action.IsFunction()) action.Call();
}

} // namespace Trevalon
