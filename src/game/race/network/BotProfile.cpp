/*
 * Draws a bot's level near the average and derives a career from it, so that races, kills, deaths
 * and places agree with each other.
 */
#include "game/race/network/BotProfile.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/app/Random.h"
#include "game/economy/GameBalance.h"
#include "game/shell/Globals.h"

namespace Trevalon {
namespace {

/// The careers of the highest levels do not fit a counter.
int ToCounter(double count) { return static_cast<int>(std::clamp<double>(count, 0, std::numeric_limits<int>::max())); }

/// About as many races as it takes to reach the level.
int DrawGamesPlayed(int level) {
    // The mean reward of first and fourth place. With a mean of 70 the jitter puts the divisor
    // between 52.5 and 87.5, so 7000 XP makes 80 to 133 races.
    const auto xpPerRace = static_cast<float>((GameBalance::XPForRacePlace(0) + GameBalance::XPForRacePlace(3)) / 2);
    if (xpPerRace <= 0) return 0;
    const float jitter = Random::Range(-xpPerRace / 4, xpPerRace / 4);
    return ToCounter(
        std::nearbyint(static_cast<double>(GameBalance::GetXPForLevelAdditive(level)) / (xpPerRace + jitter)));
}

float DrawKillDeathRatio(float average) {
    const float shift = Random::Range(-0.1f, 0.1f);
    // The limits move with the shift, so an average of 3 ends between 1.3 and 1.5. The result is
    // at least about 0.4, which keeps the later division by it sound.
    return std::clamp(average + Random::Range(-0.15f, 0.15f), shift + 0.5f, shift + 1.4f);
}

} // namespace

NetworkPlayerData DrawBotProfile(int averageLevel, int averageLeague, float averageKillDeathRatio) {
    const int level = std::clamp(averageLevel + Random::Range(-10, 10), 1, Globals::MAX_LEVEL);
    const int games = DrawGamesPlayed(level);
    const double killDeathRatio = DrawKillDeathRatio(averageKillDeathRatio);
    const int kills = ToCounter(static_cast<double>(games) * Random::Range(2, 10));
    // The shares add up to 1, but each is cut to a whole number: 10 races give 6, 1, 1 and 0
    // places.
    return {.inventory = GameBalance::GetRandomBotInventory(level),
            .level = level,
            .league_id = averageLeague,
            .pet_id = GameBalance::GetRandomPet(level),
            .bot = true,
            .kills = kills,
            .death_by_weapon = ToCounter(kills / killDeathRatio),
            .games_played = games,
            .place_finished_1 = ToCounter(games * 0.65),
            .place_finished_2 = ToCounter(games * 0.15),
            .place_finished_3 = ToCounter(games * 0.15),
            .place_finished_4 = ToCounter(games * 0.05)};
}

} // namespace Trevalon
