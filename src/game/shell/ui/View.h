#pragma once

#include "engine/motion/Tween.h"
#include "engine/reflect/Value.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/core/events/IGameEvent.h"
#include "game/core/timing/TimerTask.h"
#include "game/shell/ui/UIHelpers.h"
#include "game/shell/ui/UI_Button.h"

#include <map>
#include <string>

namespace Trevalon {

/// Any piece of UI with buttons and labels: a screen, a popup, or a widget inside one. It knows both by their objects'
/// names, and a method that is reflected as "OnButton_Play" handles the clicks of the button "Button_Play":
///
///     REFLECT(LobbyView, BaseView).Method("OnButton_Play", &LobbyView::OnButton_Play);
class View : public Component, public IGameEvent {
public:
    /// All below the view at its creation, inactive ones too. Of two with one name, the later counts.
    std::map<std::string, Ref<Button>, std::less<>> viewButtons;
    std::map<std::string, Ref<Label>, std::less<>> textLabels;

    Ref<Label> GetLabel(std::string_view id) const;
    /// These two ignore a missing label.
    void SetLabel(std::string_view id, std::string value);
    void SetTerm(std::string_view id, std::string_view term, std::string_view defaultText = {});

    /// A missing one is logged.
    Ref<UI_Button> GetButton(std::string_view id) const;
    /// Replaces the button's listeners. The action may capture `this`.
    void SetButtonAction(std::string_view id, Action action);

    /// The first object of that name below the view, active or not; "Button_Chat/Badge" goes on from there.
    Ref<SceneObject> FindChild(std::string_view path) const;
    template <class T>
    Ref<T> FindChild(std::string_view path) const {
        const Ref<SceneObject> child = FindChild(path);
        return child ? child->GetComponent<T>() : nullptr;
    }
    /// Ignores a missing child.
    void SetChildActive(std::string_view path, bool active);

    /// For children that came after the creation. Earlier bindings stay, so their handlers then run twice.
    void AttachAllHandlers();
    /// The labels' half of that.
    void FindAllTextLabels();
    /// Also removes the listeners that other code added.
    void DetachAllHandlers();

    /// Moves the view off the screen. Playing `animationTweener` backwards slides it in, and restarting it out again.
    void InitAnimation(UITransitionDirection direction, float time);

    /// At its creation, once its buttons and labels are known.
    virtual void OnViewAwake() {}
    /// The next four come from the screen that the view was part of when that screen was created.
    virtual void OnViewInit() {}
    virtual void OnViewShow() {}
    virtual void OnViewAfterShow() {}
    /// The view's subscriptions end after this.
    virtual void OnViewHide() {}
    virtual void OnViewDestroy() {}
    virtual void DestroyView();

protected:
    void OnCreate() override;

    Tween animationTweener;
    /// Empty on an object that is no rectangle, such as the root of a screen.
    Ref<RectTransform> m_rectTransform;
    /// Where it rests between slides.
    Vec2 m_anchorPosition{0};

private:
    void AttachButtonsClickHandlers();
};

} // namespace Trevalon
