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
                                        .queueBytes = 1024 * 1024};
    /// A member may claim the master role once the master has been silent this long. The game's clients wait at
    /// least 2 s before they elect another; a little less here leaves room for their clocks to differ from this one.
    double masterSilenceSeconds = 1.5;
    /// A lower-numbered member silent this long does not stand in the way of a claim. The master drops a racer
    /// silent for 12 s from every client's list, so the game's election no longer counts it.
    double racerSilenceSeconds = 10;

    /// Throws std::runtime_error when Settings.json cannot be read or a figure is of the wrong kind.
    static RelayLimits Load(const std::filesystem::path& contentFolder);
};

} // namespace server
