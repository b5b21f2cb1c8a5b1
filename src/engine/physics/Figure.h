#pragma once

#include "engine/app/Math.h"

#include <optional>
#include <span>
#include <vector>

namespace engine {

inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

inline Rect Expanded(const Rect& rect, float margin) {
    return {rect.x - margin, rect.y - margin, rect.width + 2 * margin, rect.height + 2 * margin};
}

/// Positive when the corners run anticlockwise.
float SignedArea(std::span<const Vec2> corners);

struct Edge {
    Vec2 from{};
    Vec2 to{};

    Vec2 NearestTo(Vec2 point) const;
    /// Points to the right of the way from `from` to `to`: out of a polygon.
    Vec2 Normal() const;
    Rect Bounds() const;
};

/// Where two edges come closest.
struct Separation {
    float distance = 0;
    /// The nearest point of the second edge.
    Vec2 point{};
    /// From the second edge towards the first; zero when they cross.
    Vec2 normal{};
};
Separation Separate(const Edge& first, const Edge& second);

struct FigureHit {
    float distance = 0;
    Vec2 point{};
    Vec2 normal{};
};

/// An area of the plane: a polygon, convex or not, or a capsule (a circle is a capsule without length).
class Figure {
public:
    /// The corners may run either way round; the edges always run anticlockwise.
    static Figure Polygon(std::span<const Vec2> corners);
    static Figure Capsule(Vec2 from, Vec2 to, float radius);

    /// A capsule has one edge, its spine.
    const std::vector<Edge>& Edges() const { return m_edges; }
    float Radius() const { return m_radius; }
    bool IsPolygon() const { return m_edges.size() > 1; }
    const Rect& Bounds() const { return m_bounds; }

    bool Contains(Vec2 point) const;
    bool Overlaps(const Figure& other) const;
    /// Where a ray with a unit direction enters the figure. A ray that starts on the surface finds it only when it
    /// points down, and one that skims level ground finds nothing.
    std::optional<FigureHit> Raycast(Vec2 origin, Vec2 direction, float length) const;

private:
    std::vector<Edge> m_edges;
    float m_radius = 0;
    Rect m_bounds{};
};

} // namespace engine
