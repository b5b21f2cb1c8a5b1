/*
 * Registers DrawTrigger with the reflection system as a Component.
 */
#include "game/devtools/DrawTrigger.h"

#include "engine/reflect/Reflect.h"

namespace Trevalon {

REFLECT(DrawTrigger, Component);

} // namespace Trevalon
