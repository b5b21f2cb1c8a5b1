/*
 * Turns a racer's data into a bare list of values and back, with one field list driving both
 * directions so that their orders can't drift apart.
 */
#include "game/race/network/NetworkPlayerData.h"

#include <algorithm>
#include <tuple>

namespace Trevalon {
namespace {

/// The fields in their order on the wire.
auto Fields(auto& data) {
    return std::tie(data.username, data.inventory, data.level, data.league_id, data.pet_id, data.bot, data.kills,
                    data.death_by_weapon, data.games_played, data.place_finished_1, data.place_finished_2,
                    data.place_finished_3, data.place_finished_4);
}

} // namespace

std::vector<Value> NetworkPlayerData::Serialize() const {
    return std::apply([](const auto&... field) { return std::vector<Value>{Value(field)...}; }, Fields(*this));
}

std::optional<NetworkPlayerData> NetworkPlayerData::Deserialize(const std::vector<Value>& data) {
    NetworkPlayerData record;
    // A default record supplies the expected kinds, so a list of another length, or with text
    // where a number belongs, is turned away before any field is read.
    if (!std::ranges::equal(data, record.Serialize(), {}, &Value::GetKind, &Value::GetKind)) return std::nullopt;
    auto next = data.begin();
    std::apply([&]<class... Field>(Field&... field) { ((field = (next++)->As<Field>()), ...); }, Fields(record));
    return record;
}

} // namespace Trevalon
