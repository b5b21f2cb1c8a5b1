/*
 * Builds the relay's limits by starting from the defaults in RelayLimits and letting the "relay"
 * section replace them within the bounds given beside each key. Durations kept in milliseconds go
 * through the local Read, while the other figures go straight to the section.
 */
#include "server/relay/RelayLimits.h"

#include <fmt/format.h>

#include "server/SettingsSection.h"

namespace server {
namespace {

/// Beyond these a figure is surely a typo, and some would overflow a count or a clock.
constexpr int kMostCount = 1'000'000;
constexpr double kLeastSeconds = 0.01;
constexpr double kMostSeconds = 24 * 60 * 60;
constexpr size_t kMostBytes = size_t{1} << 40;
/// Enough to hold what the host takes in for one message of the largest size, with its pieces.
constexpr size_t kLeastHeldBytes = 2 * protocol::room::kMaxPacketBytes;

void Read(const SettingsSection& section, const char* key, std::chrono::milliseconds& value) {
    double seconds = std::chrono::duration<double>(value).count();
    section.Read(key, seconds, kLeastSeconds, kMostSeconds);
    // The fraction of a millisecond is cut off, so 1.2345 s becomes 1234 ms. The least figure,
    // 0.01 s, still gives 10 ms.
    value = std::chrono::milliseconds(static_cast<long>(seconds * 1000));
}

} // namespace

RelayLimits RelayLimits::Load(const std::filesystem::path& contentFolder) {
    const SettingsSection section(contentFolder, "relay");
    RelayLimits limits;
    auto& socket = limits.socket;
    section.Read("handshakesPerAddress", socket.handshakesPerAddress, 1, kMostCount);
    section.Read("handshakesPerHost", socket.handshakesPerHost, 1, kMostCount);
    Read(section, "handshakeSeconds", socket.handshakeTime);
    section.Read("streamQueueBytes", socket.streamQueueBytes, 1, kMostBytes);
    section.Read("queueBytes", socket.queueBytes, protocol::room::kMaxPacketBytes, kMostBytes);
    section.Read("heldBytesPerPeer", socket.heldBytesPerPeer, kLeastHeldBytes, kMostBytes);
    section.Read("heldBytes", socket.heldBytes, kLeastHeldBytes, kMostBytes);
    Read(section, "silenceSeconds", socket.silenceTime);
    // Zero is allowed: Room::MayTakeOver then counts the master as silent as soon as the clock has
    // moved past its last message.
    section.Read("masterSilenceSeconds", limits.masterSilenceSeconds, 0, kMostSeconds);
    section.Read("racerSilenceSeconds", limits.racerSilenceSeconds, 0, kMostSeconds);
    section.Read("placesPerHost", limits.placesPerHost, 1, kMostCount);
    section.Read("lobbySeconds", limits.lobbySeconds, 1, kMostSeconds);
    section.Read("callBytesPerSecond", limits.callBytesPerSecond, protocol::room::kMaxPacketBytes, kMostBytes);
    // Room's Budget::Spend never lets a balance rise above the burst, so a message that costs more
    // than this would be turned down however long its sender waited.
    section.Read("callBurstBytes", limits.callBurstBytes, protocol::room::kMaxPacketBytes, kMostBytes);
    section.Read("streamBytesPerSecond", limits.streamBytesPerSecond, protocol::room::kMaxPacketBytes, kMostBytes);
    section.Read("streamBurstBytes", limits.streamBurstBytes, protocol::room::kMaxPacketBytes, kMostBytes);
    return limits;
}

} // namespace server
