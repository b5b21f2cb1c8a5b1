/*
 * Registers the bot difficulties and the preset's fields with reflection under their text names.
 */
#include "game/characters/BotDifficulty.h"

#include "engine/reflect/Reflect.h"

namespace Trevalon {

REFLECT_ENUM(BotDifficulty, {"EASY", BotDifficulty::EASY}, {"MEDIUM", BotDifficulty::MEDIUM},
             {"HARD", BotDifficulty::HARD});

// A field added to the struct has to be listed here as well to be registered.
REFLECT(BotDifficultyPreset)
    .Field("difficulty", &BotDifficultyPreset::difficulty)
    .Field("waitStuckTime", &BotDifficultyPreset::waitStuckTime)
    .Field("jumpChance", &BotDifficultyPreset::jumpChance)
    .Field("mountChance", &BotDifficultyPreset::mountChance)
    .Field("singleJumpChanceInObstacle", &BotDifficultyPreset::singleJumpChanceInObstacle)
    .Field("thrownWeaponChance", &BotDifficultyPreset::thrownWeaponChance)
    .Field("maxHits", &BotDifficultyPreset::maxHits);

} // namespace Trevalon
