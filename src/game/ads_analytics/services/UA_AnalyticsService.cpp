/*
 * Sends custom events that each carry a JSON object with a single parameter, which Send builds.
 * The service holds no state and sets nothing up; it only calls the client's static functions.
 */
#include "game/ads_analytics/services/UA_AnalyticsService.h"

#include "platform/analytics/CustomEventClient.h"

#include <nlohmann/json.hpp>

namespace Trevalon {

namespace {

void Send(const std::string& name, const std::string& parameter, const nlohmann::ordered_json& value) {
    platform::CustomEventClient::CustomEvent(name, nlohmann::ordered_json::object({{parameter, value}}));
}

} // namespace

void UA_AnalyticsService::SetUserID(const std::string& id) { platform::CustomEventClient::SetUserID(id); }

void UA_AnalyticsService::Registered() { Action("Registered"); }

void UA_AnalyticsService::LevelUp(int level) { Send("LevelId", "levelid", level); }

void UA_AnalyticsService::LeagueUp(int league) {
    // League 3 sends two events: "League" with the text "League3", and "LeagueId" with the number
    // 3.
    Send("League", "league", "League" + std::to_string(league));
    Send("LeagueId", "leagueid", league);
}

void UA_AnalyticsService::View(const std::string& viewName) { Send("Action", "view", viewName); }

void UA_AnalyticsService::Action(const std::string& action) { Send("Action", "action", action); }

// Joined without a separator: "Shop" and "Open" become "ShopOpen".
void UA_AnalyticsService::Action(const std::string& category, const std::string& action) { Action(category + action); }

void UA_AnalyticsService::Stats(const std::string&, int value) { Send("Stats", "key", value); }

void UA_AnalyticsService::Stats(const std::string&, float value) { Send("Stats", "key", value); }

void UA_AnalyticsService::RaceEvent(const std::string& key, const std::string& action) {
    // The key becomes the parameter's name: key "boost" and action "used" send "RaceEvent_used"
    // with {"boost": 1}.
    Send("RaceEvent_" + action, key, 1);
}

} // namespace Trevalon
