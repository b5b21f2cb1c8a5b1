/*
 * Emits a single TORCH_CREATED event at its start, with itself as the source, and keeps no state.
 */
#include "game/level/scenery/JungleTorch_SoundTrigger.h"

#include "engine/reflect/Reflect.h"
#include "game/core/events/LevelDesignEvent.h"

namespace Trevalon {

REFLECT(JungleTorch_SoundTrigger, Component);

void JungleTorch_SoundTrigger::OnStart() { LevelDesignEvent::Emit(LevelDesignEvent::TORCH_CREATED, this); }

} // namespace Trevalon
