/*
 * Rolls SurviveChance on each SurviveCheck call and, on a pass, casts the OnSurvive children
 * before returning true, so a caller should ask once per hit and keep the answer.
 */
#include "game/skills/kinds/BEHAVIOUR_PET_SURVIVE.h"

#include "engine/reflect/Reflect.h"
#include "game/skills/SkillParser.h"
#include "game/skills/SkillSystem.h"

namespace Trevalon {

REFLECT(BEHAVIOUR_PET_SURVIVE, SkillBehaviour)
    .Field("SurviveChance", &BEHAVIOUR_PET_SURVIVE::SurviveChance)
    .Field("OnSurvive", &BEHAVIOUR_PET_SURVIVE::OnSurvive);

void BEHAVIOUR_PET_SURVIVE::OnInit(const Value& data) {
    SurviveChance = SkillParser::ReadInt(data["SurviveChance"]);
    OnSurvive = SkillParser::ReadBehaviours(data["OnSurvive"]);
}

bool BEHAVIOUR_PET_SURVIVE::SurviveCheck() {
    if (!SkillSystem::Chance(SurviveChance)) return false;
    CastOnSurvive();
    return true;
}

} // namespace Trevalon
