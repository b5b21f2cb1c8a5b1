/*
 * Appends each report as one line to the file of its service, after moving a full file aside.
 */
#include "platform/analytics/AnalyticsRecord.h"

#include "engine/app/Files.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace platform {

std::filesystem::path AnalyticsRecord::File(std::string_view service) {
    return engine::Files::DataFolder() / "analytics" / (std::string(service) + ".jsonl");
}

void AnalyticsRecord::Append(std::string_view service, const nlohmann::ordered_json& report) {
    const std::filesystem::path file = File(service);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) {
        std::filesystem::create_directories(file.parent_path(), error);
    } else if (size >= kFullBytes) {
        std::filesystem::rename(file, file.string() + ".old", error);
        // If the full file cannot be moved, the report is dropped so that the file stops growing.
        if (error) return;
    }
    // Invalid UTF-8 is replaced, because dump would otherwise throw.
    std::ofstream(file, std::ios::app) << report.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

} // namespace platform
