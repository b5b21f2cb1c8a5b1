/*
 * Listens for skills being created on this client and answers a matching one by changing its id to
 * the empty skill. CastOnFilter then runs whatever should follow a cancelled cast.
 */
#include "game/skills/kinds/BEHAVIOUR_CAST_FILTER.h"

#include "engine/reflect/Reflect.h"
#include "game/level/RaceWorld.h"
#include "game/skills/SkillEvent.h"
#include "game/skills/SkillParser.h"
#include "game/skills/SkillSystem.h"

namespace Trevalon {

REFLECT(BEHAVIOUR_CAST_FILTER, Filter).Field("Skill", &BEHAVIOUR_CAST_FILTER::Skill);

void BEHAVIOUR_CAST_FILTER::OnInit(const Value& data) {
    Filter::OnInit(data);
    Skill = SkillParser::ReadText(data["Skill"]);
}

void BEHAVIOUR_CAST_FILTER::OnCast() { Listen(SkillEvent::LOCAL_SKILL_CREATE, &BEHAVIOUR_CAST_FILTER::OnSkillCreated); }

void BEHAVIOUR_CAST_FILTER::OnSkillCreated(const SkillEvent& e) {
    // Chance comes last, so the roll is made only for a racer's cast of the named skill.
    if (!RaceWorld::GetCharacterByGO(e.caster) || e.id != Skill || !SkillSystem::Chance(FilterChance)) return;
    SkillEvent::Emit(SkillEvent::CAST_ID_CHANGE, {}, {.id = SkillSystem::EMPTY_SKILL});
    CastOnFilter();
}

} // namespace Trevalon
