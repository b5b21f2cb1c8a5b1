#include "server/api/HttpLimits.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>

namespace server {

HttpLimits HttpLimits::Load(const std::filesystem::path& contentFolder) {
    const auto file = contentFolder / "Settings.json";
    try {
        const auto json = nlohmann::json::parse(std::ifstream(file)).value("httpLimits", nlohmann::json::object());
        const HttpLimits defaults;
        return {
            .connections = json.value("connections", defaults.connections),
            .connectionsPerAddress = json.value("connectionsPerAddress", defaults.connectionsPerAddress),
            .requestSeconds = json.value("requestSeconds", defaults.requestSeconds),
            .replySeconds = json.value("replySeconds", defaults.replySeconds),
            .headerLines = json.value("headerLines", defaults.headerLines),
            .headerBytes = json.value("headerBytes", defaults.headerBytes),
            .pathBytes = json.value("pathBytes", defaults.pathBytes),
            .bodyBytes = json.value("bodyBytes", defaults.bodyBytes),
            .bufferedBytes = json.value("bufferedBytes", defaults.bufferedBytes),
        };
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(fmt::format("Cannot read the HTTP limits of {}: {}", file.string(), error.what()));
    }
}

} // namespace server
