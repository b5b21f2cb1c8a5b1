/*
 * Announces a weapon kill and then hands the death on to BEHAVIOUR_DIE_DISAPPEAR. The announcement
 * comes first, and a death for another reason skips it.
 */
#include "game/skills/kinds/BEHAVIOUR_KILL.h"

#include "engine/reflect/Reflect.h"
#include "game/characters/Character.h"
#include "game/core/events/PlayerEvent.h"
#include "game/level/RaceWorld.h"
#include "game/skills/SkillConstants.h"
#include "game/skills/SkillParser.h"
#include "game/skills/kinds/BEHAVIOUR_DIE_DISAPPEAR.h"

namespace Trevalon {

REFLECT(BEHAVIOUR_KILL, Death);

void BEHAVIOUR_KILL::OnInit(const Value& data) { TargetTags = SkillParser::ReadTags(data); }

void BEHAVIOUR_KILL::OnCast() {
    // The obstacle reason is compared by itself, so it stays out even if its text contains WEAPON.
    if (Reason != SkillConstants::WEAPON_OBSTACLE && Reason.find("WEAPON") != std::string::npos) Announce();
    HandOn(Create<BEHAVIOUR_DIE_DISAPPEAR>());
    LateDeactivate();
}

void BEHAVIOUR_KILL::Announce() {
    const auto victim = CasterRacer();
    if (!victim) return;
    // A killer that isn't a racer gives null, and the victim's event then names "Unknown".
    const auto racer = RaceWorld::GetCharacterByGO(killer);
    PlayerEvent::Emit(PlayerEvent::PLAYER_KILLED_BY_USER, caster,
                      {.KilledByUsername = racer ? racer->Username : "Unknown", .character = victim});
    // Each client that gets here reports the death, but only the one whose local character is the
    // killer reports the kill performed.
    if (!racer || racer != RaceWorld::LocalCharacter()) return;
    PlayerEvent::Emit(PlayerEvent::PERFORM_KILL, killer,
                      {.KilledUsername = victim->Username, .character = racer, .targetCharacter = victim});
}

} // namespace Trevalon
