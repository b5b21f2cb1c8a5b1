/*
 * Writes launches, sessions, screens, events and logged faults to one record. The first component
 * enabled becomes the shared instance and, if its settings ask for it, records the launch and
 * listens for faults. Returning from a long enough pause starts a new session.
 */
#include "platform/analytics/AudienceClient.h"

#include "engine/app/Log.h"
#include "engine/app/Time.h"
#include "engine/reflect/Reflect.h"
#include "platform/analytics/AnalyticsRecord.h"

#include <nlohmann/json.hpp>

namespace platform {

REFLECT(AudienceClient, engine::Component);

void AudienceClient::OnEnable() {
    if (s_instance) return;
    s_instance = this;

    if (settings.sendLaunchEvent) {
        AnalyticsRecord::Append(kRecord, {{"launch", settings.productName},
                                          {"bundle", settings.bundleIdentifier},
                                          {"version", settings.bundleVersion}});
    }
    if (settings.reportUncaughtExceptions) {
        // The listener captures nothing, so it does not depend on how long this component lives.
        engine::Log::AddListener([](engine::Log::Level level, std::string_view text) {
            if (level == engine::Log::Level::Fault) AnalyticsRecord::Append(kRecord, {{"exception", text}});
        });
    }
}

void AudienceClient::OnApplicationPause(bool paused) {
    const double now = engine::Time::Realtime();
    if (paused) {
        m_pausedAt = now;
    } else if (now - m_pausedAt > settings.sessionTimeoutSeconds) {
        // With a timeout of 1800 seconds, a pause of exactly 1800 continues the session and one of
        // 1801 starts another.
        StartSession();
    }
}

void AudienceClient::StartSession() { AnalyticsRecord::Append(kRecord, {{"session", "start"}}); }

void AudienceClient::ScreenView(const std::string& screen) {
    // The user is an empty text until SetUserIDOverride has been given one.
    AnalyticsRecord::Append(kRecord, {{"screen", screen}, {"user", m_userID}});
}

void AudienceClient::Event(const std::string& category, const std::string& action, const std::string& label,
                           int value) {
    AnalyticsRecord::Append(
        kRecord, {{"category", category}, {"action", action}, {"label", label}, {"value", value}, {"user", m_userID}});
}

} // namespace platform
