/*
 * Casting puts the stunned and the super-slowed modifiers on the caster, and deactivation takes
 * them off again; both walk the same list, so the two always match.
 */
#include "game/skills/kinds/BEHAVIOUR_UNDER_MAGIC.h"

#include "engine/reflect/Reflect.h"
#include "game/skills/SkillSystem.h"

namespace Trevalon {
namespace {

constexpr const char* kTags[] = {SkillConstants::MODIFIER_STUNNED, SkillConstants::MODIFIER_SUPER_SLOWED_DOWN};

} // namespace

REFLECT(BEHAVIOUR_UNDER_MAGIC, SkillBehaviour);

void BEHAVIOUR_UNDER_MAGIC::OnCast() {
    DoesReset = true;
    for (const char* tag : kTags) SkillSystem::AddModifier(caster, tag);
}

void BEHAVIOUR_UNDER_MAGIC::OnDeactivate() {
    for (const char* tag : kTags) SkillSystem::RemoveModifier(caster, tag);
}

} // namespace Trevalon
