#pragma once

#include "game/shell/ui/ModalView.h"

namespace engine {
class Image;
class Sprite;
} // namespace engine

namespace Trevalon {

/// The speech bubble through which the tutorials, the intro and level triggers talk to the player.
class ActorDialogView : public ModalView {
public:
    /// For callers that give no picture. Without one either, the last speaker stays.
    static inline const Sprite* DefaultActorIcon = nullptr;

    Ref<Image> actorIcon;
    /// Covers the screen while a tap would close the dialog.
    Ref<SceneObject> tapCatcher;

    /// The two messages are terms. The text is typed out over `minTime` seconds, during which taps are ignored.
    /// `onHideAction` runs when the dialog begins to fade and `onAfterHideAction` when it is gone, each at most once;
    /// a dialog that is replaced by the next one runs neither.
    static void Show(const std::string& dialogID, const Sprite* actorIcon, const std::string& message,
                     const std::string& continueMessage = {}, bool hideOnTap = true, float minTime = 0,
                     Action onHideAction = {}, Action onAfterHideAction = {});
    /// `OnComplete` takes the place of the dialog's own `onAfterHideAction`. `cancelActions` drops all three actions.
    static void Hide(Action OnComplete = {}, bool cancelActions = false);

    void OnClickAnywhere() override;

private:
    void OnShow(const Value& data) override;
    void OnBeforeHide() override;
    void OnHide() override { StopTyping(); }
    void LoadSettings(const Value& settings);
    void TypeOut(const std::string& message);
    void StopTyping();

    Action onHideAction;
    Action onAfterHideAction;
    bool onAfterHideCalled = false;
    bool hideOnTap = true;
    float minDisplayTime = 0;
    double shownTime = 0;
    Tween m_typing;
};

} // namespace Trevalon
