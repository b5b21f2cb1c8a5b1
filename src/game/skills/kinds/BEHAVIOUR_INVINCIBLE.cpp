/*
 * Makes a racer invincible and blinking for Time seconds. OnCast starts the blink, the timer and
 * the modifier, and OnDeactivate takes back the blink and the modifier and then looks for an
 * obstacle under the racer.
 */
#include "game/skills/kinds/BEHAVIOUR_INVINCIBLE.h"

#include "engine/reflect/Reflect.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCollision.h"
#include "game/characters/CharacterFX.h"
#include "game/core/timing/TimerTask.h"
#include "game/shell/Globals.h"
#include "game/skills/SkillSystem.h"

namespace Trevalon {

REFLECT(BEHAVIOUR_INVINCIBLE, SkillBehaviour).Field("Time", &BEHAVIOUR_INVINCIBLE::Time);

void BEHAVIOUR_INVINCIBLE::OnCast() {
    DoesReset = true;
    // Kept before the invincibility test, so OnDeactivate doesn't return early for a racer that
    // was already invincible.
    casterCharacter = CasterRacer();
    if (!casterCharacter || casterCharacter->IsInvincible()) return LateDeactivate();
    casterCharacter->Effects->Blink(Time);
    // The tag is the racer's own instance id, which keeps the timers of different racers apart.
    After(Time, Keeping(&SkillBehaviour::LateDeactivate))->Tag(casterCharacter->instanceID)->Unique()->Start();
    SkillSystem::AddModifier(caster, SkillConstants::MODIFIER_INVINCIBLE);
}

void BEHAVIOUR_INVINCIBLE::OnDeactivate() {
    if (!casterCharacter) return;
    casterCharacter->Effects->StopBlink();
    SkillSystem::RemoveModifier(caster, SkillConstants::MODIFIER_INVINCIBLE);
    // A racer that is dying, or whose race is over, must not be killed by what it stands in.
    const bool isRacing = CasterRacer() && !casterCharacter->IsCrossedFinishLine();
    // Must follow the removal of the modifier, so that the racer meets the obstacle without its
    // protection.
    if (isRacing && caster->Tag() != Globals::TAG_WISP) casterCharacter->Collision->CheckForOverObstacle();
}

} // namespace Trevalon
