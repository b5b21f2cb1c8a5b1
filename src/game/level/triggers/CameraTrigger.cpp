/*
 * Blends the camera's height and zoom between neighbouring points by x.
 * UpdatePointsToWorldPositions must run first, and again if the volume moves, because the lookups
 * read the stored world positions. The points must stand in rising order of x for the search to
 * find the right pair.
 */
#include "game/level/triggers/CameraTrigger.h"

#include <algorithm>

#include "engine/app/Random.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"

namespace Trevalon {
namespace {

/// How near a pick must be to a point, and how far a new point may land from its model.
constexpr float kAuthoringReach = 2;

} // namespace

REFLECT(CameraTriggerPoint)
    .Field("position", &CameraTriggerPoint::position)
    .Field("zoomMult", &CameraTriggerPoint::zoomMult);

REFLECT(CameraTrigger, BaseTrigger)
    .Field("points", &CameraTrigger::points)
    .Field("AttachOnContact", &CameraTrigger::AttachOnContact)
    .Field("DetachOnContact", &CameraTrigger::DetachOnContact);

void CameraTrigger::UpdatePointsToWorldPositions(float cameraY) {
    for (CameraTriggerPoint& point : points) point.worldPosition = GetTransform()->TransformPoint(point.position);
    if (!points.empty()) points.front().worldPosition.y = cameraY;
}

void CameraTrigger::GetCameraOptionsFromX(CameraOptions& options, float x) const {
    if (points.empty()) return;
    // Starts at the second point, to have a pair to blend; a lone point gives 0 and serves as both
    // ends.
    std::size_t next = std::min<std::size_t>(1, points.size() - 1);
    while (next + 1 < points.size() && points[next].worldPosition.x <= x) ++next;

    const CameraTriggerPoint& a = points[next == 0 ? 0 : next - 1];
    const CameraTriggerPoint& b = points[next];
    const float span = std::abs(b.worldPosition.x - a.worldPosition.x);
    // Between x 10 and 20, an x of 15 gives 0.5, so zooms 1 and 2 blend to 1.5. A span of 0 would
    // divide by zero, so it takes the first point's values.
    const float t = span > 0 ? Clamp01((x - a.worldPosition.x) / span) : 0;
    options = {.zoom = Lerp(a.zoomMult, b.zoomMult, t), .Y = Lerp(a.worldPosition.y, b.worldPosition.y, t)};
}

int CameraTrigger::FindPointIndex(Vec3 position) const {
    const auto found = std::ranges::find_if(points, [&](const CameraTriggerPoint& point) {
        // The pick's z is replaced by 0, but the point's own world z still counts toward the
        // distance.
        return glm::distance(point.worldPosition, Vec3(position.x, position.y, 0)) < kAuthoringReach;
    });
    return found == points.end() ? -1 : static_cast<int>(found - points.begin());
}

CameraTriggerPoint CameraTrigger::GetNewPoint(int idx) const {
    CameraTriggerPoint point;
    // A negative idx, such as FindPointIndex returns for no match, copies the last point. The
    // copy's worldPosition is still its model's until the next update.
    if (!points.empty()) point = idx < 0 ? points.back() : points.at(idx);
    point.position += Vec3(Random::Range(0.f, kAuthoringReach), Random::Range(0.f, kAuthoringReach), 0);
    return point;
}

} // namespace Trevalon
