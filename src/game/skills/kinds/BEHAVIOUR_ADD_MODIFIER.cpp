/*
 * Adds each tag from the script to the caster on cast, and on deactivation takes back just the
 * tags that this cast added.
 */
#include "game/skills/kinds/BEHAVIOUR_ADD_MODIFIER.h"

#include "engine/reflect/Reflect.h"
#include "game/skills/SkillParser.h"
#include "game/skills/SkillSystem.h"

namespace Trevalon {

REFLECT(BEHAVIOUR_ADD_MODIFIER, SkillBehaviour).Field("modifiers", &BEHAVIOUR_ADD_MODIFIER::modifiers);

void BEHAVIOUR_ADD_MODIFIER::OnInit(const Value& data) { modifiers = SkillParser::ReadTags(data); }

void BEHAVIOUR_ADD_MODIFIER::OnCast() {
    if (!caster) return LateDeactivate();
    for (const std::string& tag : modifiers) {
        // An empty result counts as not added, so that tag stays out of the list and OnDeactivate
        // leaves it alone.
        if (!SkillSystem::AddModifier(caster, tag).empty()) addedModifiers.push_back(tag);
    }
}

void BEHAVIOUR_ADD_MODIFIER::OnDeactivate() {
    for (const std::string& tag : addedModifiers) SkillSystem::RemoveModifier(caster, tag);
}

} // namespace Trevalon
