/*
 * Fades the caster's racer and marks it invisible until OnDeactivate restores full opacity and
 * removes the mark. The alpha depends on whether this client made the cast.
 */
#include "game/skills/kinds/BEHAVIOUR_INVISIBILITY.h"

#include "engine/reflect/Reflect.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterFX.h"
#include "game/skills/SkillEvent.h"
#include "game/skills/SkillSystem.h"

namespace Trevalon {
namespace {

constexpr float kOwnAlpha = 0.5f;
constexpr float kFadeSeconds = 1;

} // namespace

REFLECT(BEHAVIOUR_INVISIBILITY, SkillBehaviour);

void BEHAVIOUR_INVISIBILITY::OnCast() {
    // Added before the racer is looked up; OnDeactivate removes it without a condition, so the
    // early end below leaves no modifier behind.
    SkillSystem::AddModifier(caster, SkillConstants::MODIFIER_INVISIBLE);
    casterCharacter = CasterRacer();
    if (!casterCharacter) return LateDeactivate();
    casterCharacter->Effects->FadeTo(IsLocal ? kOwnAlpha : 0, kFadeSeconds);
    SkillEvent::Emit(SkillEvent::ON_INVISIBILITY, {}, {.caster = caster});
}

void BEHAVIOUR_INVISIBILITY::OnDeactivate() {
    if (casterCharacter) casterCharacter->Effects->FadeTo(1, kFadeSeconds);
    SkillSystem::RemoveModifier(caster, SkillConstants::MODIFIER_INVISIBLE);
}

} // namespace Trevalon
