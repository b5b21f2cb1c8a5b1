/*
 * Announces the spell, slows the caster with a modifier and ends after half a second. OnCast adds
 * the modifier and OnDeactivate removes it.
 */
#include "game/skills/kinds/BEHAVIOUR_CAST_MAGIC.h"

#include "engine/reflect/Reflect.h"
#include "game/skills/SkillEvent.h"
#include "game/skills/SkillSystem.h"

namespace Trevalon {
namespace {

constexpr float kSpellSeconds = 0.5f;

} // namespace

REFLECT(BEHAVIOUR_CAST_MAGIC, SkillBehaviour);

void BEHAVIOUR_CAST_MAGIC::OnCast() {
    const auto racer = CasterRacer();
    if (!racer) return LateDeactivate();
    SkillEvent::Emit(SkillEvent::ON_CAST_MAGIC, shared_from_this(), {.caster = caster, .character = racer});
    SkillSystem::AddModifier(caster, SkillConstants::MODIFIER_SUPER_SLOWED_DOWN);
    After(kSpellSeconds, Keeping(&SkillBehaviour::LateDeactivate));
}

// Lifting the slowdown here, not in a timer of its own, covers a behaviour that is ended early
// too.
void BEHAVIOUR_CAST_MAGIC::OnDeactivate() {
    SkillSystem::RemoveModifier(caster, SkillConstants::MODIFIER_SUPER_SLOWED_DOWN);
}

} // namespace Trevalon
