/*
 * Marks its caster as reviving, moves it with a fixed-step tween to the ground at its respawn
 * point and revives it on arrival. OnCast starts the tween and listens for a new respawn point,
 * which redirects the flight; completion leads through Arrive to Revive, which restores the racer
 * and ends the behaviour. MODIFIER_DEAD comes off in OnDeactivate, so it also goes when the
 * behaviour is ended early.
 */
#include "game/skills/kinds/BEHAVIOUR_REVIVE_WISP.h"

#include "engine/motion/Animator.h"
#include "engine/physics/CapsuleController.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterFX.h"
#include "game/core/events/PlayerEvent.h"
#include "game/level/RaceWorld.h"
#include "game/shell/Globals.h"
#include "game/skills/SkillEvent.h"
#include "game/skills/SkillSystem.h"
#include "game/skills/kinds/BEHAVIOUR_INVINCIBLE.h"

namespace Trevalon {
namespace {

constexpr float kInvincibleSeconds = 1;

} // namespace

REFLECT(BEHAVIOUR_REVIVE_WISP, SkillBehaviour)
    .Field("RespawnPosition", &BEHAVIOUR_REVIVE_WISP::RespawnPosition)
    .Field("RespawnTime", &BEHAVIOUR_REVIVE_WISP::RespawnTime);

void BEHAVIOUR_REVIVE_WISP::OnCast() {
    DoesReset = true;
    casterCharacter = CasterRacer();
    if (!casterCharacter) return LateDeactivate();
    SkillEvent::Emit(SkillEvent::ON_REVIVE_WISP_STARTED, shared_from_this(), {.caster = caster});
    SkillSystem::AddModifier(caster, SkillConstants::MODIFIER_REVIVING);
    casterCharacter->SetAnimationSpeed(1, true);

    RespawnPosition = GroundUnder(RespawnPosition);
    ReviveTween = Tween::Move(caster->GetTransform(), RespawnPosition, RespawnTime)
                      .FixedStep()
                      .OnComplete(Keeping(&BEHAVIOUR_REVIVE_WISP::Arrive));
    Listen(SkillEvent::ON_REVIVE_RESPAWN_POINT_CHANGE, &BEHAVIOUR_REVIVE_WISP::OnRespawnPointChanged);
}

// Needs casterCharacter to be set, as its last good respawn position goes into the lookup.
Vec3 BEHAVIOUR_REVIVE_WISP::GroundUnder(Vec3 position) const {
    return RaceWorld::FindGroundFromPosition(position, casterCharacter->LastGoodRespawnPosition, false);
}

void BEHAVIOUR_REVIVE_WISP::OnRespawnPointChanged(const SkillEvent& e) {
    if (e.caster != caster || !ReviveTween.IsPlaying()) return;
    RespawnPosition = GroundUnder(e.position);
    // Only the time left is given to the new leg, so the arrival time does not move: with a
    // RespawnTime of 3 and 1 second flown, 2 seconds remain.
    ReviveTween.Retarget(RespawnPosition, RespawnTime - ReviveTween.Elapsed());
}

void BEHAVIOUR_REVIVE_WISP::Arrive() { Revive(RespawnPosition, kInvincibleSeconds); }

void BEHAVIOUR_REVIVE_WISP::Revive(Vec3 respawnPosition, float invicibleForTime) {
    // Projectiles ignore colliders without this tag, so the racer can be hit again only once it is
    // back.
    casterCharacter->Controller->GetObject()->SetTag(Globals::TAG_PLAYERS);
    casterCharacter->Animator->GetObject()->SetActive(true);
    casterCharacter->Animator->SetBool("hittingGround", true);
    caster->GetTransform()->SetPosition(respawnPosition);
    casterCharacter->IsRaceRunning = true;
    // Later ground lookups for this racer start out with the place where it was just revived.
    casterCharacter->LastGoodRespawnPosition = respawnPosition;
    for (const char* tag :
         {SkillConstants::MODIFIER_STUNNED, SkillConstants::MODIFIER_REVIVING, SkillConstants::MODIFIER_DIRTY_TRICKS}) {
        SkillSystem::RemoveModifier(caster, tag);
    }
    casterCharacter->Effects->Colorize(-1, Color::White());

    const auto invincibility = Create<BEHAVIOUR_INVINCIBLE>();
    invincibility->Time = invicibleForTime;
    invincibility->Caster(caster)->Cast();

    // Listeners to these two events find the racer in place and its invincibility already cast.
    SkillEvent::Emit(SkillEvent::ON_REVIVE_WISP_ENDED, shared_from_this(), {.caster = caster});
    PlayerEvent::Emit(PlayerEvent::PLAYER_REVIVED, caster, {.character = casterCharacter});
    LateDeactivate();
}

void BEHAVIOUR_REVIVE_WISP::OnDeactivate() {
    SkillSystem::RemoveModifier(caster, SkillConstants::MODIFIER_DEAD);
    // Stops an unfinished flight, so that Arrive cannot revive the racer after the behaviour has
    // ended.
    ReviveTween.Kill();
}

} // namespace Trevalon
