/*
 * Turns the pointer state of the frame into press, drag, click and wheel calls on UI components. A
 * hook in the input phase runs Dispatch, which ends, begins and moves the one press held in
 * `press`. Receivers come from a hit test over the canvases, front to back, followed by a climb
 * through the parents. TapPoint and ReachableControls use the same hit test to predict where a tap
 * would land. The focused field is kept here too, and a press elsewhere takes its focus away.
 */
#include "engine/ui/UiInput.h"

#include <algorithm>

#include "engine/app/Input.h"
#include "engine/app/Log.h"
#include "engine/app/Loop.h"
#include "engine/render/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"

namespace engine {
namespace {

// Measured from where the press began, not from the last frame. After a press at (0, 0), a move to
// (6, 7) is about 9.2 pixels and can still be a click; (6, 8) is exactly 10 and starts a drag.
constexpr float kDragThresholdPixels = 10;
/// Where `TapPoint` tries, as fractions of what is on screen of the object.
constexpr float kProbes[] = {0.5f, 0.25f, 0.75f, 0.06f, 0.94f};

// The three receivers are found separately at the start of the press, so they may be different
// objects: a press on a button can drag the list around it. A null one means that nothing takes
// that kind of call.
struct Press {
    PointerEvent event;
    Ref<SceneObject> pressed;
    Ref<SceneObject> clicked;
    Ref<SceneObject> dragged;
    bool isDragging = false;
};

bool isEnabled = true;
bool isChangingSelection = false;
std::optional<Press> press;
Ref<InputField> focus;

template <class Handler>
bool Handles(Component* component) {
    return dynamic_cast<Handler*>(component) && component->IsActiveAndEnabled();
}

// Starts at the object itself and climbs to the first one with an active handler of this kind.
// Disabled handlers are passed over, and the result is null when the climb runs out of parents.
template <class Handler>
Ref<SceneObject> Bubble(Ref<SceneObject> object) {
    while (object && std::ranges::none_of(object->ComponentList(), &Handles<Handler>)) object = object->Parent();
    return object;
}

/// The same, but nothing when a group has switched that object off.
template <class Handler>
Ref<SceneObject> Receiver(Ref<SceneObject> hit) {
    // The group is asked about the handler's object, not about the one hit. When it refuses, the
    // climb does not go on to a handler further up.
    const Ref<SceneObject> object = Bubble<Handler>(hit);
    return object && CanvasGroup::AllowsInteraction(*object) ? object : nullptr;
}

/// The receivers are chosen first, so that all hear a click of which the first one hides the screen.
template <class Handler>
void Send(Ref<SceneObject> object, void (Handler::*handle)(const PointerEvent&), const PointerEvent& event) {
    if (!object) return;
    std::vector<Ref<Component>> receivers;
    std::ranges::copy_if(object->ComponentList(), std::back_inserter(receivers), &Handles<Handler>);
    for (const Ref<Component>& receiver : receivers) {
        // Each was present when it was chosen, so this test is for a receiver that went away while
        // an earlier one ran.
        if (receiver) Guarded([&] { (dynamic_cast<Handler&>(*receiver).*handle)(event); });
    }
}

void BeginPress(Vec2 position) {
    const Ref<SceneObject> hit = UiInput::HitTest(position);
    const Press started{{.position = position, .pressPosition = position, .target = hit},
                        Receiver<IPointerPressHandler>(hit),
                        Receiver<IPointerClickHandler>(hit),
                        Receiver<IDragHandler>(hit)};
    // Stored before any handler runs, so that a handler calling SetEnabled(false) finds the press
    // and ends it. The calls below use the local copy, which that leaves intact.
    press = started;
    if (focus && started.pressed != focus->GetObject()) UiInput::SetFocus(nullptr);
    Send(started.pressed, &IPointerPressHandler::OnPointerDown, started.event);
}

void MovePress(Vec2 position) {
    if (position == press->event.position) return;
    press->event.position = position;
    // Handlers may end the press, so the calls work from this copy, and `press` is changed only
    // before the first of them.
    const Press before = *press;
    if (!before.isDragging) {
        if (!before.dragged || glm::distance(position, before.event.pressPosition) < kDragThresholdPixels) return;
        press->isDragging = true;
        press->clicked = nullptr;
        // An object that is pressed but not dragged gets its OnPointerUp now, and is forgotten so
        // that EndPress does not send a second one. If both are the same object, its OnPointerUp
        // waits for the end.
        if (before.pressed != before.dragged) {
            press->pressed = nullptr;
            Send(before.pressed, &IPointerPressHandler::OnPointerUp, before.event);
        }
        Send(before.dragged, &IDragHandler::OnBeginDrag, before.event);
    }
    Send(before.dragged, &IDragHandler::OnDrag, before.event);
}

void EndPress(bool mayClick) {
    // Taken out of the shared state first, so that a handler which switches input off cannot end
    // the same press twice.
    const Press ended = *std::exchange(press, std::nullopt);
    Send(ended.pressed, &IPointerPressHandler::OnPointerUp, ended.event);
    if (ended.isDragging) Send(ended.dragged, &IDragHandler::OnEndDrag, ended.event);
    // The hit test runs after the calls above and sees what they changed. A click needs the
    // release to lead to the same receiver as the press. A drag has already set `clicked` to null,
    // and Send ignores null.
    if (mayClick && ended.clicked == Receiver<IPointerClickHandler>(UiInput::HitTest(ended.event.position))) {
        Send(ended.clicked, &IPointerClickHandler::OnPointerClick, ended.event);
    }
}

void Dispatch() {
    if (!isEnabled) return;
    const Vec2 position = Input::PointerPosition();
    // A press still open when the next one starts is closed first, and may click only if a release
    // came in this frame. Thanks to the order of these steps, a tap that starts and ends within
    // one frame still gets both its down and its up.
    if (press && Input::PointerPressed()) EndPress(Input::PointerReleased());
    if (Input::PointerPressed()) BeginPress(position);
    if (press) MovePress(position);
    if (press && !Input::PointerHeld()) EndPress(true);

    if (Input::Wheel() != Vec2(0)) {
        const Ref<SceneObject> hit = UiInput::HitTest(position);
        Send(Receiver<IWheelHandler>(hit), &IWheelHandler::OnWheel, {position, position, Input::Wheel(), hit});
    }
}

const LoopHook hook(Phase::Input, &Dispatch);

bool IsSwitchedOff(const SceneObject& object) {
    const Ref<Control> control = object.GetComponent<Control>();
    return control && !(control->IsEnabled() && control->IsInteractable());
}

/// A tap reaches the object when it lands on it, or on the control of which the object is a part.
bool TapReaches(const SceneObject& object, Vec2 point) {
    const Ref<SceneObject> hit = UiInput::HitTest(point);
    if (!hit) return false;
    const Ref<Control> touched = hit->GetComponentInParent<Control>();
    const Ref<Control> own = object.GetComponentInParent<Control>();
    // A label inside a button and the button itself share one control, so a tap on either counts
    // for the other. Where neither has a control, the next line asks for the object itself or
    // something below it.
    if (touched != own || !CanvasGroup::AllowsInteraction(*hit)) return false;
    return own ? !IsSwitchedOff(*own->GetObject()) : hit == &object || hit->IsChildOf(&object);
}

} // namespace

void UiInput::SetEnabled(bool enabled) {
    // Set before the press ends, so that handlers already see input as off. They still get their
    // OnPointerUp and OnEndDrag, but no click.
    isEnabled = enabled;
    if (!enabled && press) EndPress(false);
}

bool UiInput::IsEnabled() { return isEnabled; }

Ref<SceneObject> UiInput::HitTest(Vec2 screenPoint) {
    for (const Canvas* canvas : Canvas::FrontToBack()) {
        if (const Ref<SceneObject> hit = canvas->HitTest(screenPoint)) return hit;
    }
    return nullptr;
}

std::vector<UiInput::Reachable> UiInput::ReachableControls() {
    std::vector<Reachable> reachable;
    for (const Canvas* canvas : Canvas::FrontToBack()) {
        for (const Ref<Control>& control : canvas->GetComponentsInChildren<Control>()) {
            // A control under a nested canvas is also found from the outer one. Taking it only for
            // its nearest canvas avoids listing it twice.
            if (control->GetComponentInParent<Canvas>() != canvas) continue;
            if (const auto point = TapPoint(*control->GetObject())) reachable.push_back({control->GetObject(), *point});
        }
    }
    return reachable;
}

std::optional<Vec2> UiInput::TapPoint(const SceneObject& object) {
    if (!isEnabled || !object.IsActiveInHierarchy()) return {};
    Vec2 low(0);
    Vec2 high = Window::Size();
    // Cuts the window down to the object's rectangle and to those of the masks above it. In a
    // window 800 wide, an object from x 700 to 900 leaves 700 to 800, and the first probe is at
    // 750.
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        const RectTransform* rect = RectTransform::Of(above);
        if (!rect || (above != &object && !above->GetComponent<RectMask>())) continue;
        low = glm::max(low, rect->ScreenRect().Min());
        high = glm::min(high, rect->ScreenRect().Max());
    }
    if (low.x >= high.x || low.y >= high.y) return {};

    for (float y : kProbes) {
        for (float x : kProbes) {
            const Vec2 point = glm::round(low + (high - low) * Vec2(x, y));
            if (TapReaches(object, point)) return point;
        }
    }
    return {};
}

Ref<InputField> UiInput::Focus() { return focus; }

void UiInput::SetFocus(Ref<InputField> field) {
    if (field == focus) return;
    // The new focus is in place before onEndEdit runs, so a handler that asks for it or moves it
    // again works with the current state.
    const Ref<InputField> previous = std::exchange(focus, field);
    Input::SetTyping(field != nullptr);
    if (!previous) return;
    // The old value is put back afterwards, so that a focus change made inside the handler does
    // not clear the flag for the outer one.
    const bool wasChanging = std::exchange(isChangingSelection, true);
    previous->onEndEdit.Invoke(std::string(previous->Text()));
    isChangingSelection = wasChanging;
}

void UiInput::DropFocus() {
    focus = nullptr;
    Input::SetTyping(false);
}

bool UiInput::IsChangingSelection() { return isChangingSelection; }

} // namespace engine
