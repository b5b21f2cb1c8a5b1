#include "protocol/Settings.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>

namespace protocol {

Settings Settings::Load(const std::filesystem::path& contentFolder) {
    const auto file = contentFolder / "Settings.json";
    try {
        const auto json = nlohmann::json::parse(std::ifstream(file));
        Settings settings;
        json.at("scrambleTable").get_to(settings.scrambleTable);
        json.at("endpoints").get_to(settings.endpoints);
        json.at("links").get_to(settings.links);
        json.at("keys").get_to(settings.keys);
        return settings;
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(fmt::format("Cannot read {}: {}", file.string(), error.what()));
    }
}

} // namespace protocol
