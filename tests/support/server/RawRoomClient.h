#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "protocol/RoomSocket.h"

namespace support {

/// Seconds from dialling until the relay welcomes the client, or nothing when that takes longer than `patience`.
inline std::optional<double> SecondsToBeWelcomed(int port, std::chrono::milliseconds patience) {
    const auto start = std::chrono::steady_clock::now();
    const auto socket = protocol::room::Socket::Dial("127.0.0.1", port);
    while (std::chrono::steady_clock::now() - start < patience) {
        const auto event = socket->Poll(std::chrono::milliseconds(5));
        if (!event) continue;
        if (event->kind == protocol::room::Socket::Event::Kind::Closed) return {};
        if (event->kind == protocol::room::Socket::Event::Kind::Opened) {
            socket->Send(event->peer, protocol::room::Hello{.gameVersion = "1", .playerName = "honest"});
            socket->Flush();
        } else if (std::holds_alternative<protocol::room::Welcome>(protocol::room::Decode(event->packet))) {
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
    }
    return {};
}

/// A client of the relay that says and reads only what it is told to, so that the relay hears nothing else from it.
struct RawRoomClient {
    std::unique_ptr<protocol::room::Socket> socket;
    protocol::room::Socket::Peer relay = nullptr;
    bool closed = false;
    int actor = 0;
    int master = 0;
    protocol::room::RoomState room;
    /// Each change of properties that arrived, as it came.
    std::vector<protocol::room::PackedProperties> changes;
    int calls = 0;
    int streams = 0;
    /// By sender.
    std::map<int, int> streamsFrom;
    int refusals = 0;
    std::vector<int> despawned;
    bool synced = false;

    explicit RawRoomClient(int port) : socket(protocol::room::Socket::Dial("127.0.0.1", port)) {}

    /// Takes in all that has arrived.
    void Read(std::chrono::milliseconds wait = {}) {
        while (const auto event = socket->Poll(std::exchange(wait, {}))) {
            if (event->kind == protocol::room::Socket::Event::Kind::Closed) closed = true;
            if (event->kind == protocol::room::Socket::Event::Kind::Opened) relay = event->peer;
            if (event->kind == protocol::room::Socket::Event::Kind::Received)
                std::visit([this](const auto& body) { Take(body); }, protocol::room::Decode(event->packet));
        }
    }

    void Send(const protocol::room::Message& message) {
        socket->Send(relay, message);
        socket->Flush();
    }

    /// Reads until `isDone`. False when that takes unreasonably long.
    bool Await(const std::function<bool()>& isDone) {
        for (const auto giveUpAt = std::chrono::steady_clock::now() + std::chrono::seconds(10);
             std::chrono::steady_clock::now() < giveUpAt;) {
            Read(std::chrono::milliseconds(1));
            if (isDone()) return true;
        }
        return false;
    }

    /// False when the room was not entered in good time.
    bool Enter(const std::string& name, const std::string& roomName) {
        if (!Await([&] { return relay || closed; })) return false;
        Send(protocol::room::Hello{.gameVersion = "1", .playerName = name});
        Send(protocol::room::EnterRoom{protocol::room::EnterMode::JoinOrCreate,
                                       {.name = roomName, .maxPlayers = 4, .properties = {{"seed", "7"}}}});
        return Await([&] { return actor != 0; });
    }

    /// Until the relay has answered all that this client has sent. A probe travels in order, so its return shows it.
    bool Sync() {
        synced = false;
        Send(protocol::room::ClockProbe{kSyncMark});
        return Await([&] { return synced; });
    }

private:
    static constexpr double kSyncMark = -1;

    void Take(const protocol::room::Entered& entered) {
        room = entered.room;
        actor = entered.localActor;
        master = entered.masterActor;
    }
    void Take(const protocol::room::SetMaster& change) { master = change.actor; }
    void Take(const protocol::room::PlayerLeft& departure) { master = departure.masterActor; }
    void Take(const protocol::room::SetAccess& access) {
        room.open = access.open;
        room.visible = access.visible;
    }
    void Take(const protocol::room::SetProperties& change) {
        for (const auto& [key, value] : change.properties) room.properties[key] = value;
        changes.push_back(change.properties);
    }
    void Take(const protocol::room::ClockProbe& probe) { synced = synced || probe.clientTime == kSyncMark; }
    void Take(const protocol::room::Call&) { ++calls; }
    void Take(const protocol::room::Stream& stream) {
        ++streams;
        ++streamsFrom[stream.sender];
    }
    void Take(const protocol::room::Refused&) { ++refusals; }
    void Take(const protocol::room::Despawn& despawn) { despawned.push_back(despawn.viewId); }
    void Take(const auto&) {}
};

} // namespace support
