#pragma once

#include "game/race/network/NetworkPlayerData.h"

namespace Trevalon {

/// A hero, a pet and a career that pass for those of a player among these averages. It has no name yet.
NetworkPlayerData DrawBotProfile(int averageLevel, int averageLeague, float averageKillDeathRatio);

} // namespace Trevalon
