#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace platform {

/// The client of the service that takes any named event with parameters, and reports of the game's faults.
class CustomEventClient {
public:
    static constexpr auto kRecord = "custom-events";

    static void SetUserID(const std::string& id);
    static void CustomEvent(const std::string& name, const nlohmann::ordered_json& parameters);
    /// From now on every fault in the log is recorded. Later calls do nothing.
    static void EnableCrashReports();
};

} // namespace platform
