/*
 * Registers the empty placeholder component with reflection, with Component as its base.
 */
#include "game/core/PlaceholderScript.h"

#include "engine/reflect/Reflect.h"

namespace Trevalon {

REFLECT(PlaceholderScript, Component);

} // namespace Trevalon
