/*
 * Turns a path into an anticlockwise outline, rounds its walkable bends and hands the result to a
 * polygon collider on the same object. Rebuild does this work and drops the old mesh; the next
 * Draw makes a new one from the stored outline. Outline, bounds and collider therefore change
 * together, and only in Rebuild.
 */
#include "engine/physics/PathTerrain.h"

#include <algorithm>

#include "engine/app/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/TerrainMesh.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

/// A rounded bend turns by about this many radians at each of its corners.
constexpr float kTurnPerCorner = 0.12f;

void AddBend(std::vector<Vec2>& outline, Vec2 before, Vec2 corner, Vec2 after, float rounding) {
    const Vec2 in = glm::normalize(corner - before), out = glm::normalize(after - corner);
    // At most 0.45 of either neighbouring edge, so the bends at its two ends take up 0.9 of it and
    // cannot run into each other.
    const float reach =
        std::min({rounding, glm::distance(before, corner) * 0.45f, glm::distance(corner, after) * 0.45f});
    // Rounding can push the product of two unit vectors above 1, where acos has no value. A turn
    // of 0.5 gives 1 + 4 = 5 pieces, so six points; a straight run still gets one piece.
    const int pieces = 1 + static_cast<int>(std::acos(std::min(1.f, glm::dot(in, out))) / kTurnPerCorner);
    for (int i = 0; i <= pieces; ++i) {
        const float t = static_cast<float>(i) / pieces;
        // A quadratic curve that starts reach before the corner, ends reach after it and is pulled
        // towards the corner itself.
        outline.push_back(corner + reach * (out * t * t - in * (1 - t) * (1 - t)));
    }
}

/// `corners` run anticlockwise.
std::vector<Vec2> Rounded(const std::vector<Vec2>& corners, float rounding) {
    std::vector<Vec2> outline;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 before = corners[(i + corners.size() - 1) % corners.size()],
                   after = corners[(i + 1) % corners.size()];
        if (rounding > 0 && TerrainMesh::HasLip({before, corners[i]}) && TerrainMesh::HasLip({corners[i], after})) {
            AddBend(outline, before, corners[i], after, rounding);
        } else {
            outline.push_back(corners[i]);
        }
    }
    return outline;
}

} // namespace

REFLECT(PathTerrain, Renderer)
    .Field("points", &PathTerrain::points)
    .Field("closed", &PathTerrain::closed)
    .Field("depth", &PathTerrain::depth)
    .Field("rounding", &PathTerrain::rounding)
    .Field("fill", &PathTerrain::fill)
    .Field("lip", &PathTerrain::lip)
    .Field("cap", &PathTerrain::cap)
    .Field("color", &PathTerrain::color)
    .Field("lineColor", &PathTerrain::lineColor)
    .Field("lineWidth", &PathTerrain::lineWidth)
    .Field("fillDepth", &PathTerrain::fillDepth);

// Both are defined here because the unique_ptr member needs the complete TerrainMesh, which the
// header only declares.
PathTerrain::PathTerrain() = default;
PathTerrain::~PathTerrain() = default;

void PathTerrain::Rebuild() {
    std::vector<Vec2> corners = points;
    if (!closed && !points.empty()) {
        const float bottom = std::ranges::min(points, {}, [](Vec2 point) { return point.y; }).y - depth;
        // Closes an open path by going down at its right end and back along the bottom. With a
        // lowest point of -2 and a depth of 30 the bottom is at -32.
        corners.insert(corners.end(), {{points.back().x, bottom}, {points.front().x, bottom}});
    }
    corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
    if (corners.size() > 1 && corners.front() == corners.back()) corners.pop_back();
    // Must come before Rounded, whose HasLip test reads outward normals and would take floors for
    // ceilings in a clockwise outline.
    if (SignedArea(corners) < 0) std::ranges::reverse(corners);
    // Leaves the previous outline, mesh and collider in place. An empty path passes and clears
    // them.
    if (!points.empty() && SignedArea(corners) == 0) return Log::Fault(GetObject()->Path() + " encloses no ground");

    m_outline = Rounded(corners, rounding);
    m_bounds = Expanded(Figure::Polygon(m_outline).Bounds(), TerrainMesh::kOverhang);
    m_mesh.reset();

    Ref<PolygonCollider> collider = GetComponent<PolygonCollider>();
    if (!collider) collider = GetObject()->AddComponent<PolygonCollider>();
    collider->SetPoints(m_outline);
}

void PathTerrain::Draw(const Painter& painter) {
    if (!m_mesh) m_mesh = std::make_unique<TerrainMesh>(*this);
    m_mesh->Draw(painter);
}

std::pair<float, int> PathTerrain::TieBreaker() const {
    return {-(GetTransform()->Position().z + fillDepth), InstanceId()};
}

} // namespace engine
