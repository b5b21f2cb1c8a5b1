#include "server/relay/RelayLimits.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>

namespace server {
namespace {

template <class Value>
void Read(const nlohmann::json& section, const char* key, Value& value) {
    if (section.contains(key)) section.at(key).get_to(value);
}

void Read(const nlohmann::json& section, const char* key, std::chrono::milliseconds& value) {
    double seconds = std::chrono::duration<double>(value).count();
    Read(section, key, seconds);
    value = std::chrono::milliseconds(static_cast<long>(seconds * 1000));
}

} // namespace

RelayLimits RelayLimits::Load(const std::filesystem::path& contentFolder) {
    const auto file = contentFolder / "Settings.json";
    RelayLimits limits;
    try {
        const auto section = nlohmann::json::parse(std::ifstream(file)).value("relay", nlohmann::json::object());
        Read(section, "handshakesPerAddress", limits.socket.handshakesPerAddress);
        Read(section, "handshakesPerHost", limits.socket.handshakesPerHost);
        Read(section, "handshakeSeconds", limits.socket.handshakeTime);
        Read(section, "streamQueueBytes", limits.socket.streamQueueBytes);
        Read(section, "queueBytes", limits.socket.queueBytes);
        Read(section, "masterSilenceSeconds", limits.masterSilenceSeconds);
        Read(section, "racerSilenceSeconds", limits.racerSilenceSeconds);
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(fmt::format("Cannot read the relay's limits in {}: {}", file.string(), error.what()));
    }
    return limits;
}

} // namespace server
