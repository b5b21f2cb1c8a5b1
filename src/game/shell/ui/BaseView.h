#pragma once

#include "engine/ui/Pointer.h"
#include "game/shell/ui/View.h"

namespace engine {
class Canvas;
class CanvasGroup;
class CanvasScaler;
} // namespace engine

namespace Trevalon {

/// A full screen. The class `LobbyView` is the screen "Lobby", with the template "Prefabs/Views/Lobby"; game code shows
/// and hides it by that name through the ViewManager. Subscribe to events in any hook of the show: the hide ends all of
/// the screen's subscriptions.
class BaseView : public View, public IPointerClickHandler {
public:
    /// Blocks the screen's controls while it shows or hides. Optional.
    Ref<CanvasGroup> canvasGroup;
    /// The back key never hides this screen, which may listen to "BACK_BUTTON" itself.
    bool OverrideOnBackButton = false;
    /// Destroyed after every hide, instead of being kept for the next show.
    bool AlwaysDestroy = false;

    /// Set by the end of `OnShow`, it adds the component "<screen name>Tutorial" until the next hide.
    bool TutorialMode = false;
    bool IsVisible = false;
    /// While the hooks of a hide run, during which the screen can be neither shown nor hidden.
    bool IsTransitionActive = false;
    /// Those of the child "Container/Canvas".
    Ref<Canvas> canvas;
    Ref<CanvasScaler> canvasScalar;
    Action CallAtStart;

    /// The class's name without any "View".
    static std::string ScreenNameOf(const Type& screenClass);
    std::string ScreenName() const { return ScreenNameOf(GetType()); }
    virtual bool IsModal() const { return false; }

    /// These two are the ViewManager's to call.
    virtual void Show(const Value& data);
    virtual void Hide(Action OnComplete);
    void DestroyView() override;

    /// Asks the ViewManager to hide this screen.
    void Close(Action onComplete = {});
    void SetVisible(bool isVisible);
    void SetCanvasInteractable(bool enabled);

    virtual void OnButton_Close() { Close(); }
    /// A click that no control took, or one that a ViewTapCatcher passed on.
    virtual void OnClickAnywhere() {}
    void OnPointerClick(const PointerEvent&) override { OnClickAnywhere(); }

    /// An heir that overrides this or `OnStart` must call the base's; `OnViewInit` has no such need.
    void OnViewAwake() override;

protected:
    void OnStart() override;

    /// A show runs these three, then `OnViewShow` and `OnViewAfterShow` of the screen and of every view inside it,
    /// then `AttachUIGameEvents`. Showing a visible screen runs them all again.
    virtual void SubscribeEvents() {}
    virtual void InitGUI() {}
    virtual void OnShow(const Value& /*data*/) {}
    virtual void AttachUIGameEvents() {}

    /// A hide runs these two, then `OnViewHide` of every view inside and of the screen, then `OnHide`.
    virtual void DetachUIGameEvents() {}
    virtual void UnsubcribeEvents() {}
    virtual void OnHide() {}

private:
    void FindCanvas();
    void RunHideHooks();
    void ForEachChildView(void (View::*hook)());
    const Type* TutorialClass() const;
    void AttachTutorial();
    void DetachTutorial();

    std::vector<Ref<View>> m_childViews;
    bool restoreResolution = false;
};

} // namespace Trevalon
