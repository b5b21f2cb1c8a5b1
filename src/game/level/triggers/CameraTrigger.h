#pragma once

#include <vector>

#include "game/level/triggers/BaseTrigger.h"

namespace Trevalon {

struct CameraOptions {
    /// Times the racing size.
    float zoom = 0;
    float Y = 0;
};

struct CameraTriggerPoint {
    /// From the volume's origin.
    Vec3 position{0};
    Vec3 worldPosition{0};
    float zoomMult = 1;
};

/// A path for the camera's height and zoom, which begins when the followed racer enters the volume.
class CameraTrigger : public BaseTrigger {
public:
    /// From left to right, by the racer's x.
    std::vector<CameraTriggerPoint> points;
    /// The camera starts or stops following the human who enters.
    bool AttachOnContact = false;
    bool DetachOnContact = false;

    void UpdateColliderSize() override { FitBox(); }

    /// The first point takes the camera's height, so that the path never begins with a jolt.
    void UpdatePointsToWorldPositions(float cameraY);
    /// Beyond either end the nearest point holds.
    void GetCameraOptionsFromX(CameraOptions& options, float x) const;

    /// For authoring: the first point near that world position or -1, and a new point beside point `idx` (or the last).
    int FindPointIndex(Vec3 position) const;
    CameraTriggerPoint GetNewPoint(int idx) const;
};

} // namespace Trevalon
