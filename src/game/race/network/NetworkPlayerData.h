#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/Value.h"
#include "game/core/Prelude.h"

namespace Trevalon {

/// Who a racer is: the creation data of its networked object. The fields travel in this order, without names.
struct NetworkPlayerData {
    std::string username;
    /// The hero's id.
    std::string inventory;
    int level = 0;
    int league_id = 0;
    std::string pet_id;
    bool bot = false;
    int kills = 0;
    int death_by_weapon = 0;
    int games_played = 0;
    int place_finished_1 = 0;
    int place_finished_2 = 0;
    int place_finished_3 = 0;
    int place_finished_4 = 0;

    std::vector<Value> Serialize() const;
    /// Nothing when the number of values or the kind of one is wrong.
    static std::optional<NetworkPlayerData> Deserialize(const std::vector<Value>& data);

    bool operator==(const NetworkPlayerData&) const = default;
};

} // namespace Trevalon
