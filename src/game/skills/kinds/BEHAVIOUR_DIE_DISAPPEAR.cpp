/*
 * Hides the caster's model, stops its movement and marks it dead, then passes the respawn time and
 * position to a new BEHAVIOUR_REVIVE_WISP. The death events go out before that revival is cast.
 */
#include "game/skills/kinds/BEHAVIOUR_DIE_DISAPPEAR.h"

#include "engine/motion/Animator.h"
#include "engine/physics/CapsuleController.h"
#include "engine/reflect/Reflect.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterPhysics.h"
#include "game/core/events/PlayerEvent.h"
#include "game/shell/Globals.h"
#include "game/skills/SkillEvent.h"
#include "game/skills/SkillSystem.h"
#include "game/skills/kinds/BEHAVIOUR_REVIVE_WISP.h"

namespace Trevalon {

REFLECT(BEHAVIOUR_DIE_DISAPPEAR, Death);

void BEHAVIOUR_DIE_DISAPPEAR::OnCast() {
    const auto racer = CasterRacer();
    if (!racer) return LateDeactivate();
    // From here on, code that goes by the tag sees a wisp instead of a racer.
    racer->Controller->GetObject()->SetTag(Globals::TAG_WISP);
    racer->Animator->GetObject()->SetActive(false);
    racer->Physics->SetToZero();
    SkillSystem::ResetAllBehaviours(caster);
    // Added after the reset, so that the reset can't take the mark away again.
    SkillSystem::AddModifier(caster, SkillConstants::MODIFIER_DEAD);

    SkillEvent::Emit(SkillEvent::ON_DIE_DISAPPEAR, shared_from_this(), {.caster = caster});
    PlayerEvent::Emit(PlayerEvent::PLAYER_DIED, caster, {.DeathCause = Reason, .character = racer});

    const auto wisp = Create<BEHAVIOUR_REVIVE_WISP>();
    wisp->RespawnTime = RespawnTime;
    wisp->RespawnPosition = RespawnPosition;
    wisp->Caster(caster)->Cast();
    LateDeactivate();
}

} // namespace Trevalon
