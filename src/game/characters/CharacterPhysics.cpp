/*
 * Works out a racer's velocity for one fixed step and moves its capsule controller by it. A jump
 * moves nothing itself: it sets the vertical speed and the jump count, and the next Move turns
 * that speed into motion, applies gravity and clears the count on landing.
 */
#include "game/characters/CharacterPhysics.h"

#include <algorithm>

#include "engine/app/Time.h"
#include "engine/physics/CapsuleController.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCollision.h"
#include "game/characters/CharacterNetwork.h"
#include "game/core/events/PlayerEvent.h"
#include "game/level/RaceWorld.h"
#include "game/level/triggers/ObstacleTrigger.h"
#include "game/shell/Globals.h"

namespace Trevalon {
namespace {

/// On both axes, so that the racer hangs almost still.
constexpr float kSuperSlowSpeed = 0.04f;
/// A platform may be on its way down, and the racer has to get clear of it.
constexpr float kPlatformDeflectionFactor = 3;

} // namespace

REFLECT(CharacterPhysics, CharacterBehaviour).Field("Prefs", &CharacterPhysics::Prefs);

void CharacterPhysics::Move() {
    Velocity = m_character->SuperSlowDown()
                   ? Vec2(kSuperSlowSpeed)
                   : Vec2(Prefs->HORIZONTAL_SPEED * m_character->SpeedMultiplier, NextVerticalSpeed());
    Velocity.x = std::clamp(Velocity.x, 0.0f, Globals::GLOBAL_TOP_SPEED);

    m_moveOffset = Velocity * Time::FixedStep();
    m_character->Controller->Move(m_moveOffset);
    // The controller may still report ground in the step of a jump. Without the flag the count
    // would fall back to 0 there and allow one jump too many.
    if (m_character->Controller->IsGrounded() && !HasJumpedThisFrame) JumpCount = 0;
    if (m_transform->Position().y < Globals::LEVEL_MIN_Y) ReturnFromFall();
}

float CharacterPhysics::NextVerticalSpeed() const {
    const CapsuleController& controller = *m_character->Controller;
    float speed = Velocity.y;
    if (controller.TouchedAbove()) {
        speed = Prefs->DEFLECTION_FORCE;
        // With the default force of 6, a moving platform above pushes the racer down the scale to
        // a speed of 18 instead.
        if (m_character->Collision->HasMovingPlatformAbove()) speed *= kPlatformDeflectionFactor;
    }
    // A jump begins on the ground with a positive speed, so it has to take this branch, or the
    // press onto the ground would wipe it out. With the default values and a step of 0.02 seconds,
    // a jump speed of 30 becomes 28.8.
    if (!controller.IsGrounded() || speed > 0) {
        speed += Prefs->AIRBORN_GRAVITY_ACC * Time::FixedStep();
    } else {
        speed = Prefs->MAX_AIR_VELOCITY_DOWN * 0.5f;
    }
    return std::clamp(speed, Prefs->MAX_AIR_VELOCITY_DOWN, Prefs->MAX_AIR_VELOCITY_UP);
}

void CharacterPhysics::ReturnFromFall() {
    const Ref<ObstacleTrigger> behind = RaceWorld::GetNearObstacle(m_transform->Position(), true);
    // The last good position serves when no obstacle is found.
    m_transform->SetPosition(behind ? behind->RespawnPosition() : m_character->LastGoodRespawnPosition);
}

void CharacterPhysics::Jump(Vec3 jumpPosition, bool forceSingleJump, double timestampInSec) {
    if (!AllowJump) return;
    // A forced jump restarts the count at 1 whatever it was, so a double jump can still follow it.
    if (forceSingleJump || (JumpCount == 0 && !HasJumpedThisFrame)) {
        Velocity.y = Prefs->JUMP_FORCE;
        JumpCount = 1;
    } else if (JumpCount == 1) {
        Velocity.y = Prefs->DOUBLE_JUMP_FORCE;
        JumpCount = 2;
        PlayerEvent::Emit(PlayerEvent::ON_DOUBLE_JUMP, GetObject(), {.character = m_character});
    }
    HasJumpedThisFrame = true;
    PlayerEvent::Emit(PlayerEvent::ON_JUMP, GetObject(), {.character = m_character});
    if (timestampInSec > 0) m_character->Network->Sync(jumpPosition, timestampInSec);
}

void CharacterPhysics::SetToDefault() { Velocity = {Prefs->HORIZONTAL_SPEED, Physics::kGravity.y}; }

bool CharacterPhysics::HasReachedTopSpeed() const {
    const float multiplier = m_character->SpeedMultiplier;
    return multiplier > 1 && Globals::GLOBAL_TOP_SPEED <= multiplier * Velocity.x;
}

} // namespace Trevalon
