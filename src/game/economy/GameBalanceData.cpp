#include "game/economy/GameBalanceData.h"

#include "engine/reflect/Reflect.h"

namespace Trevalon {

REFLECT(WeaponBoxItem).Field("weapon", &WeaponBoxItem::weapon).Field("weight", &WeaponBoxItem::weight);

REFLECT(LeagueDefinition)
    .Field("points", &LeagueDefinition::points)
    .Field("name", &LeagueDefinition::name)
    .Field("id", &LeagueDefinition::id)
    .Field("division", &LeagueDefinition::division);

REFLECT(ProgressCheckpointsData)
    .Field("checkpoint", &ProgressCheckpointsData::checkpoint)
    .Field("minLevel", &ProgressCheckpointsData::minLevel)
    .Field("iconName", &ProgressCheckpointsData::iconName)
    .Field("title", &ProgressCheckpointsData::title)
    .Field("notes", &ProgressCheckpointsData::notes)
    .Field("theme", &ProgressCheckpointsData::theme);

REFLECT(GameBalanceData)
    .Field("weaponsInBoxes", &GameBalanceData::weaponsInBoxes)
    .Field("weaponsInBoxesWeighted", &GameBalanceData::weaponsInBoxesWeighted)
    .Field("LPPolynomialCoef", &GameBalanceData::LPPolynomialCoef)
    .Field("leagueDefinitions", &GameBalanceData::leagueDefinitions)
    .Field("leaguePointsForPlace", &GameBalanceData::leaguePointsForPlace)
    .Field("xpForPlace", &GameBalanceData::xpForPlace)
    .Field("botsDifficultyPresets", &GameBalanceData::botsDifficultyPresets)
    .Field("obstaclesRespawnTimeMin", &GameBalanceData::obstaclesRespawnTimeMin)
    .Field("obstaclesRespawnTimeMax", &GameBalanceData::obstaclesRespawnTimeMax)
    .Field("ProgressCheckpointsData", &GameBalanceData::ProgressCheckpointsData);

} // namespace Trevalon
