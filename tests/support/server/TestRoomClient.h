#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/room/RoomConnection.h"

namespace support {

inline double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// A client of the relay without a scene, which writes down what it is told.
struct TestRoomClient : platform::RoomConnection::Listener {
    platform::RoomConnection connection{*this, SteadySeconds};
    std::vector<std::string> heard;

    void Connect(int port, std::string name = "", std::string gameVersion = "1") {
        connection.Connect("127.0.0.1", port, {.gameVersion = std::move(gameVersion), .playerName = std::move(name)});
    }
    bool Heard(std::string_view line) const { return std::ranges::count(heard, line) > 0; }

    void OnConnected() override { heard.push_back("connected"); }
    void OnUserLimitReached() override { heard.push_back("limit"); }
    void OnHostLimitReached() override { heard.push_back("host limit"); }
    void OnDisconnected() override { heard.push_back("disconnected"); }
    void OnEntered() override { Note("entered as {}", connection.LocalActor()); }
    void OnEnterFailed(const protocol::room::EnterFailed& failure) override { Note("failed {}", failure.code); }
    void OnPlayerEntered(const platform::RoomPlayer& player) override { Note("{} came", player.name); }
    void OnPlayerLeft(const platform::RoomPlayer& player) override { Note("{} left", player.name); }
    void OnMasterSwitched(const platform::RoomPlayer& player) override { Note("{} is master", player.name); }
    void OnProperties(const protocol::room::PackedProperties& changes) override {
        for (const auto& [key, value] : changes) Note("{}={}", key, value);
    }
    void OnSpawn(const protocol::room::Spawn& spawn) override { Note("spawn {}", spawn.viewId); }
    void OnDespawn(int viewId) override { Note("despawn {}", viewId); }
    void OnCall(const protocol::room::Call& call) override { Note("call {} from {}", call.payload, call.sender); }
    void OnStream(const protocol::room::Stream& stream) override { Note("stream {} from {}", stream.viewId, stream.sender); }

private:
    template <class... Values>
    void Note(fmt::format_string<const Values&...> format, const Values&... values) {
        heard.push_back(fmt::format(format, values...));
    }
};

/// Polls all of the clients until `isDone`. False when that takes unreasonably long.
template <class Clients>
bool PollUntil(Clients& clients, const std::function<bool()>& isDone) {
    for (const double giveUpAt = SteadySeconds() + 40; SteadySeconds() < giveUpAt;) {
        for (auto& client : clients) client.connection.Poll();
        if (isDone()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

} // namespace support
