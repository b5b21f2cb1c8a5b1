#pragma once

namespace Trevalon {

enum class BotDifficulty { EASY, MEDIUM, HARD };

/// How the bots of one difficulty play; a row of the game balance. Chances run from 0 to 1.
struct BotDifficultyPreset {
    BotDifficulty difficulty = BotDifficulty::EASY;
    /// That an obstacle is met with one jump instead of two.
    float singleJumpChanceInObstacle = 0.5f;
    /// That a glaive is thrown at a racer in line.
    float thrownWeaponChance = 0.5f;
};

} // namespace Trevalon
