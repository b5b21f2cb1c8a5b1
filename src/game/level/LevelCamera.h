#pragma once

#include "engine/render/Camera.h"
#include "game/level/triggers/CameraTrigger.h"
#include "platform/room/NetworkView.h"

namespace Trevalon {

/// The race camera. It runs ahead of a racer and holds its height until the racer nears an edge of the view; camera
/// paths in the level steer its height and zoom. It moves in the fixed step, and only after `Init`.
class LevelCamera : public Component {
public:
    /// How far it runs ahead of its racer.
    static constexpr float kLead = 4.5f;

    /// Smoothing times in seconds.
    float cameraFollowSpeed = 0.01f;
    float cameraSizeFollowSpeed = 0.1f;
    float cameraZ = -20;

    /// None outside races.
    static Ref<LevelCamera> Get();

    void Init();
    /// Frames the start, for racers who stand at `position`.
    void SetToStart(Vec3 position);
    /// None stops following.
    void SetTarget(Ref<platform::NetworkView> view);
    /// Tightens the smoothing from the start's to the race's.
    void IncreaseFollowSpeed();
    /// Follows the path from now on, if `ownerId` is the view id of the followed racer.
    void Trigger(Ref<CameraTrigger> path, int ownerId);
    /// Keeps a racer at `position` in view, and the aim short of the end. The racer's feet stay 4 units below the top
    /// edge and 2 above the bottom; the race HUD and its banners keep above that band, so a head never goes under them.
    void UpdateTargetLimits(Vec3 position);
    /// Both stop following: one glides to the end, the other cuts to it.
    void SetToEnd(Vec3 offset);
    void TeleportToEnd(Vec3 position);

    /// Sizes are half the view's height.
    void SetSize(float size) { m_camera->orthographicSize = size; }
    void SetTargetSize(float size) { m_targetSize = size; }
    void Zoom(float factor) { m_camera->orthographicSize *= factor; }
    void PanCamera(Vec3 amount) { m_targetPosition += amount; }
    void Shake(float seconds);

    /// Whether an effect there is worth showing. It is generous, and looks at x alone.
    bool InCameraBounds(Vec3 position);
    void UpdateBounds();

    /// Keys 1 to 4 follow that racer and take up its last path, and 5 held shakes. It runs every frame, apart from the
    /// race's own steps, and only in developer mode.
    void Developer_Update();

    /// 0 until a path has been followed.
    float CurrentZoom() const { return currentFrameCameraOptions.zoom; }
    Vec3 CameraStartPosition() const { return m_cameraStartPosition; }
    void SetCameraStartPosition(Vec3 position) { m_cameraStartPosition = {position.x, position.y, cameraZ}; }
    Vec3 CameraEndPosition() const { return m_cameraEndPosition; }
    void SetCameraEndPosition(Vec3 position) { m_cameraEndPosition = {position.x, position.y, cameraZ}; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;

    void AimAt(Vec3 racer);
    /// A height of the camera that keeps a racer at `racerY` inside the band of the view as drawn.
    float InBand(float cameraY, float racerY) const;
    void PlaceAt(Vec3 position);

    Rect m_bounds;
    float m_aspectRatio = 0;
    Vec3 m_targetPosition{0};
    /// Without the shake.
    Vec3 m_currentPosition{0};
    Vec3 m_shakeVector{0};
    Vec3 m_dampedPosition{0};
    Vec3 m_cameraStartPosition{0};
    Vec3 m_cameraEndPosition{9999, 0, 0};
    float m_targetSize = 0;
    float m_startSize = 0;
    float m_sizeVelocity = 0;
    /// The height to rest at while there is no path.
    float m_lastY = 0;
    float m_cameraSize = 0;
    Vec3 m_dampVelocity{0};
    Ref<CameraTrigger> m_currentTrigger;
    Ref<Camera> m_camera;
    Ref<platform::NetworkView> m_target;
    bool m_isInit = false;
    CameraOptions currentFrameCameraOptions;
};

} // namespace Trevalon
