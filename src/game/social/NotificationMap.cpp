/*
 * Turns a progress event into a translated text: GetItem draws one wording listed under the id and
 * translates it, and the callers fill in the league's name or the level.
 */
#include "game/social/NotificationMap.h"

#include "engine/app/Random.h"
#include "engine/reflect/Value.h"
#include "game/core/Helpers.h"
#include "game/core/localization/L.h"

namespace Trevalon {

// Each id needs at least one wording for GetItem to draw from.
const std::map<std::string, std::vector<std::string>> NotificationMap::map = {
    {"close_to_new_level", {"new_level_notification_1", "new_level_notification_2", "new_level_notification_3"}},
    {"league_promotion", {"league_promotion_1", "league_promotion_2"}},
    {"level_up", {"level_up_1", "level_up_2"}},
};

std::string NotificationMap::GetItem(const std::string& id) {
    const auto terms = map.find(id);
    // NotificationPopup takes an empty text to mean that there is no toast.
    return terms == map.end() ? "" : L::T(Random::Pick(terms->second));
}

std::string NotificationMap::LEAGUE_PROMOTION(const std::string& leagueName) {
    return Helpers::Format(GetItem("league_promotion"), {leagueName});
}

std::string NotificationMap::LEVEL_UP(const std::string& level) { return Helpers::Format(GetItem("level_up"), {level}); }

} // namespace Trevalon
