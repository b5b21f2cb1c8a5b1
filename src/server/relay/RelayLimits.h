#pragma once

#include <filesystem>

#include "protocol/RoomSocket.h"

namespace server {

/// What the relay puts up with from those who reach its port: the "relay" part of data/Settings.json.
/// Each figure has a default that suits the game, used when the file leaves it out.
struct RelayLimits {
    protocol::room::SocketLimits socket{.handshakesPerAddress = 2,
                                        .handshakesPerHost = 32,
                                        .handshakeTime = std::chrono::seconds(5),
                                        .streamQueueBytes = 64 * 1024,
                                        .queueBytes = 1024 * 1024,
                                        .largestPacketBytes = protocol::room::kMaxPacketBytes,
                                        .heldBytesPerPeer = 1024 * 1024,
                                        .heldBytes = 256 * 1024 * 1024,
                                        .silenceTime = std::chrono::seconds(15)};
    /// A member may claim the master role once the master has been silent this long. The game's clients wait at
    /// least 2 s before they elect another; a little less here leaves room for their clocks to differ from this one.
    double masterSilenceSeconds = 1.5;
    /// A lower-numbered member silent this long does not stand in the way of a claim. The master drops a racer
    /// silent for 12 s from every client's list, so the game's election no longer counts it.
    double racerSilenceSeconds = 10;
    /// Players admitted from one host, whatever its ports: a household's few games behind one router.
    int placesPerHost = 8;
    /// A room still open this long after it was made has had its chance to race, and is offered to nobody else. The
    /// game's master closes its room within about 20 s, and a game leaves a room that has not started within 60 s.
    double lobbySeconds = 50;
    /// Bytes of calls that each member may send to its room a second, and all at once. Calls beyond are dropped for
    /// that member alone, so that its share of each other member's queue stays small.
    size_t callBytesPerSecond = 64 * 1024;
    size_t callBurstBytes = 256 * 1024;
    /// Bytes of streams that each member may send to its room a second, and all at once, apart from its calls: a racer
    /// streams 10 a second of some 90 bytes as counted here, and a master as many again for each of its bots. Streams
    /// beyond are dropped for that member alone.
    size_t streamBytesPerSecond = 32 * 1024;
    size_t streamBurstBytes = 64 * 1024;

    /// Throws std::runtime_error, naming the figure, when Settings.json cannot be read or a figure is of the wrong
    /// kind or out of range.
    static RelayLimits Load(const std::filesystem::path& contentFolder);
};

} // namespace server
