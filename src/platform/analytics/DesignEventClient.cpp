/*
 * Turns each kind of play event into one JSON object and appends it to a shared record. The event
 * calls are static and need no component, whereas SpecialEventReporter has to be one to be told of
 * pauses.
 */
#include "platform/analytics/DesignEventClient.h"

#include "engine/reflect/Reflect.h"
#include "platform/analytics/AnalyticsRecord.h"

#include <nlohmann/json.hpp>

namespace platform {

REFLECT(DesignEventClient, engine::Component);
REFLECT(SpecialEventReporter, engine::Component);

void DesignEventClient::DesignEvent(const std::string& id, std::optional<Amount> value) {
    nlohmann::ordered_json report{{"design", id}};
    // Without a value the key is left out. The visit keeps the type, so an int 3 is written as 3
    // and not as 3.0.
    if (value) std::visit([&](auto number) { report["value"] = number; }, *value);
    AnalyticsRecord::Append(kRecord, report);
}

void DesignEventClient::ErrorEvent(const std::string& severity, const std::string& message) {
    AnalyticsRecord::Append(kRecord, {{"error", severity}, {"message", message}});
}

void DesignEventClient::ProgressionEvent(Progression status, const std::string& firstLevel,
                                         const std::string& secondLevel) {
    // The status is written as its number, Complete as 2, so reordering the enum would change what
    // earlier records mean.
    AnalyticsRecord::Append(kRecord, {{"progression", status}, {"first", firstLevel}, {"second", secondLevel}});
}

void DesignEventClient::ResourceEvent(Flow flow, const std::string& currency, int amount, const std::string& itemType,
                                      const std::string& itemID) {
    AnalyticsRecord::Append(
        kRecord,
        {{"resource", flow}, {"currency", currency}, {"amount", amount}, {"itemType", itemType}, {"itemID", itemID}});
}

void SpecialEventReporter::OnApplicationPause(bool paused) {
    AnalyticsRecord::Append(DesignEventClient::kRecord, {{"session", paused ? "pause" : "resume"}});
}

} // namespace platform
