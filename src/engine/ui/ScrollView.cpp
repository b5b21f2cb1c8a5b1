/*
 * Scrolls by changing the content's anchored position. RangeOn works out which positions keep the
 * viewport filled, and dragging, the wheel, coasting and the thumb all build on that range. A drag
 * places the content directly while the late update measures its speed; once the drag ends, the
 * late update moves the content itself, with that speed or back towards the range. The range is
 * worked out afresh at each use, so content and viewport may change size between frames.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

using ScrollMovement = ScrollView::Movement;

/// The share of its speed that coasting content still has a second later.
constexpr float kSpeedKeptPerSecond = 0.1f;
// In canvas units per second. Slower content stops instead of creeping on.
constexpr float kRestingSpeed = 4;
constexpr float kSpringSeconds = 0.09f;
// Times the frame's seconds, this is the weight of the newest speed: a third at 60 frames a
// second.
constexpr float kSpeedSmoothing = 20;
constexpr float kStretchResistance = 0.5f;
constexpr float kUnitsPerNotch = 70;
constexpr float kSmallestThumb = 0.12f;

/// Grows ever more slowly, and never reaches the viewport's length.
float Stretch(float overshoot, float viewportLength) {
    // Keeps the sign of the overshoot. In a viewport of 400, pulling 100 too far shows as 50 /
    // 1.125, about 44.
    return overshoot * kStretchResistance / (1 + std::abs(overshoot) * kStretchResistance / viewportLength);
}

} // namespace

REFLECT_ENUM(ScrollMovement, {"Elastic", ScrollMovement::Elastic}, {"Clamped", ScrollMovement::Clamped},
             {"Unrestricted", ScrollMovement::Unrestricted});
REFLECT(ScrollView, Widget)
    .Field("content", &ScrollView::content)
    .Field("thumb", &ScrollView::thumb)
    .Field("horizontal", &ScrollView::horizontal)
    .Field("vertical", &ScrollView::vertical)
    .Field("inertia", &ScrollView::inertia)
    .Field("movement", &ScrollView::movement);

Vec2 ScrollView::NormalizedPosition() const {
    const auto along = [&](int axis) {
        const Range range = RangeOn(axis);
        // Falls as the anchored position rises, because content moved up or right shows its lower
        // or left part. Without room to scroll the result is 0 across and 1 upwards, the left and
        // top ends.
        return range.max > range.min ? (range.max - content->AnchoredPosition()[axis]) / (range.max - range.min) : axis;
    };
    return {along(0), along(1)};
}

bool ScrollView::Catches(Vec2 point) const { return GetRectTransform()->LocalRect().Contains(point); }

void ScrollView::OnBeginDrag(const PointerEvent&) {
    StopMovement();
    m_drag = Drag{content->AnchoredPosition(), content->AnchoredPosition()};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // Disabling drops the drag, so the rest of that gesture is ignored until a new one begins.
    if (!m_drag) return;
    // Takes the whole way from the press instead of adding up steps, so the content stays with the
    // pointer after it has been held back at an end.
    const Vec2 moved = Viewport().ScreenToLocal(event.position) - Viewport().ScreenToLocal(event.pressPosition);
    Vec2 position = content->AnchoredPosition();
    for (int axis : {0, 1}) {
        if (!Scrolls(axis)) continue;
        const float wanted = m_drag->contentAtStart[axis] + moved[axis];
        position[axis] = Limit(axis, wanted);
        if (movement == Movement::Elastic) position[axis] += Stretch(wanted - position[axis], Viewport().Size()[axis]);
    }
    content->SetAnchoredPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    m_drag.reset();
    // The speed measured during the drag is kept for coasting. Without inertia it is cleared, but
    // elastic content still springs back.
    if (!inertia) StopMovement();
}

void ScrollView::OnWheel(const PointerEvent& event) {
    if (movement == Movement::Unrestricted) return;
    const int axis = vertical ? 1 : 0;
    // A row also answers to the ordinary vertical wheel.
    const float notches = vertical ? -event.wheel.y : event.wheel.y - event.wheel.x;
    Vec2 position = content->AnchoredPosition();
    position[axis] = Limit(axis, position[axis] + notches * kUnitsPerNotch);
    content->SetAnchoredPosition(position);
    StopMovement();
}

void ScrollView::OnDisable() {
    m_drag.reset();
    StopMovement();
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::Delta();
    // The speed below is divided by the frame's seconds, which must not be zero.
    if (!content || seconds <= 0) return;
    Vec2 position = content->AnchoredPosition();
    if (m_drag) {
        // Holding the pointer still feeds in zeros, so the speed fades and a release after a pause
        // does not fling the content.
        const Vec2 moved = position - std::exchange(m_drag->contentLastFrame, position);
        m_velocity = Lerp(m_velocity, moved / seconds, Clamp01(seconds * kSpeedSmoothing));
    } else {
        for (int axis : {0, 1}) {
            if (Scrolls(axis)) position[axis] = Coast(axis, position[axis], seconds);
        }
        content->SetAnchoredPosition(position);
    }
    ShowThumb();
}

RectTransform& ScrollView::Viewport() const {
    RectTransform* parent = RectTransform::Of(content->Parent());
    return parent ? *parent : *GetRectTransform();
}

/// Content that is shorter than the viewport rests where its pivot says.
ScrollView::Range ScrollView::RangeOn(int axis) const {
    const Rect& view = Viewport().LocalRect();
    // Where the content's low edge would lie in the viewport at an anchored position of 0. For a
    // viewport from -200 to 200 and content 1000 high, with pivot and anchors at the top, that is
    // -800, so atNearEnd is 600, excess is 600 and the range runs from 0 to 600.
    const float startAtZero =
        content->LocalPosition()[axis] - content->AnchoredPosition()[axis] + content->LocalRect().Min()[axis];
    const float atNearEnd = view.Min()[axis] - startAtZero;
    const float excess = content->Size()[axis] - view.Size()[axis];
    if (excess > 0) return {atNearEnd - excess, atNearEnd};
    const float rest = atNearEnd - excess * content->Pivot()[axis];
    return {rest, rest};
}

float ScrollView::Limit(int axis, float position) const {
    if (movement == Movement::Unrestricted) return position;
    const Range range = RangeOn(axis);
    return std::clamp(position, range.min, range.max);
}

void ScrollView::SetPositionOn(int axis, float normalized) {
    // The viewport takes its size from the layouts above it, which have not run yet on a screen made in this frame.
    Canvas::UpdateAll();
    const Range range = RangeOn(axis);
    Vec2 position = content->AnchoredPosition();
    position[axis] = Lerp(range.max, range.min, normalized);
    content->SetAnchoredPosition(position);
    m_velocity[axis] = 0;
}

float ScrollView::Coast(int axis, float position, float seconds) {
    float& speed = m_velocity[axis];
    const float limit = Limit(axis, position);
    if (position != limit) {
        // Springs until the content is both near and slow, then falls through to land exactly on
        // the limit. Testing the distance alone would cut off content that passes the limit at
        // speed.
        if (movement == Movement::Elastic && (std::abs(position - limit) > 0.5f || std::abs(speed) > kRestingSpeed)) {
            return SmoothDamp(position, limit, speed, kSpringSeconds, seconds);
        }
        speed = 0;
        return limit;
    }
    // The power makes the decay independent of the frame rate: 1000 drops to about 316 in half a
    // second and to 100 in a whole one, however many frames that takes.
    speed = inertia && std::abs(speed) > kRestingSpeed ? speed * std::pow(kSpeedKeptPerSecond, seconds) : 0;
    position += speed * seconds;
    // Elastic content may run past its end here; the next frame springs it back.
    return movement == Movement::Clamped ? Limit(axis, position) : position;
}

void ScrollView::ShowThumb() {
    if (!thumb) return;
    const int axis = vertical ? 1 : 0;
    const float visibleShare = Viewport().Size()[axis] / std::max(content->Size()[axis], 1.0f);
    thumb->GetObject()->SetActive(visibleShare < 1);
    const float length = std::clamp(visibleShare, kSmallestThumb, 1.0f);
    Vec2 low = thumb->AnchorMin();
    Vec2 high = thumb->AnchorMax();
    // Clamped because overstretched content lies outside 0 to 1. With 0.4 of the content visible
    // and a position of 0.5, the thumb spans 0.3 to 0.7 of its parent.
    low[axis] = Clamp01(NormalizedPosition()[axis]) * (1 - length);
    high[axis] = low[axis] + length;
    thumb->SetAnchorMin(low);
    thumb->SetAnchorMax(high);
}

} // namespace engine
