#pragma once

#include "game/core/LevelTheme.h"

namespace Trevalon {

/// Loads the pictures of a race in that world, those of its registered racers too. A page that loaded when it was
/// first drawn would make the race stutter.
void PreloadRaceArt(LevelTheme theme);
/// The curtain over the race's start has lifted: the page of its logo, which the race kept while it was up, leaves the
/// graphics card at once.
void ReleaseCurtainArt();
/// The player has crossed the line: the pictures of the popups that may celebrate the race over its results are read in
/// the background, on a small page of their own, rather than the menus' pages that they are drawn from elsewhere.
void ReadAheadResultsArt();
/// The race's pictures are no longer kept, and leave the graphics card at once, so that the next screen's pages are
/// never read beside them; those that it draws too are read again.
void ReleaseRaceArt();

} // namespace Trevalon
