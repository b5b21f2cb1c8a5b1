/*
 * Sends its reports to the one AudienceClient, which the constructor creates if there is none yet.
 * Apart from sessions, user ids and screens, every report goes through SendAction as an event of
 * the category "Action". The methods call through Instance() without a test, so the client has to
 * exist before the first of them runs.
 */
#include "game/ads_analytics/services/Google_AnalyticsService.h"

#include "game/core/DeploymentSettings.h"
#include "game/shell/VersionManager.h"
#include "platform/analytics/AudienceClient.h"

namespace Trevalon {

using platform::AudienceClient;

namespace {

void SendAction(const std::string& action, const std::string& label, int value = 0) {
    AudienceClient::Instance()->Event("Action", action, label, value);
}

} // namespace

Google_AnalyticsService::Google_AnalyticsService() {
    if (AudienceClient::Instance()) return;
    const auto object = engine::SceneObject::Create("GoogleAnalytics");
    // The client gets its settings while its object is inactive, so it is first active with all of
    // them in place.
    object->SetActive(false);
    object->AddComponent<AudienceClient>()->settings = {
        .productName = "Trevalon",
        .trackingID = DeploymentSettings().keys.at("googleAnalyticsProperty"),
        .bundleIdentifier = "com.game.trevalon",
        .bundleVersion = VersionManager::GetLocalManifest().version(),
        .reportUncaughtExceptions = true,
        .sendLaunchEvent = true,
        .logLevel = AudienceClient::LogLevel::Warning,
        .sessionTimeoutSeconds = 1800,
    };
    object->SetActive(true);
}

void Google_AnalyticsService::StartSession() { AudienceClient::Instance()->StartSession(); }

void Google_AnalyticsService::SetUserID(const std::string& id) { AudienceClient::Instance()->SetUserIDOverride(id); }

void Google_AnalyticsService::Registered() { SendAction("Register", "Anonymous"); }

// Level 7 becomes the action "LevelId" with the label "Reached Level" and the value 7.
void Google_AnalyticsService::LevelUp(int level) { SendAction("LevelId", "Reached Level", level); }

void Google_AnalyticsService::LeagueUp(int league) { SendAction("LeagueId", "Reached League", league); }

void Google_AnalyticsService::View(const std::string& viewName) { AudienceClient::Instance()->ScreenView(viewName); }

void Google_AnalyticsService::Action(const std::string& action) { SendAction(action, action); }

// The category is dropped: "Shop" and "Open" send the same event as "Open" alone.
void Google_AnalyticsService::Action(const std::string&, const std::string& action) { Action(action); }

} // namespace Trevalon
