#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace platform {

/// Where the reports for an analytics service go on a desktop: a file in the player's folder, one JSON object to a
/// line. Nothing leaves the machine.
class AnalyticsRecord {
public:
    /// A full file replaces the one before it, so a service never takes much more than twice this.
    static constexpr std::uintmax_t kFullBytes = 128 * 1024;

    static std::filesystem::path File(std::string_view service);
    /// A report that cannot be written is dropped.
    static void Append(std::string_view service, const nlohmann::ordered_json& report);
};

} // namespace platform
