#include "protocol/Settings.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>

namespace protocol {
namespace {

using Json = nlohmann::json;

/// A limit below one would shut chat off, which is never what a host means.
void ReadLimit(const Json& section, const char* name, int& limit) {
    limit = section.value(name, limit);
    if (limit < 1) throw std::runtime_error(fmt::format("\"{}\" must be at least 1", name));
}

Settings::ChatLimits ReadChatLimits(const Json& json) {
    Settings::ChatLimits limits;
    const Json section = json.value("chat", Json::object());
    ReadLimit(section, "unreadPerSender", limits.unreadPerSender);
    ReadLimit(section, "oldestPerSender", limits.oldestPerSender);
    ReadLimit(section, "messagesPerReply", limits.messagesPerReply);
    ReadLimit(section, "sendsPerMinute", limits.sendsPerMinute);
    return limits;
}

} // namespace

Settings Settings::Load(const std::filesystem::path& contentFolder) {
    const auto file = contentFolder / "Settings.json";
    try {
        const auto json = Json::parse(std::ifstream(file));
        Settings settings;
        json.at("scrambleTable").get_to(settings.scrambleTable);
        json.at("endpoints").get_to(settings.endpoints);
        json.at("links").get_to(settings.links);
        json.at("keys").get_to(settings.keys);
        settings.chat = ReadChatLimits(json);
        return settings;
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("Cannot read {}: {}", file.string(), error.what()));
    }
}

} // namespace protocol
