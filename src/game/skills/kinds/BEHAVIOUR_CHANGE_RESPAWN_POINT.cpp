/*
 * Moves the place where a reviving target will come back. The local client picks the point in
 * ChoosePoint and announces it; a replica skips that choice and takes the position through Share.
 * Each client then marks the target and emits the event that carries the new point.
 */
#include "game/skills/kinds/BEHAVIOUR_CHANGE_RESPAWN_POINT.h"

#include <cmath>

#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "game/characters/Character.h"
#include "game/level/RaceWorld.h"
#include "game/level/triggers/ObstacleTrigger.h"
#include "game/skills/SkillEvent.h"
#include "game/skills/SkillSystem.h"
#include "game/skills/kinds/BEHAVIOUR_REVIVE_WISP.h"

namespace Trevalon {
namespace {

/// A wisp that is this close to its revival is left alone.
constexpr float kTooLateSeconds = 0.3f;

} // namespace

REFLECT(BEHAVIOUR_CHANGE_RESPAWN_POINT, SkillBehaviour)
    .Field("RespawnPosition", &BEHAVIOUR_CHANGE_RESPAWN_POINT::RespawnPosition);

void BEHAVIOUR_CHANGE_RESPAWN_POINT::OnCast() {
    // Asked for first, so that each early return below still ends the behaviour.
    LateDeactivate();
    const auto wisp = FirstTarget();
    if (!SkillSystem::HasModifier(wisp, SkillConstants::MODIFIER_REVIVING)) return;
    // OnCast adds this tag itself further down, so a second cast on the same wisp stops here while
    // the tag lasts.
    if (SkillSystem::HasModifier(wisp, SkillConstants::MODIFIER_DIRTY_TRICKS)) return;
    if (IsLocal && !ChoosePoint(wisp)) return;

    RespawnPosition = Share(NetworkParam::POSITION, RespawnPosition);
    if (IsLocal) AnnounceExplicit();
    SkillSystem::AddModifier(wisp, SkillConstants::MODIFIER_DIRTY_TRICKS);
    SkillEvent::Emit(SkillEvent::ON_REVIVE_RESPAWN_POINT_CHANGE, shared_from_this(),
                     {.caster = wisp, .position = RespawnPosition});
}

bool BEHAVIOUR_CHANGE_RESPAWN_POINT::ChoosePoint(Ref<SceneObject> victim) {
    const auto revival = SkillSystem::GetBehaviour<BEHAVIOUR_REVIVE_WISP>(victim);
    // With a RespawnTime of 3 seconds and 2.8 elapsed, 0.2 is left and the change is refused.
    if (!revival || std::abs(revival->RespawnTime - revival->ReviveTween.Elapsed()) < kTooLateSeconds) return false;
    const Ref<ObstacleTrigger> obstacle = RaceWorld::GetNearObstacle(victim->GetTransform()->Position(), true);
    if (obstacle) RespawnPosition = obstacle->RespawnPosition();
    return static_cast<bool>(obstacle);
}

} // namespace Trevalon
