/*
 * Registers the platform names that also serve as JSON values, version file names and map keys.
 */
#include "game/shell/PlatformTarget.h"

#include "engine/reflect/Reflect.h"

namespace Trevalon {

REFLECT_ENUM(PlatformTarget, {"NONE", PlatformTarget::NONE}, {"IOS", PlatformTarget::IOS}, {"ANDROID", PlatformTarget::ANDROID}, {"AMAZON", PlatformTarget::AMAZON});

} // namespace Trevalon
