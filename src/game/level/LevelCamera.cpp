/*
 * Steers the race view by smoothing an unshaken position and an orthographic size toward targets
 * in the fixed step. While a racer is followed, OnFixedUpdate has AimAt rebuild both targets from
 * the racer and the current path; with none, the last targets stand, which is how the glide to the
 * end works. PlaceAt then adds the shake on the way to the transform. Init has to run after each
 * enabling and before SetTarget, because it sets the base size that framing and zoom start from.
 */
#include "game/level/LevelCamera.h"

#include "engine/app/Input.h"
#include "engine/app/Time.h"
#include "engine/motion/Tween.h"
#include "engine/reflect/Reflect.h"
#include "game/characters/Character.h"
#include "game/level/RaceWorld.h"
#include "game/shell/Globals.h"

namespace Trevalon {
namespace {

/// How near the racer may come to the top and the bottom of the view.
constexpr float kTopMargin = 4;
constexpr float kBottomMargin = 2;
// About 0.032 units, the square root of 0.001.
constexpr float kSettledDistanceSquared = 0.001f;

constexpr float kSecondsToRaceSpeed = 1;
constexpr float kSecondsToRaceSizeSpeed = 4;

constexpr float kShakeStrength = 0.3f;
constexpr int kShakeVibrato = 15;
constexpr float kShakeRandomness = 45;
constexpr float kCullingMargin = 2.5f;

Ref<LevelCamera> instance;

} // namespace

// It moves after the racers have, so that it never trails them by a step.
REFLECT(LevelCamera, Component)
    .Field("cameraFollowSpeed", &LevelCamera::cameraFollowSpeed)
    .Field("cameraSizeFollowSpeed", &LevelCamera::cameraSizeFollowSpeed)
    .Field("cameraZ", &LevelCamera::cameraZ)
    .Order(100);

Ref<LevelCamera> LevelCamera::Get() { return instance; }

void LevelCamera::OnCreate() {
    instance = this;
    m_camera = GetComponent<Camera>();
    m_targetPosition = m_dampedPosition = m_cameraStartPosition = m_currentPosition = GetTransform()->Position();
    m_startSize = m_camera->orthographicSize;
}

// Screens are kept while hidden, so the newest camera need not be the one in use.
void LevelCamera::OnEnable() { instance = this; }

// Clearing the flag stops movement until the next Init, which resumes from the kept position and
// start size.
void LevelCamera::OnDisable() {
    m_isInit = false;
    m_target = nullptr;
    m_currentTrigger = nullptr;
}

void LevelCamera::OnUpdate() {
    if (Globals::ISDEVELOPER) Developer_Update();
}

void LevelCamera::Init() {
    m_shakeVector = Vec3(0);
    PlaceAt(m_dampedPosition);
    m_lastY = m_currentPosition.y;
    // This replaces any target size set earlier, so Init belongs before SetToStart.
    m_targetSize = m_cameraSize = m_startSize;
    m_aspectRatio = Camera::Aspect();
    m_isInit = true;
}

void LevelCamera::OnFixedUpdate() {
    if (!m_isInit) return;
    if (m_target) AimAt(m_target->GetTransform()->Position());
    // Both depths are made equal before the gap is taken, so only x and y decide whether the
    // camera has settled.
    m_targetPosition.z = m_currentPosition.z = cameraZ;

    const Vec3 gap = m_targetPosition - m_currentPosition;
    const bool isSettled = glm::dot(gap, gap) < kSettledDistanceSquared;
    // PlaceAt runs even when settled, or a shake would not show on a camera at rest.
    PlaceAt(isSettled
                ? m_currentPosition
                : SmoothDamp(m_currentPosition, m_targetPosition, m_dampVelocity, cameraFollowSpeed, Time::Delta()));
    SetSize(SmoothDamp(m_camera->orthographicSize, m_targetSize, m_sizeVelocity, cameraSizeFollowSpeed, Time::Delta()));
}

void LevelCamera::AimAt(Vec3 racer) {
    m_targetPosition = {racer.x + kLead, m_lastY, racer.z};
    // Starting from the base size each step keeps a path's zoom from compounding: size 10 at zoom
    // 1.2 stays 12.
    m_targetSize = m_cameraSize;
    if (m_currentTrigger) {
        m_currentTrigger->GetCameraOptionsFromX(currentFrameCameraOptions, racer.x);
        m_targetPosition.y = currentFrameCameraOptions.Y;
        m_targetSize *= currentFrameCameraOptions.zoom;
    }
    UpdateTargetLimits(racer);
}

void LevelCamera::UpdateTargetLimits(Vec3 position) {
    m_targetPosition.y = InBand(m_targetPosition.y, position.y);
    m_targetPosition.x = std::min(m_targetPosition.x, m_cameraEndPosition.x);
}

float LevelCamera::InBand(float cameraY, float racerY) const {
    // The view as drawn, which trails the size aimed for while a path zooms: by the size aimed for, a racer who jumps
    // as a path widens the view would rise to the top of the screen, or past it, before the view caught up.
    const float size = m_camera->orthographicSize;
    // With size 10 and the racer at 0 the limits are -6 and 8. A camera at -6 has its top edge at
    // 4, and one at 8 has its bottom edge at -2. The limits form a band only from size 3 upwards.
    const float lowest = racerY - size + kTopMargin;
    const float highest = racerY + size - kBottomMargin;
    return cameraY < lowest ? lowest : std::min(cameraY, highest);
}

void LevelCamera::PlaceAt(Vec3 position) {
    // The stored position leaves the shake out, so the next smoothing step does not start from a
    // shaken one.
    m_dampedPosition = m_currentPosition = position;
    GetTransform()->SetPosition(position + m_shakeVector);
}

void LevelCamera::SetToStart(Vec3 position) {
    m_currentTrigger = nullptr;
    m_target = nullptr;
    // At race size this puts the bottom edge CAMERA_BOTTOM_PADDING below the given position.
    SetCameraStartPosition(position + Vec3(0, Globals::CAMERA_SIZE_RACE - Globals::CAMERA_BOTTOM_PADDING, 0));
    m_targetPosition = m_cameraStartPosition;
    PlaceAt(m_cameraStartPosition);

    // The size is cut to the start's while the target is already the race's, so the following
    // steps ease between them.
    SetSize(Globals::CAMERA_SIZE_START);
    m_targetSize = Globals::CAMERA_SIZE_RACE;
    cameraFollowSpeed = Globals::CAMERA_SPEED_START;
    cameraSizeFollowSpeed = Globals::CAMERA_SIZE_SPEED_START;
    // Speed left over from an earlier move would otherwise carry into the new framing.
    m_dampVelocity = Vec3(0);
    m_sizeVelocity = 0;
}

void LevelCamera::SetTarget(Ref<platform::NetworkView> view) {
    m_target = view;
    if (!view) return;
    // Writing the current height, not just the target, makes the view change height at once
    // instead of gliding there.
    m_currentPosition.y = m_lastY = view->GetTransform()->Position().y + m_cameraSize - Globals::CAMERA_BOTTOM_PADDING;
}

void LevelCamera::IncreaseFollowSpeed() {
    Tween::Field(this, cameraFollowSpeed, Globals::CAMERA_SPEED_RACE, kSecondsToRaceSpeed).Linear().FixedStep();
    Tween::Field(this, cameraSizeFollowSpeed, Globals::CAMERA_SIZE_SPEED_RACE, kSecondsToRaceSizeSpeed)
        .Linear()
        .FixedStep();
}

void LevelCamera::Trigger(Ref<CameraTrigger> path, int ownerId) {
    // A refused path leaves the one already being followed in force.
    if (!path || !m_target || ownerId != m_target->ViewId() || path->points.empty()) return;
    path->UpdatePointsToWorldPositions(m_currentPosition.y);
    m_currentTrigger = path;
    m_lastY = m_currentPosition.y;
}

void LevelCamera::SetToEnd(Vec3 offset) {
    // With a target still set, the next AimAt would overwrite the aim and size given here.
    m_target = nullptr;
    m_targetPosition = m_cameraEndPosition + offset;
    m_targetSize = Globals::CAMERA_SIZE_FINISH;
    cameraFollowSpeed = Globals::CAMERA_SPEED_FINISH;
    cameraSizeFollowSpeed = Globals::CAMERA_SIZE_SPEED_FINISH;
}

void LevelCamera::TeleportToEnd(Vec3 position) {
    m_target = nullptr;
    // Aim and place are identical, so the next fixed step finds no gap to glide across.
    m_targetPosition = {position.x, m_cameraEndPosition.y, cameraZ};
    PlaceAt(m_targetPosition);
}

void LevelCamera::Shake(float seconds) {
    Tween::Shake(this, m_shakeVector, seconds, kShakeStrength, kShakeVibrato, kShakeRandomness);
}

bool LevelCamera::InCameraBounds(Vec3 position) {
    if (!m_camera) return false;
    UpdateBounds();
    return m_bounds.Min().x <= position.x && position.x <= m_bounds.Max().x;
}

void LevelCamera::UpdateBounds() {
    if (!m_camera) return;
    // The margin enters the width twice. Target size 4 and aspect 2 give a height of 20 and a half
    // width of 50, against 8 for the view itself, which is 6.25 times as wide.
    const float height = 2 * m_targetSize * kCullingMargin;
    const Vec2 half = Vec2(m_aspectRatio * height * kCullingMargin, height) / 2.f;
    const Vec2 centre = GetTransform()->Position();
    m_bounds = Rect::Between(centre - half, centre + half);
}

void LevelCamera::Developer_Update() {
    for (int index = 0; index < RaceWorld::NumPlayers(); ++index) {
        const auto view = RaceWorld::Players[index];
        if (!view || !Input::KeyPressed(std::to_string(index + 1))) continue;
        // The target comes first because Trigger compares the owner id with it.
        SetTarget(view);
        Trigger(view->GetComponent<Character>()->LastCameraTrigger, view->ViewId());
    }
    if (Input::KeyHeld("5")) Shake(2);
}

} // namespace Trevalon
