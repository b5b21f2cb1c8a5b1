/*
 * Gives the level themes their names in the reflection system, spelled as in the enum.
 */
#include "game/core/LevelTheme.h"

#include "engine/reflect/Reflect.h"

namespace Trevalon {

REFLECT_ENUM(LevelTheme, {"NONE", LevelTheme::NONE}, {"JUNGLE", LevelTheme::JUNGLE}, {"EGYPT", LevelTheme::EGYPT}, {"SNOW", LevelTheme::SNOW});

} // namespace Trevalon
