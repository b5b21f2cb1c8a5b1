#include "game/characters/BotDifficulty.h"

#include "engine/reflect/Reflect.h"

namespace Trevalon {

REFLECT_ENUM(BotDifficulty, {"EASY", BotDifficulty::EASY}, {"MEDIUM", BotDifficulty::MEDIUM},
             {"HARD", BotDifficulty::HARD});

REFLECT(BotDifficultyPreset)
    .Field("difficulty", &BotDifficultyPreset::difficulty)
    .Field("singleJumpChanceInObstacle", &BotDifficultyPreset::singleJumpChanceInObstacle)
    .Field("thrownWeaponChance", &BotDifficultyPreset::thrownWeaponChance);

} // namespace Trevalon
