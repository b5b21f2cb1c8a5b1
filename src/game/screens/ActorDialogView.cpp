/*
 * Shows one line of speech, typed out over a minimum time, and runs the caller's actions as it
 * closes. Show packs its arguments into a table, which OnShow unpacks after clearing whatever the
 * previous line left. A tap or a caller goes through Hide to Close; OnBeforeHide then runs the
 * first action and announces the close, and the second action is handed to Close to run at the
 * end.
 */
#include "game/screens/ActorDialogView.h"

#include "engine/app/Log.h"
#include "engine/app/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "game/core/localization/L.h"
#include "game/core/timing/Timer.h"
#include "game/screens/ActorDialogEvent.h"
#include "game/shell/ui/ViewManager.h"

namespace Trevalon {

namespace {

constexpr auto kScreen = "ActorDialog";
// Lets StopTyping cancel the wait that brings back the continue text.
constexpr auto tagShowContinue = "tagShowContinue";

} // namespace

REFLECT(ActorDialogView, ModalView)
    .Field("actorIcon", &ActorDialogView::actorIcon)
    .Field("tapCatcher", &ActorDialogView::tapCatcher);

void ActorDialogView::Show(const std::string& dialogID, const Sprite* actorIcon, const std::string& message,
                           const std::string& continueMessage, bool hideOnTap, float minTime, Action onHideAction,
                           Action onAfterHideAction) {
    ViewManager::Show(kScreen, Table{
                                   {"dialogID", dialogID},
                                   {"actorIcon", ToValue(actorIcon ? actorIcon : DefaultActorIcon)},
                                   {"message", message},
                                   {"continueMessage", continueMessage},
                                   {"hideOnTap", hideOnTap},
                                   {"minDisplayTime", minTime},
                                   {"onHideAction", ToValue(onHideAction)},
                                   {"onAfterHideAction", ToValue(onAfterHideAction)},
                               });
}

void ActorDialogView::Hide(Action OnComplete, bool cancelActions) {
    const Ref<ActorDialogView> dialog = ViewManager::GetView<ActorDialogView>();
    if (!dialog) return;

    // Taken out of the dialog even when it will not be used, so a second Hide during the fade
    // finds nothing to run again.
    const Action stored = std::exchange(dialog->onAfterHideAction, nullptr);
    if (cancelActions) {
        dialog->onHideAction = nullptr;
        dialog->Close();
    } else {
        dialog->Close(OnComplete ? OnComplete : stored);
    }
}

void ActorDialogView::OnShow(const Value& data) {
    // Ends the previous line's typing first; its timer would otherwise show the continue text too
    // early in this one.
    StopTyping();
    onHideAction = nullptr;
    onAfterHideAction = nullptr;
    onAfterHideCalled = false;
    hideOnTap = true;
    minDisplayTime = 0;
    shownTime = Time::Now();
    if (!data.IsTable()) return Log::Info("Trying to open ActorDialog without settings");

    LoadSettings(data);
    tapCatcher->SetActive(hideOnTap);
    // Reads the label back, as LoadSettings has just turned the term into the text to reveal.
    if (minDisplayTime > 0) TypeOut(GetLabel("Text_Message")->Text());
    // Sent last, so listeners find the dialog fully set up.
    ActorDialogEvent::Emit(ActorDialogEvent::DIALOG_OPEN, this);
}

void ActorDialogView::LoadSettings(const Value& settings) {
    minDisplayTime = settings["minDisplayTime"].As<float>();
    hideOnTap = settings["hideOnTap"].IsTruthy();

    const auto continueTerm = settings["continueMessage"].As<std::string>();
    SetTerm("Text_Message", settings["message"].As<std::string>());
    SetTerm("Text_Continue", continueTerm.empty() ? "tap_to_continue" : continueTerm);
    if (const auto* picture = settings["actorIcon"].As<const Sprite*>()) actorIcon->sprite = picture;

    // A key that holds no function gives an empty action.
    const auto action = [&](const char* key) {
        return settings[key].IsFunction() ? settings[key].As<Action>() : Action();
    };
    onHideAction = action("onHideAction");
    onAfterHideAction = action("onAfterHideAction");
}

// With 2 seconds, the text is complete and the continue text appears at 2 s, which is also when
// taps begin to count.
void ActorDialogView::TypeOut(const std::string& message) {
    m_typing = Tween::Reveal(GetLabel("Text_Message"), message, minDisplayTime);
    SetChildActive("Text_Continue", false);
    Timer::Wait(minDisplayTime, Bind([this] { SetChildActive("Text_Continue", true); }))->Tag(tagShowContinue)->Start();
}

void ActorDialogView::StopTyping() {
    m_typing.Complete();
    Timer::StopAll(tagShowContinue);
    SetChildActive("Text_Continue", true);
}

void ActorDialogView::OnClickAnywhere() {
    // onAfterHideCalled turns down taps made while the dialog is already fading.
    if (hideOnTap && !onAfterHideCalled && Time::Now() - shownTime > minDisplayTime) Hide();
}

void ActorDialogView::OnBeforeHide() {
    onAfterHideCalled = true;
    // Cleared before it is called, so it cannot run twice even if it closes the dialog itself.
    if (const Action action = std::exchange(onHideAction, nullptr)) action();
    ActorDialogEvent::Emit(ActorDialogEvent::DIALOG_CLOSE, this);
}

} // namespace Trevalon
