#pragma once

#include "game/core/LevelTheme.h"

namespace Trevalon {

/// Loads the pictures of a race in that world, those of its registered racers too. A page that loaded when it was
/// first drawn would make the race stutter.
void PreloadRaceArt(LevelTheme theme);
/// The race's pictures are no longer kept: those the next screen does not draw leave the graphics card soon after.
void ReleaseRaceArt();

} // namespace Trevalon
