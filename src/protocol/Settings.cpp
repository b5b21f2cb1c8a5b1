#include "protocol/Settings.h"

#include <fmt/format.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

namespace protocol {
namespace {

using Json = nlohmann::json;

/// Beyond this a count is surely a typo.
constexpr int kMostOfACount = 1'000'000;
/// So that a poll's reply, of messages each at most some 9 KB as JSON, stays well within what a game takes.
constexpr int kMostMessagesPerReply = 1'000;

/// A limit below one would shut chat off, which is never what a host means, and one that is no whole number or too
/// large for a count must refuse the start rather than wrap.
void ReadLimit(const Json& section, const char* name, int& limit, int most = kMostOfACount) {
    const auto found = section.find(name);
    if (found == section.end()) return;
    const bool isWhole =
        found->is_number_integer() || (found->is_number_float() && std::isfinite(found->get<double>()) &&
                                       found->get<double>() == std::floor(found->get<double>()));
    if (!isWhole || found->get<double>() < 1 || found->get<double>() > most)
        throw std::runtime_error(
            fmt::format("chat.{} must be a whole number from 1 to {}, not {}", name, most, found->dump()));
    limit = static_cast<int>(found->get<double>());
}

Settings::ChatLimits ReadChatLimits(const Json& json) {
    Settings::ChatLimits limits;
    const Json section = json.value("chat", Json::object());
    if (!section.is_object()) throw std::runtime_error("chat must be an object");
    ReadLimit(section, "unreadPerSender", limits.unreadPerSender);
    ReadLimit(section, "oldestPerSender", limits.oldestPerSender, kMostMessagesPerReply);
    ReadLimit(section, "messagesPerReply", limits.messagesPerReply, kMostMessagesPerReply);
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
