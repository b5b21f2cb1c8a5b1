/*
 * Multiplies its caster's SpeedMultiplier on cast and divides the same factor out on deactivation,
 * so overlapping effects may end in any order: 1 times 1.5 times 0.5 is 0.75, and ending the 1.5
 * leaves 0.5.
 */
#include "game/skills/kinds/BEHAVIOUR_SPEED.h"

#include "engine/reflect/Reflect.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterPhysics.h"
#include "game/core/events/PlayerEvent.h"
#include "game/core/lua/LuaReader.h"
#include "game/skills/SkillConstants.h"
#include "game/skills/kinds/BEHAVIOUR_MULTIPLIER.h"

namespace Trevalon {

REFLECT(BEHAVIOUR_SPEED, SkillBehaviour).Property("Multiplier", &BEHAVIOUR_SPEED::Multiplier);

void BEHAVIOUR_SPEED::OnInit(const Value& data) { LuaReader::ReadClassData(this, data); }

void BEHAVIOUR_SPEED::OnCreate() {
    BEHAVIOUR_MULTIPLIER::ApplyMultiplier(
        caster, Multiplier >= 1 ? SkillConstants::MULTIPLIER_SPEED_DURATION : SkillConstants::MULTIPLIER_SLOW_DURATION,
        Expire);
}

void BEHAVIOUR_SPEED::OnCast() {
    if (Multiplier == 0) return;
    casterCharacter = CasterRacer();
    if (!casterCharacter) return;
    casterCharacter->SpeedMultiplier *= Multiplier;
    if (casterCharacter->IsPlayer && casterCharacter->Physics->HasReachedTopSpeed())
        PlayerEvent::Emit(PlayerEvent::ON_TOP_SPEED_REACHED);
}

void BEHAVIOUR_SPEED::OnDeactivate() {
    // casterCharacter is set only after OnCast has ruled out a Multiplier of 0, so this never
    // divides by zero.
    if (casterCharacter) casterCharacter->SpeedMultiplier /= Multiplier;
}

} // namespace Trevalon
