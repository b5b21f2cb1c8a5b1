#pragma once

#include <string>
#include <vector>

#include "game/characters/BotDifficulty.h"
#include "game/core/LevelTheme.h"
#include "game/level/ProgressCheckpoint.h"

namespace Trevalon {

struct WeaponBoxItem {
    std::string weapon;
    float weight = 0;
};

/// One step of the league ladder. Its index in the list is the league id.
struct LeagueDefinition {
    /// The lowest total of league points, for GameBalance::GetLeagueIdFromPoints only.
    int points = 0;
    /// A term, which also names the icon.
    std::string name;
    /// The master league that this is a division of.
    int id = 0;
    /// 0 shows no numeral.
    int division = 0;
};

/// What a player level unlocks.
struct ProgressCheckpointsData {
    ProgressCheckpoint checkpoint = ProgressCheckpoint::PROGRESS_START;
    int minLevel = 0;
    std::string iconName;
    /// A term.
    std::string title;
    std::string notes;
    LevelTheme theme = LevelTheme::JUNGLE;
};

/// The designers' numbers: data/Data/GameBalance.lua. Ask GameBalance rather than reading them here.
struct GameBalanceData {
    std::vector<std::string> weaponsInBoxes;
    std::vector<WeaponBoxItem> weaponsInBoxesWeighted;
    /// The n-th league spans A n^2 + B n + C points.
    std::vector<float> LPPolynomialCoef;
    std::vector<LeagueDefinition> leagueDefinitions;
    std::vector<int> leaguePointsForPlace;
    std::vector<int> xpForPlace;
    std::vector<BotDifficultyPreset> botsDifficultyPresets;
    float obstaclesRespawnTimeMin = 2.5f;
    float obstaclesRespawnTimeMax = 2.5f;
    std::vector<Trevalon::ProgressCheckpointsData> ProgressCheckpointsData;
};

} // namespace Trevalon
