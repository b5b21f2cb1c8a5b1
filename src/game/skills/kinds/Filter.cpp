/*
 * Reads the chance and the substitute children from the skill's data, for derived classes to cast
 * through CastOnFilter.
 */
#include "game/skills/kinds/Filter.h"

#include "engine/reflect/Reflect.h"
#include "game/skills/SkillParser.h"

namespace Trevalon {

REFLECT(Filter, SkillBehaviour).Field("FilterChance", &Filter::FilterChance).Field("OnFilter", &Filter::OnFilter);

void Filter::OnInit(const Value& data) {
    FilterChance = SkillParser::ReadInt(data["FilterChance"]);
    OnFilter = SkillParser::ReadBehaviours(data["OnFilter"]);
}

} // namespace Trevalon
