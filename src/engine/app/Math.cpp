/*
 * Builds, bounds and inverts maps of the plane, and blends or eases values towards a target.
 */
#include "engine/app/Math.h"

#include <cmath>

namespace engine {

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cos = std::cos(glm::radians(degrees));
    const float sin = std::sin(glm::radians(degrees));
    return {{cos * scale.x, sin * scale.x}, {-sin * scale.y, cos * scale.y}, position};
}

// The centre maps to the centre, and each side adds up the absolute shares of both axes. A 2 by 1
// rectangle turned by 90 degrees gets width 0 + 1 and height 2 + 0.
Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 center = Point(rect.Center());
    const float width = std::abs(xAxis.x * rect.width) + std::abs(yAxis.x * rect.height);
    const float height = std::abs(xAxis.y * rect.width) + std::abs(yAxis.y * rect.height);
    return {center.x - width / 2, center.y - height / 2, width, height};
}

Affine Affine::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    if (determinant == 0) return {{0, 0}, {0, 0}, {0, 0}};
    Affine inverse{{yAxis.y / determinant, -xAxis.y / determinant}, {-yAxis.x / determinant, xAxis.x / determinant}};
    // Needs the inverted axes above: the old origin, sent through them and negated, makes the
    // inverse take that origin back to zero.
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

bool Near(Vec3 a, Vec3 b) {
    constexpr float kTolerance = 1e-5f;
    // Compares squares, which spares the root.
    return glm::dot(a - b, a - b) < kTolerance * kTolerance;
}

// From 0 towards 10 at rest, with 1 s of smoothing and a step of 0.5 s, x is 1 and decay about
// 0.368. The offset goes from -10 to about -7.37, so the result is about 2.63 and the velocity
// about 7.37.
float SmoothDamp(float current, float target, float& velocity, float smoothSeconds, float deltaSeconds) {
    // The floor keeps a smoothing time of zero from dividing by zero.
    const float stiffness = 2 / std::max(smoothSeconds, 1e-4f);
    const float x = stiffness * deltaSeconds;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x); // close to exp(-x)
    const float offset = current - target;
    const float drift = (velocity + stiffness * offset) * deltaSeconds;
    const float nextOffset = (offset + drift) * decay;
    // A change of sign means the step crossed the target; it then lands there with no velocity
    // left.
    const bool overshoots = offset * nextOffset < 0;
    velocity = overshoots ? 0 : (velocity - stiffness * drift) * decay;
    return overshoots ? target : target + nextOffset;
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothSeconds, float deltaSeconds) {
    const float stiffness = 2 / std::max(smoothSeconds, 1e-4f);
    const float x = stiffness * deltaSeconds;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vec3 offset = current - target;
    const Vec3 drift = (velocity + stiffness * offset) * deltaSeconds;
    const Vec3 nextOffset = (offset + drift) * decay;
    // One test serves all three axes: the step counts as passing when the new offset points
    // against the old one.
    if (glm::dot(-offset, nextOffset) > 0) {
        velocity = Vec3(0);
        return target;
    }
    velocity = (velocity - stiffness * drift) * decay;
    return target + nextOffset;
}

} // namespace engine
