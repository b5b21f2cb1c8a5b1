/*
 * Subscribes to race events and turns them into calls on the LevelCamera beside it: framing the
 * start when the race is ready, following the local racer from late in the countdown, and a finish
 * size when that racer is done.
 */
#include "game/level/LevelCameraEvents.h"

#include "engine/reflect/Reflect.h"
#include "game/core/events/RaceEvent.h"
#include "game/level/GoPortal.h"
#include "game/level/LevelCamera.h"
#include "game/level/RaceWorld.h"
#include "game/shell/Globals.h"

namespace Trevalon {

REFLECT(LevelCameraEvents, Component);

void LevelCameraEvents::OnCreate() { m_camera = GetComponent<LevelCamera>(); }

void LevelCameraEvents::OnEnable() {
    On<RaceEvent>(RaceEvent::RACE_READY, &LevelCameraEvents::FrameStart);
    On<RaceEvent>(RaceEvent::LOCAL_PLAYER_FINISHED, [this] { m_camera->SetTargetSize(Globals::CAMERA_SIZE_FINISH); });
    On<RaceEvent>(RaceEvent::COUNTDOWN_ALMOST_READY, &LevelCameraEvents::FollowLocalRacer);
}

void LevelCameraEvents::FrameStart() {
    if (!m_camera) return;
    const Ref<GoPortal> portal = GoPortal::Get();
    // Without a portal or a local racer, the origin is framed instead.
    if (!portal || !RaceWorld::LocalPlayer) return m_camera->SetToStart(Vec3(0));
    // The portal gives x and the racer the height; the camera puts its own depth in place of the
    // 0.
    m_camera->SetToStart(
        {portal->goPortalCenter->Position().x, RaceWorld::LocalPlayer->GetTransform()->Position().y, 0});
}

void LevelCameraEvents::FollowLocalRacer() {
    m_camera->SetTarget(RaceWorld::LocalPlayer);
    m_camera->IncreaseFollowSpeed();
}

} // namespace Trevalon
