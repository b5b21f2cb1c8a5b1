/*
 * Builds event ids from parts joined by colons and hands them to the client's static functions.
 * The constructor puts the client on a scene object, to which the other methods need no reference.
 * Level and league gains send a progression event besides the design event, while Resource sends a
 * resource event alone.
 */
#include "game/ads_analytics/services/GA_AnalyticsService.h"

#include "engine/scene/Scene.h"
#include "platform/analytics/DesignEventClient.h"

namespace Trevalon {

using Client = platform::DesignEventClient;

GA_AnalyticsService::GA_AnalyticsService() {
    constexpr auto kObjectName = "GameAnalytics";
    // The object's name is what tells a later service that the client exists, so Find and Create
    // must use the same one.
    if (engine::Scene::Find(kObjectName)) return;
    const auto object = engine::SceneObject::Create(kObjectName);
    object->AddComponent<Client>();
    object->AddComponent<platform::SpecialEventReporter>();
}

void GA_AnalyticsService::Registered() { Action("Registered"); }

void GA_AnalyticsService::LevelUp(int level) {
    // Level 7 gives "Game:Action:LevelUp:Level7" with the value 7, then completes "level7" under
    // "levels".
    Client::DesignEvent("Game:Action:LevelUp:Level" + std::to_string(level), level);
    Client::ProgressionEvent(Client::Progression::Complete, "levels", "level" + std::to_string(level));
}

void GA_AnalyticsService::LeagueUp(int league) {
    Client::DesignEvent("Game:Action:LeageUp:League" + std::to_string(league), league);
    Client::ProgressionEvent(Client::Progression::Complete, "leagues", "league" + std::to_string(league));
}

void GA_AnalyticsService::View(const std::string& viewName) { Client::DesignEvent("Game:View:" + viewName); }

void GA_AnalyticsService::Action(const std::string& action) { Client::DesignEvent("Game:Action:" + action); }

void GA_AnalyticsService::Action(const std::string& category, const std::string& action) {
    Client::DesignEvent("Game:" + category + ":" + action);
}

void GA_AnalyticsService::Stats(const std::string& key, int value) { Client::DesignEvent("Game:Stats:" + key, value); }

void GA_AnalyticsService::Stats(const std::string& key, float value) {
    Client::DesignEvent("Game:Stats:" + key, value);
}

void GA_AnalyticsService::RaceEvent(const std::string& key, const std::string& action) {
    // The action comes before the key in the id: key "boost" and action "used" give
    // "Race:used:boost".
    Client::DesignEvent("Race:" + action + ":" + key, 1);
}

void GA_AnalyticsService::Resource(const std::string& flowType, const std::string& itemType, const std::string& itemID,
                                   int amount, const std::string& resourceCurrency) {
    // Only the exact text "sink" counts as a sink; anything else, even "Sink", is sent as a
    // source.
    const auto flow = flowType == "sink" ? Client::Flow::Sink : Client::Flow::Source;
    Client::ResourceEvent(flow, resourceCurrency, amount, itemType, itemID);
}

} // namespace Trevalon
