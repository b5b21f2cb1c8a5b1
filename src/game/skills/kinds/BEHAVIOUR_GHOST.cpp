/*
 * Marks the caster as a ghost, announces it and fades its racer out, then undoes all of this in
 * OnDeactivate. The death of the caster ends it early.
 */
#include "game/skills/kinds/BEHAVIOUR_GHOST.h"

#include "engine/reflect/Reflect.h"
#include "game/audio_fx/ParticleFXEvent.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterFX.h"
#include "game/core/events/PlayerEvent.h"
#include "game/skills/SkillEvent.h"
#include "game/skills/SkillSystem.h"

namespace Trevalon {
namespace {

constexpr auto kEffectTag = "ghost";
constexpr float kFadeSeconds = 1;

} // namespace

REFLECT(BEHAVIOUR_GHOST, SkillBehaviour);

void BEHAVIOUR_GHOST::OnCast() {
    SkillSystem::AddModifier(caster, SkillConstants::MODIFIER_GHOST);
    SkillEvent::Emit(SkillEvent::ON_GHOST, shared_from_this(), {.caster = caster, .id = kEffectTag});
    // The modifier and the event come before this test, so a caster without a racer gets them too.
    // It just has no fade and no death listener.
    const auto racer = CasterRacer();
    if (!racer) return;
    racer->Effects->FadeTo(0, kFadeSeconds);
    Listen(PlayerEvent::PLAYER_DIED, &BEHAVIOUR_GHOST::OnDeath);
}

void BEHAVIOUR_GHOST::OnDeath(const PlayerEvent& e) {
    if (e.sender.AsObject<SceneObject>() == caster) LateDeactivate();
}

void BEHAVIOUR_GHOST::OnDeactivate() {
    SkillSystem::RemoveModifier(caster, SkillConstants::MODIFIER_GHOST);
    SkillEvent::Emit(SkillEvent::ON_GHOST_DEACTIVATE, shared_from_this(), {.caster = caster});
    // The tag is the id that OnCast sent with ON_GHOST, so the stop is limited to this caster's
    // ghost effects.
    ParticleFXEvent::Emit(ParticleFXEvent::STOP_ALL, caster, {.tag = kEffectTag});
    if (const auto racer = CasterRacer()) racer->Effects->FadeTo(1, kFadeSeconds);
}

} // namespace Trevalon
