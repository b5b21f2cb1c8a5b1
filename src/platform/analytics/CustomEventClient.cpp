/*
 * Writes the user id and named events to one record, and faults from the log to a separate one.
 */
#include "platform/analytics/CustomEventClient.h"

#include "engine/app/Log.h"
#include "platform/analytics/AnalyticsRecord.h"

#include <nlohmann/json.hpp>

namespace platform {

// The id gets a line of its own and CustomEvent does not repeat it, so only the order of lines
// ties events to a user.
void CustomEventClient::SetUserID(const std::string& id) { AnalyticsRecord::Append(kRecord, {{"user", id}}); }

void CustomEventClient::CustomEvent(const std::string& name, const nlohmann::ordered_json& parameters) {
    AnalyticsRecord::Append(kRecord, {{"event", name}, {"parameters", parameters}});
}

void CustomEventClient::EnableCrashReports() {
    static bool isEnabled = false;
    // A second listener would record each fault twice.
    if (std::exchange(isEnabled, true)) return;
    engine::Log::AddListener([](engine::Log::Level level, std::string_view text) {
        if (level == engine::Log::Level::Fault) AnalyticsRecord::Append("crashes", {{"fault", text}});
    });
}

} // namespace platform
