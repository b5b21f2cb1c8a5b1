#pragma once

#include "engine/app/Math.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// Positions are screen points.
struct PointerEvent {
    Vec2 position{0};
    Vec2 pressPosition{0};
    /// Notches of the wheel.
    Vec2 wheel{0};
    /// The object that was under the pointer when it went down.
    Ref<SceneObject> target;
};

// A component hears the pointer by also deriving from these. An event bubbles from the object under the pointer up to
// the first object with an enabled handler of its kind, reaches all such handlers of that object, and stops there.

class IPointerPressHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;
    /// Wherever the pointer is by then, and also when the press turns into a drag of something else.
    virtual void OnPointerUp(const PointerEvent&) {}

protected:
    ~IPointerPressHandler() = default;
};

class IPointerClickHandler {
public:
    /// Pressed and released on the same handler, without a drag between.
    virtual void OnPointerClick(const PointerEvent& event) = 0;

protected:
    ~IPointerClickHandler() = default;
};

class IDragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~IDragHandler() = default;
};

class IWheelHandler {
public:
    virtual void OnWheel(const PointerEvent& event) = 0;

protected:
    ~IWheelHandler() = default;
};

} // namespace engine
