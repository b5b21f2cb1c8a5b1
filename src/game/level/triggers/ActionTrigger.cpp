/*
 * Registers the trigger's two text fields by name, beside those of BaseTrigger.
 */
#include "game/level/triggers/ActionTrigger.h"

#include "engine/reflect/Reflect.h"

namespace Trevalon {

REFLECT(ActionTrigger, BaseTrigger).Field("Method", &ActionTrigger::Method).Field("Data", &ActionTrigger::Data);

} // namespace Trevalon
