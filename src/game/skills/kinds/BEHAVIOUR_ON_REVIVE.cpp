/*
 * Listens for revivals and casts Skill when its own caster is the one revived, subject to
 * SkillChance. It can also end its parent after the first one.
 */
#include "game/skills/kinds/BEHAVIOUR_ON_REVIVE.h"

#include "engine/reflect/Reflect.h"
#include "game/characters/Character.h"
#include "game/core/events/PlayerEvent.h"
#include "game/skills/SkillParser.h"
#include "game/skills/SkillSystem.h"

namespace Trevalon {

REFLECT(BEHAVIOUR_ON_REVIVE, SkillBehaviour)
    .Field("Skill", &BEHAVIOUR_ON_REVIVE::Skill)
    .Field("DeactivateOnCast", &BEHAVIOUR_ON_REVIVE::DeactivateOnCast)
    .Field("SkillChance", &BEHAVIOUR_ON_REVIVE::SkillChance);

void BEHAVIOUR_ON_REVIVE::OnInit(const Value& data) {
    Skill = SkillParser::ReadText(data["Skill"]);
    DeactivateOnCast = SkillParser::ReadFlag(data["DeactivateOnCast"]);
    SkillChance = SkillParser::ReadInt(data["SkillChance"], SkillChance);
}

void BEHAVIOUR_ON_REVIVE::OnCast() { Listen(PlayerEvent::PLAYER_REVIVED, &BEHAVIOUR_ON_REVIVE::OnRevived); }

void BEHAVIOUR_ON_REVIVE::OnRevived(const PlayerEvent& e) {
    const auto racer = CasterRacer();
    // The event is heard for other racers too, and on clients that don't control this one; both
    // are turned away, so a single client casts the skill.
    if (e.sender.AsObject<SceneObject>() != caster || !racer || !racer->IsMine()) return;
    // A chance of 100 casts without a roll.
    if (SkillChance == 100 || SkillSystem::Chance(SkillChance)) SkillSystem::Cast(Skill, caster);
    // The parent is ended, not just this behaviour, so the rest of the skill goes too.
    if (DeactivateOnCast) parent->LateDeactivate();
}

} // namespace Trevalon
