#include "game/shell/ui/UI_Button.h"

#include "engine/motion/Tween.h"
#include "engine/reflect/Reflect.h"
#include "game/core/events/UIEvent.h"
#include "game/devtools/EditorAttributes.h"

namespace Trevalon {
namespace {

constexpr Vec3 kPunch{-0.05f};
constexpr float kPunchSeconds = 0.2f;
constexpr int kPunchVibrato = 5;

} // namespace

REFLECT(UI_Button, Button)
    .Field("eventName", &UI_Button::eventName)
    .Mark(EventDropDownAttribute{&TypeOf<UIEvent>()})
    .Field("animateClick", &UI_Button::animateClick);

void UI_Button::OnPointerClick(const PointerEvent& event) {
    const Ref<UI_Button> self = this;
    Button::OnPointerClick(event);
    // Only the button's own switch counts: a click that hides its screen has just switched the screen's group off.
    if (interactable) UIEvent::Emit(eventName);
    if (self && animateClick) AnimateClick();
}

void UI_Button::AnimateClick() {
    Tween::Of(GetTransform()).CompleteAndKill();
    GetTransform()->SetLocalScale(originalScale);
    Tween::PunchScale(GetTransform(), kPunch, kPunchSeconds, kPunchVibrato, 1);
}

void UI_Button::OnCreate() { originalScale = GetTransform()->LocalScale(); }

} // namespace Trevalon
