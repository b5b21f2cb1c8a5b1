#pragma once

#include <nlohmann/json_fwd.hpp>

#include <array>

namespace Trevalon {

struct NetworkPlayerData;

/// A player's race statistics: part of the player record and, in part, of what every racer brings into a room.
struct UserGameEventAnalytics {
    static inline bool IsInitialized = false;

    int kills = 0;
    int deaths = 0;
    int death_by_obstacle = 0;
    int death_by_weapon = 0;
    int games_played = 0;
    /// The backend counts these two.
    int sessions = 0;
    int days_since_registration = 0;
    /// These five follow the events of a race by themselves, after `Init`.
    int pet_summons = 0;
    int pet_rides = 0;
    int cards_used = 0;
    int stars_collected = 0;
    int survived_attacks = 0;
    int place_finished_1 = 0;
    int place_finished_2 = 0;
    int place_finished_3 = 0;
    int place_finished_4 = 0;

    static void Init();

    /// 0 is first place; nothing is counted beyond fourth.
    void IncrementPlaceIDFromFinishPos(int place_id);
    float KillDeathRatio() const;
    /// Percentages from first place to fourth. They add up to 100 unless all are 0.
    std::array<int, 4> FinishPlaceDistribution() const;

    UserGameEventAnalytics& FromNetworkData(const NetworkPlayerData& playerData);
    /// A counter that is missing or no number is 0.
    static UserGameEventAnalytics FromJSON(const nlohmann::ordered_json& json);
    /// The player's file and the backend get the keys in different orders.
    nlohmann::ordered_json ToFileJSON() const;
    nlohmann::ordered_json ToRequestJSON() const;
};

} // namespace Trevalon
