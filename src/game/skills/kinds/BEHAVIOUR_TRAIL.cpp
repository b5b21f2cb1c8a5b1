/*
 * Casting announces the trail with an event that carries this behaviour and its caster, and
 * deactivation tells the caster's particle effects to stop it smoothly.
 */
#include "game/skills/kinds/BEHAVIOUR_TRAIL.h"

#include "engine/reflect/Reflect.h"
#include "game/audio_fx/ParticleFXEvent.h"
#include "game/core/pools/R.h"
#include "game/skills/SkillEvent.h"

namespace Trevalon {

REFLECT(BEHAVIOUR_TRAIL, SkillBehaviour);

void BEHAVIOUR_TRAIL::OnCast() { SkillEvent::Emit(SkillEvent::ON_TRAIL_CAST, shared_from_this(), {.caster = caster}); }

void BEHAVIOUR_TRAIL::OnDeactivate() { ParticleFXEvent::Emit(ParticleFXEvent::STOP_SMOOTH, caster, {.id = R::Trail}); }

} // namespace Trevalon
