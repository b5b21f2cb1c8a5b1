/*
 * Reads its whole data value as the list of tags, without a named key, then removes each tag from
 * the caster in one pass and ends itself.
 */
#include "game/skills/kinds/BEHAVIOUR_REMOVE_MODIFIER.h"

#include "engine/reflect/Reflect.h"
#include "game/skills/SkillParser.h"
#include "game/skills/SkillSystem.h"

namespace Trevalon {

REFLECT(BEHAVIOUR_REMOVE_MODIFIER, SkillBehaviour).Field("modifiers", &BEHAVIOUR_REMOVE_MODIFIER::modifiers);

void BEHAVIOUR_REMOVE_MODIFIER::OnInit(const Value& data) { modifiers = SkillParser::ReadTags(data); }

void BEHAVIOUR_REMOVE_MODIFIER::OnCast() {
    for (const std::string& tag : modifiers) SkillSystem::RemoveModifier(caster, tag);
    LateDeactivate();
}

} // namespace Trevalon
