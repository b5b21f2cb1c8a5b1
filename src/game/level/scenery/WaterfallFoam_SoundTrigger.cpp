/*
 * Emits WATERFALL_FOAM_CREATED once on start and passes itself along, so that listeners know which
 * object it concerns.
 */
#include "game/level/scenery/WaterfallFoam_SoundTrigger.h"

#include "engine/reflect/Reflect.h"
#include "game/core/events/LevelDesignEvent.h"

namespace Trevalon {

REFLECT(WaterfallFoam_SoundTrigger, Component);

void WaterfallFoam_SoundTrigger::OnStart() { LevelDesignEvent::Emit(LevelDesignEvent::WATERFALL_FOAM_CREATED, this); }

} // namespace Trevalon
