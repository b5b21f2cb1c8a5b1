#pragma once

namespace Trevalon {

enum class BotDifficulty { EASY, MEDIUM, HARD };

/// How the bots of one difficulty play; a row of the game balance. Chances run from 0 to 1.
///
/// The bot driver reads the chances. Its wall check runs at its own period, and nothing limits a bot's hits yet, so
/// `waitStuckTime` and `maxHits` only say how bots play today.
struct BotDifficultyPreset {
    BotDifficulty difficulty = BotDifficulty::EASY;
    /// Seconds of no headway after which a racer counts as stuck at a wall.
    float waitStuckTime = 0.25f;
    /// That a bot on the ground hops in one decision.
    float jumpChance = 0.02f;
    /// That a bot with a full star bar mounts its pet.
    float mountChance = 1;
    /// That an obstacle is met with one jump instead of two.
    float singleJumpChanceInObstacle = 0.5f;
    /// That a glaive is thrown at a racer in line.
    float thrownWeaponChance = 0.5f;
    /// The hits a bot lands in one race; 0 for no limit.
    int maxHits = 0;
};

} // namespace Trevalon
