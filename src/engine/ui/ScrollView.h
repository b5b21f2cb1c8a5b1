#pragma once

#include <optional>

#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"

namespace engine {

/// Moves `content` within its parent, the viewport, by drag and wheel. A `RectMask` does the clipping. Another
/// `IDragHandler` on the same object hears the same drags.
class ScrollView : public Widget, public IPointerPressHandler, public IDragHandler, public IWheelHandler {
public:
    /// What happens at the content's ends.
    enum class Movement { Elastic, Clamped, Unrestricted };

    Ref<RectTransform> content;
    /// Optional. Its anchors follow the visible part; it is hidden while everything fits.
    Ref<RectTransform> thumb;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    Movement movement = Movement::Elastic;

    /// From (0, 0), with the content's left and bottom ends showing, to (1, 1).
    Vec2 NormalizedPosition() const;
    void SetHorizontalPosition(float position) { SetPositionOn(0, position); }
    void SetVerticalPosition(float position) { SetPositionOn(1, position); }
    void StopMovement() { m_velocity = {0, 0}; }

    bool Catches(Vec2 point) const override;
    void OnPointerDown(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

protected:
    void OnDisable() override;

private:
    /// The content's anchored position when its far end shows, and when its near end does.
    struct Range {
        float min, max;
    };
    struct Drag {
        Vec2 contentAtStart;
        Vec2 contentLastFrame;
    };

    void OnLateUpdate() override;
    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    RectTransform& Viewport() const;
    Range RangeOn(int axis) const;
    float Limit(int axis, float position) const;
    void SetPositionOn(int axis, float normalized);
    float Coast(int axis, float position, float seconds);
    void ShowThumb();

    std::optional<Drag> m_drag;
    Vec2 m_velocity{0};
};

} // namespace engine
