#pragma once

#include <algorithm>
#include <glm/glm.hpp>

namespace engine {

/// Vectors start as zero. The world is a plane with y up; z is carried along for those who sort by it.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

/// Straight alpha, each channel from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

/// An upright rectangle from its bottom left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    bool Overlaps(const Rect& o) const {
        return x <= o.x + o.width && o.x <= x + width && y <= o.y + o.height && o.y <= y + height;
    }
    bool operator==(const Rect&) const = default;
};

/// A map of the plane, given by where it sends the two axes and the origin.
struct Affine {
    Vec2 xAxis{1, 0}, yAxis{0, 1}, origin{0, 0};

    /// Scales, then turns anticlockwise, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale);

    Vec2 Vector(Vec2 v) const { return {xAxis.x * v.x + yAxis.x * v.y, xAxis.y * v.x + yAxis.y * v.y}; }
    Vec2 Point(Vec2 p) const {
        return {xAxis.x * p.x + yAxis.x * p.y + origin.x, xAxis.y * p.x + yAxis.y * p.y + origin.y};
    }
    /// The upright box around a mapped rectangle.
    Rect Bounds(const Rect& rect) const;
    /// A map that flattens the plane has none; it then gives the map that sends everything to zero.
    Affine Inverse() const;
    /// Applies `inner` first.
    Affine operator*(const Affine& inner) const {
        return {Vector(inner.xAxis), Vector(inner.yAxis), Point(inner.origin)};
    }
};

inline float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

/// `t` is not clamped.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
Color Lerp(const Color& from, const Color& to, float t);

/// Equality of positions, within a hundred-thousandth of a unit.
bool Near(Vec3 a, Vec3 b);

/// One step of a critically damped approach. The caller keeps `velocity` between steps.
float SmoothDamp(float current, float target, float& velocity, float smoothSeconds, float deltaSeconds);
/// The same for a point, which stops at the target only once the whole step would pass it.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothSeconds, float deltaSeconds);

} // namespace engine
