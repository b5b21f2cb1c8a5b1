/*
 * Moves a projectile towards the closest running racer in its direction, one fixed step at a time.
 * OnCast picks the target once and MoveToTarget follows it. No target, a target out of reach and a
 * target that has been reached all lead to LostTarget, which hands the flight over to a parabola.
 */
#include "game/skills/kinds/BEHAVIOUR_HOMING.h"

#include <cmath>

#include "engine/app/Time.h"
#include "engine/physics/CapsuleController.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "game/characters/Character.h"
#include "game/core/lua/LuaReader.h"
#include "game/level/RaceWorld.h"
#include "game/skills/SkillConstants.h"
#include "game/skills/kinds/BEHAVIOUR_ADD_MODIFIER.h"
#include "game/skills/kinds/BEHAVIOUR_MOVEMENT_PARABOLA.h"

namespace Trevalon {
namespace {

constexpr float kMinDistance = 0.5f;
// Compared with a squared length, so the real distance is about 0.63 units.
constexpr float kReachedDistanceSquared = 0.4f;
constexpr float kStrayGravity = 0.8f;
constexpr float kStraySpeed = 20;

} // namespace

REFLECT(BEHAVIOUR_HOMING, SkillBehaviour)
    .Property("Speed", &BEHAVIOUR_HOMING::Speed)
    .Property("Reverse", &BEHAVIOUR_HOMING::Reverse);

void BEHAVIOUR_HOMING::OnInit(const Value& data) { LuaReader::ReadClassData(this, data); }

void BEHAVIOUR_HOMING::OnCast() {
    const auto view =
        RaceWorld::FindClosestRunning(caster->GetTransform()->Position().x, kMinDistance, Reverse ? -1 : 1);
    if (!view) return LostTarget();
    homingTarget = view->GetObject();
    homingTargetCharacter = RaceWorld::GetCharacterByGO(homingTarget);
    // The direct call after this makes the first move in the cast itself, without waiting for the
    // next step.
    EveryStep(Keeping(&BEHAVIOUR_HOMING::MoveToTarget));
    MoveToTarget();
}

void BEHAVIOUR_HOMING::MoveToTarget() {
    static const Tags outOfReach = {SkillConstants::MODIFIER_DEAD, SkillConstants::MODIFIER_STUNNED,
                                    SkillConstants::MODIFIER_NOT_TARGETABLE};
    // Tested in each step, since the target can die, be stunned or become untargetable during the
    // flight.
    if (!homingTargetCharacter || CarriesAny(homingTarget, outOfReach)) return LostTarget();

    Transform* transform = caster->GetTransform();
    const Vec2 way = homingTargetCharacter->Controller->Bounds().Center() - Vec2(transform->Position());
    // Returning here also keeps a zero vector away from normalize, which would divide by zero.
    if (glm::dot(way, way) <= kReachedDistanceSquared) return LostTarget();
    const Vec2 velocity = glm::normalize(way) * Speed;
    transform->Translate(Vec3(velocity * Time::FixedStep(), 0));
    // The nose follows the flight: a velocity of (10, 10) gives 45 degrees.
    transform->SetRotation(glm::degrees(std::atan2(velocity.y, velocity.x)));
}

void BEHAVIOUR_HOMING::LostTarget() {
    const auto harmless = Create<BEHAVIOUR_ADD_MODIFIER>();
    harmless->modifiers = {SkillConstants::MODIFIER_DISABLE_COLLISION};
    // Both new behaviours hang on the parent, not on this one, which ends below while they go on.
    harmless->Caster(caster)->SetParent(parent)->Cast();

    const auto fall = Create<BEHAVIOUR_MOVEMENT_PARABOLA>();
    // Gravity comes off in each step, so after 25 steps the downward speed is 20, as much as the
    // sideways speed, and the nose points 45 degrees down.
    fall->Gravity = kStrayGravity;
    fall->Velocity = {Reverse ? -kStraySpeed : kStraySpeed, 0, 0};
    fall->UpdateSpriteDirection = true;
    fall->Caster(caster)->SetParent(parent)->Cast();
    LateDeactivate();
}

} // namespace Trevalon
