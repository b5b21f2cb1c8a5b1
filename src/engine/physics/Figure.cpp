/*
 * Builds polygons and capsules as edges with a radius, and answers whether a point lies inside,
 * whether two figures overlap and where a ray enters. Polygon turns its edges anticlockwise so
 * that their normals point outwards, which the ray tests rely on to tell entering from leaving.
 * Contains and Overlaps try the stored bounds before they look at edges. A figure without edges
 * contains nothing, overlaps nothing and is hit by no ray.
 */
#include "engine/physics/Figure.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

/// Rays start this much higher than asked, so that rounding cannot put one that starts on the ground under it.
constexpr float kRayLift = 0.004f;
/// Edges count as this much longer, so that no ray slips between two figures that meet.
constexpr float kSeamWidth = 0.001f;

// Each edge must have its ends strictly on opposite sides of the other's line. An end that only
// touches gives a product of zero and is left to the end distances in Separate.
bool Crosses(const Edge& a, const Edge& b) {
    const auto parts = [](const Edge& line, const Edge& ends) {
        const Vec2 along = line.to - line.from;
        return Cross(along, ends.from - line.from) * Cross(along, ends.to - line.from) < 0;
    };
    return parts(a, b) && parts(b, a) && a.Bounds().Overlaps(b.Bounds());
}

std::optional<FigureHit> RayIntoEdge(const Edge& edge, Vec2 origin, Vec2 direction) {
    const Vec2 along = edge.to - edge.from;
    const float facing = Cross(direction, along);
    // Negative when the ray runs against the outward normal. Edges it would leave by, parallel
    // edges and edges without length all stop here, before the divisions.
    if (facing >= 0) return {};
    const float distance = Cross(edge.from - origin, along) / facing;
    // The place along the edge, 0 to 1. A ray down from (4, 3) onto the edge (10, 0) to (0, 0) has
    // facing -10, distance -30 / -10 = 3 and share -6 / -10 = 0.6.
    const float share = Cross(edge.from - origin, direction) / facing;
    const float margin = kSeamWidth / glm::length(along);
    if (distance < 0 || share < -margin || share > 1 + margin) return {};
    return FigureHit{distance, origin + direction * distance, edge.Normal()};
}

std::optional<FigureHit> RayIntoCircle(Vec2 centre, float radius, Vec2 origin, Vec2 direction) {
    const float aside = Cross(direction, centre - origin);
    if (std::abs(aside) >= radius) return {};
    // The nearer of the two crossings, negative when the start is inside the circle or past it. A
    // radius of zero has already returned above, so the division below is sound.
    const float distance = glm::dot(centre - origin, direction) - std::sqrt(radius * radius - aside * aside);
    if (distance < 0) return {};
    const Vec2 point = origin + direction * distance;
    return FigureHit{distance, point, (point - centre) / radius};
}

} // namespace

float SignedArea(std::span<const Vec2> corners) {
    float twice = 0;
    for (size_t i = 2; i < corners.size(); ++i) twice += Cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    return twice / 2;
}

Vec2 Edge::NearestTo(Vec2 point) const {
    const Vec2 along = to - from;
    const float lengthSquared = glm::dot(along, along);
    if (lengthSquared == 0) return from;
    return from + along * std::clamp(glm::dot(point - from, along) / lengthSquared, 0.f, 1.f);
}

Vec2 Edge::Normal() const { return glm::normalize(Vec2(to.y - from.y, from.x - to.x)); }

Rect Edge::Bounds() const {
    return {std::min(from.x, to.x), std::min(from.y, to.y), std::abs(to.x - from.x), std::abs(to.y - from.y)};
}

// Edges that do not cross are closest at an end of one of them, so four candidates suffice.
// Crossing needs its own test: (0, 0)-(4, 0) and (1, -1)-(1, 1) have no end nearer than 1, yet
// their distance is 0.
Separation Separate(const Edge& first, const Edge& second) {
    Separation nearest{std::numeric_limits<float>::max()};
    const auto consider = [&](Vec2 onFirst, Vec2 onSecond) {
        const float distance = glm::distance(onFirst, onSecond);
        if (distance >= nearest.distance) return;
        nearest = {distance, onSecond, distance > 0 ? (onFirst - onSecond) / distance : Vec2(0)};
    };
    for (const Vec2& end : {first.from, first.to}) consider(end, second.NearestTo(end));
    for (const Vec2& end : {second.from, second.to}) consider(first.NearestTo(end), end);
    return Crosses(first, second) ? Separation{0, nearest.point} : nearest;
}

Figure Figure::Polygon(std::span<const Vec2> corners) {
    Figure figure;
    if (corners.empty()) return figure;
    const bool clockwise = SignedArea(corners) < 0;
    Vec2 min = corners[0], max = corners[0];
    figure.m_edges.reserve(corners.size());
    Vec2 previous = corners.back();
    for (const Vec2& corner : corners) {
        // Repeated corners are skipped, since an edge without length has no normal. For clockwise
        // corners each edge is turned but the list keeps its order, so only anticlockwise input
        // gives edges that follow one another.
        if (corner != previous) figure.m_edges.push_back(clockwise ? Edge{corner, previous} : Edge{previous, corner});
        min = glm::min(min, corner);
        max = glm::max(max, corner);
        previous = corner;
    }
    figure.m_bounds = Rect::Between(min, max);
    return figure;
}

Figure Figure::Capsule(Vec2 from, Vec2 to, float radius) {
    Figure figure;
    figure.m_edges = {{from, to}};
    figure.m_radius = radius;
    figure.m_bounds = Expanded(figure.m_edges[0].Bounds(), radius);
    return figure;
}

bool Figure::Contains(Vec2 point) const {
    if (m_edges.empty() || !m_bounds.Contains(point)) return false;
    if (!IsPolygon()) return glm::distance(m_edges[0].NearestTo(point), point) <= m_radius;
    bool inside = false;
    for (const auto& [from, to] : m_edges) {
        // Counts the edges above the point; an odd number means inside. Comparing with > on both
        // ends counts a corner shared by two edges once, and skips upright edges, which would
        // divide by zero.
        if ((from.x > point.x) == (to.x > point.x)) continue;
        if (from.y + (to.y - from.y) * (point.x - from.x) / (to.x - from.x) > point.y) inside = !inside;
    }
    return inside;
}

bool Figure::Overlaps(const Figure& other) const {
    if (m_edges.empty() || other.m_edges.empty() || !m_bounds.Overlaps(other.m_bounds)) return false;
    if (other.m_edges.size() > m_edges.size()) return other.Overlaps(*this);
    // Finds a figure that lies wholly within the other, where no edges come near each other.
    if (Contains(other.m_edges[0].from) || other.Contains(m_edges[0].from)) return true;
    const Rect reach = Expanded(other.m_bounds, m_radius);
    for (const Edge& mine : m_edges) {
        if (!reach.Overlaps(mine.Bounds())) continue;
        for (const Edge& theirs : other.m_edges)
            if (Separate(mine, theirs).distance <= m_radius + other.m_radius) return true;
    }
    return false;
}

std::optional<FigureHit> Figure::Raycast(Vec2 origin, Vec2 direction, float length) const {
    const Vec2 start = origin + Vec2(0, kRayLift);
    if (m_edges.empty() || Contains(start)) return {};

    std::optional<FigureHit> nearest;
    const auto consider = [&](std::optional<FigureHit> hit) {
        if (!hit || (nearest && nearest->distance <= hit->distance)) return;
        // Measured from the unlifted origin, so a ray that leaves the surface it stands on is not
        // stopped by it.
        const bool startsOnIt = std::abs(glm::dot(origin - hit->point, hit->normal)) < kRayLift;
        if (!startsOnIt || direction.y < 0) nearest = hit;
    };
    if (IsPolygon()) {
        for (const Edge& edge : m_edges) consider(RayIntoEdge(edge, start, direction));
    } else {
        const Edge& spine = m_edges[0];
        // Each way along the spine gives one round end and the straight side to its right, so both
        // ways make the whole outline. A circle is done after its first end.
        for (const Edge& side : {spine, Edge{spine.to, spine.from}}) {
            consider(RayIntoCircle(side.from, m_radius, start, direction));
            if (side.from == side.to) break;
            const Vec2 out = side.Normal() * m_radius;
            consider(RayIntoEdge({side.from + out, side.to + out}, start, direction));
        }
    }
    if (!nearest) return {};
    // Takes the lift out again: straight down from 1 above the ground, the lifted ray measures
    // 1.004 and this gives 1.
    nearest->distance = std::max(0.f, glm::dot(nearest->point - origin, direction));
    return nearest->distance <= length ? nearest : std::nullopt;
}

} // namespace engine
