#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/economy/GameBalanceData.h"

namespace Trevalon {

class Reward;

/// The numbers of progression, and the race's draws that designers tune. Places are 0-based: 0 is the winner.
/// League ids out of range count as the nearest league. Queries that need the data throw before `Init`, but for the
/// three that say otherwise.
class GameBalance {
public:
    static inline std::shared_ptr<GameBalanceData> data;

    static void Init(std::shared_ptr<GameBalanceData> initData) { data = std::move(initData); }
    /// Installs data/Data/GameBalance.lua.
    static void Init();

    /// What this level alone costs.
    static int GetXPForLevel(int level);
    /// The total at which the level is completed. It stops at the largest int.
    static int GetXPForLevelAdditive(int level);
    /// The lowest level whose total reaches `xp`, so exactly 85 XP still gives level 1.
    static int GetLevelByXP(int xp, int defaultLevel);
    static int XPForRacePlace(int place);

    static const std::vector<float>& GetLPPolynomialCoef();
    /// The league points that this league alone spans.
    static int GetLPForLeagueID(int league_id);
    /// For trying out other coefficients; knows no top league.
    static int GetLPForLeagueID(int league_id, float A, float B, float C);
    /// The total at which the league is left upwards; 0 for a negative id.
    static int GetLPForLeagueIDAdditive(int league_id);
    static int GetLeagueIDByLP(int lp, int defaultLeague);
    /// By the definitions' own thresholds instead of the curve.
    static int GetLeagueIdFromPoints(int league_points);
    static int GetLeagePointsForRacePlace(int place);
    /// Null for a place that pays nothing.
    static std::shared_ptr<Reward> GetRewardForStanding(int place);

    /// -1 for an id out of range.
    static int GetLeagueDivision(int league_id);
    static int GetLeagueMasterId(int league_id);
    static int GetLeagueLastMasterId();
    /// The term, not the text.
    static std::string GetLeagueMasterNameById(int league_id);
    /// "Silver" or "Silver II".
    static std::string GetLeagueNameById(int league_id, bool includeDivision);

    /// Raises the player's level as far as the XP reach, and tells whether it rose.
    static bool UserLevelUpCheck();
    /// Pays the player for an online race and saves. The caller sends the changed fields that come back.
    static nlohmann::ordered_json UpdatePostRaceStats(int finishPositionIndex);
    /// Lowers a level or a league that the player's totals do not cover, then saves and sends the change.
    static void ValidateProgressCurve();
    /// The same for the level alone, despite its name.
    static void ValidateLeagueID();

    /// A bot's hero and pet: the rare ones grow likelier with its level.
    static std::string GetRandomBotInventory(int level);
    static std::string GetRandomPet(int level);
    static float GetChanceForInventory(std::string_view inventory, int level);
    static float GetChanceForPet(std::string_view pet, int level);
    /// Null without such a preset, and before `Init`.
    static const BotDifficultyPreset* GetBotDiffPreset(BotDifficulty d);
    static BotDifficulty GetBotDifficultyFromKillDeathRatio(float average);

    /// The skill id that a weapon box gives.
    static std::string GetWeightedRandomWeapon();
    static std::string GetRandomWeapon();
    /// Seconds.
    static float GetObstacleRespawnTime();
    static LevelTheme GetRandomTheme();

    /// PROGRESS_START before `Init`.
    static ProgressCheckpoint GetProgressByLevel(int level);
    /// What exactly this level unlocks. Null when nothing, and before `Init`.
    static const ProgressCheckpointsData* GetProgressDataByLevel(int level);
};

} // namespace Trevalon
