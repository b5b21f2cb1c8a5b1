#include "game/economy/GameBalance.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <stdexcept>

#include "engine/app/Log.h"
#include "engine/app/Random.h"
#include "engine/scene/Template.h"
#include "game/core/Helpers.h"
#include "game/core/localization/L.h"
#include "game/economy/GameAssets.h"
#include "game/economy/PickByWeight.h"
#include "game/economy/ledger/Store.h"
#include "game/shell/Globals.h"

namespace Trevalon {
namespace {

constexpr std::int64_t kLargestTotal = std::numeric_limits<int>::max();

/// How likely bots are to pick one of these ids: a line over their level, cut off at both ends.
struct BotTaste {
    std::string_view ids[4];
    float base;
    float perLevel;
    float min;
    float max;
};

constexpr BotTaste kHeroTastes[] = {
    {{"dutch", "farah", "mike", "ari"}, 16, -0.175f, 9, 15},
    {{"izel", "irsa", "cleo", "cro"}, 5, 0.075f, 6, 8},
    {{"imhotep", "bryn", "ragnar"}, 4, 0.1f, 5, 8},
    {{"anubis"}, 0, 0.2f, 1, 8},
};

constexpr BotTaste kPetTastes[] = {
    {{"wolf", "tiger"}, 30, -0.36f, 20, 30},
    {{"triceratops", "polar_bear"}, 21, -0.2f, 15, 20},
    {{"sphinx"}, 0, 0.5f, 0, 15},
    {{"black_panther"}, -10, 0.9f, 0, 15},
};

float WeightOf(std::string_view id, int level, std::span<const BotTaste> tastes) {
    if (id.empty()) return 0;
    for (const BotTaste& taste : tastes) {
        if (std::ranges::count(taste.ids, id) > 0) {
            return std::clamp(taste.base + taste.perLevel * static_cast<float>(level), taste.min, taste.max);
        }
    }
    return 0;
}

const GameBalanceData& Data() {
    if (!GameBalance::data) throw std::logic_error("GameBalance::Init has not been called");
    return *GameBalance::data;
}

const LeagueDefinition& League(int league_id) {
    return Data().leagueDefinitions.at(std::clamp(league_id, 0, Globals::MAX_LEAGUE_ID));
}

/// Both curves give multiples of five. A tie goes to the even one.
int RoundFifths(double fifths) {
    return static_cast<int>(std::clamp<double>(std::nearbyint(fifths) * 5, -kLargestTotal, kLargestTotal));
}

} // namespace

void GameBalance::Init() { data = Assets::Load<GameBalanceData>("Data/GameBalance"); }

int GameBalance::GetXPForLevel(int level) {
    // Saved levels depend on how each of these operations rounds, so their order and precision must stay.
    const double n = level;
    float cost = static_cast<float>(n * n * n) * 0.011262684f;
    cost = cost + static_cast<float>(n * n) * -0.35192156f;
    cost = static_cast<float>(n) * 16.123158f + cost;
    cost = cost + 67.12249f;
    return RoundFifths(cost / 5);
}

int GameBalance::GetXPForLevelAdditive(int level) {
    std::int64_t total = 0;
    for (int i = 1; i <= level && total < kLargestTotal; ++i) total += GetXPForLevel(i);
    return static_cast<int>(std::min(total, kLargestTotal));
}

int GameBalance::GetLevelByXP(int xp, int defaultLevel) {
    constexpr int kLastLevel = 9999;
    std::int64_t total = 0;
    for (int level = 1; level <= kLastLevel; ++level) {
        total += GetXPForLevel(level);
        if (total >= xp) return level;
    }
    return defaultLevel;
}

int GameBalance::XPForRacePlace(int place) {
    constexpr int kLastPlace = 3;
    if (place < 0 || place >= Globals::MAX_PLAYERS) {
        Log::Info("XPForRacePlace: Out of bounds place sent!");
        place = kLastPlace;
    }
    return Data().xpForPlace.at(place);
}

const std::vector<float>& GameBalance::GetLPPolynomialCoef() { return Data().LPPolynomialCoef; }

int GameBalance::GetLPForLeagueID(int league_id) {
    const std::vector<float>& coefficients = GetLPPolynomialCoef();
    const auto n = static_cast<float>(std::min(league_id, Globals::MAX_LEAGUE_ID) + 1);
    return RoundFifths((n * n * coefficients.at(0) + n * coefficients.at(1) + coefficients.at(2)) / 5);
}

int GameBalance::GetLPForLeagueID(int league_id, float A, float B, float C) {
    const double n = league_id + 1.0;
    return RoundFifths((A * (n * n) + static_cast<float>(n) * B + C) / 5);
}

int GameBalance::GetLPForLeagueIDAdditive(int league_id) {
    int total = 0;
    for (int i = 0; i <= std::min(league_id, Globals::MAX_LEAGUE_ID); ++i) total += GetLPForLeagueID(i);
    return total;
}

int GameBalance::GetLeagueIDByLP(int lp, int defaultLeague) {
    for (int id = 0; id <= Globals::MAX_LEAGUE_ID; ++id) {
        if (GetLPForLeagueIDAdditive(id) >= lp) return id;
    }
    return defaultLeague;
}

int GameBalance::GetLeagueIdFromPoints(int league_points) {
    const std::vector<LeagueDefinition>& leagues = Data().leagueDefinitions;
    int id = 0;
    while (id + 1 < std::ssize(leagues) && league_points >= leagues[id + 1].points) ++id;
    return id;
}

int GameBalance::GetLeagePointsForRacePlace(int place) {
    const std::vector<int>& points = Data().leaguePointsForPlace;
    return place >= 0 && place < std::ssize(points) ? points[place] : 0;
}

std::shared_ptr<Reward> GameBalance::GetRewardForStanding(int place) {
    return Store::GetRewardById(Helpers::Format("place_{0}", {place + 1}));
}

int GameBalance::GetLeagueDivision(int league_id) {
    const std::vector<LeagueDefinition>& leagues = Data().leagueDefinitions;
    return league_id >= 0 && league_id < std::ssize(leagues) ? leagues[league_id].division : -1;
}

int GameBalance::GetLeagueMasterId(int league_id) { return League(league_id).id; }

int GameBalance::GetLeagueLastMasterId() {
    const std::vector<LeagueDefinition>& leagues = Data().leagueDefinitions;
    return leagues.empty() ? 0 : leagues.back().id;
}

std::string GameBalance::GetLeagueMasterNameById(int league_id) { return League(league_id).name; }

std::string GameBalance::GetLeagueNameById(int league_id, bool includeDivision) {
    const LeagueDefinition& league = League(league_id);
    std::string name = L::T(league.name);
    if (includeDivision && league.division > 0) name += " " + Helpers::IntToRoman(league.division);
    return name;
}

std::string GameBalance::GetRandomBotInventory(int level) {
    return PickByWeight(GameAssets::GetCharacterInventories(),
                        [level](const std::string& id) { return GetChanceForInventory(id, level); });
}

std::string GameBalance::GetRandomPet(int level) {
    return PickByWeight(GameAssets::GetPetInventories(),
                        [level](const std::string& id) { return GetChanceForPet(id, level); });
}

float GameBalance::GetChanceForInventory(std::string_view inventory, int level) {
    return WeightOf(inventory, level, kHeroTastes);
}

float GameBalance::GetChanceForPet(std::string_view pet, int level) { return WeightOf(pet, level, kPetTastes); }

const BotDifficultyPreset* GameBalance::GetBotDiffPreset(BotDifficulty d) {
    if (!data) return nullptr;
    const auto found = std::ranges::find(data->botsDifficultyPresets, d, &BotDifficultyPreset::difficulty);
    return found == data->botsDifficultyPresets.end() ? nullptr : &*found;
}

BotDifficulty GameBalance::GetBotDifficultyFromKillDeathRatio(float average) {
    if (average < 1) return BotDifficulty::EASY;
    return average < 1.2f ? BotDifficulty::MEDIUM : BotDifficulty::HARD;
}

std::string GameBalance::GetWeightedRandomWeapon() {
    return PickByWeight(Data().weaponsInBoxesWeighted, &WeaponBoxItem::weight).weapon;
}

std::string GameBalance::GetRandomWeapon() { return Random::Pick(Data().weaponsInBoxes); }

float GameBalance::GetObstacleRespawnTime() {
    return Random::Range(Data().obstaclesRespawnTimeMin, Data().obstaclesRespawnTimeMax);
}

LevelTheme GameBalance::GetRandomTheme() {
    static constexpr LevelTheme kThemes[] = {LevelTheme::JUNGLE, LevelTheme::EGYPT, LevelTheme::SNOW};
    return Random::Pick(kThemes);
}

ProgressCheckpoint GameBalance::GetProgressByLevel(int level) {
    ProgressCheckpoint reached = ProgressCheckpoint::PROGRESS_START;
    if (!data) return reached;
    for (const ProgressCheckpointsData& entry : data->ProgressCheckpointsData) {
        if (entry.minLevel <= level) reached = entry.checkpoint;
    }
    return reached;
}

const ProgressCheckpointsData* GameBalance::GetProgressDataByLevel(int level) {
    if (!data) return nullptr;
    const auto found = std::ranges::find(data->ProgressCheckpointsData, level, &ProgressCheckpointsData::minLevel);
    return found == data->ProgressCheckpointsData.end() ? nullptr : &*found;
}

} // namespace Trevalon
