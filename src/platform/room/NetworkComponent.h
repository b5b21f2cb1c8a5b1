#pragma once

#include <vector>

#include "platform/room/NetworkView.h"

namespace platform {

/// The values of one stream message. The components of an object share it, in their order.
class StateStream {
public:
    StateStream() = default;
    explicit StateStream(std::vector<engine::Value> values) : m_values(std::move(values)) {}

    void Write(engine::Value value) { m_values.push_back(std::move(value)); }
    /// Throws `ValueError` past the end.
    const engine::Value& Read();

    const std::vector<engine::Value>& Values() const { return m_values; }

private:
    std::vector<engine::Value> m_values;
    size_t m_read = 0;
};

/// The base of components that take remote calls, stream state or follow the connection.
///
/// A peer may call exactly those reflected methods whose last parameter is a `MessageInfo`, on any component of the
/// view's object:
///
///     void RaceSort(int order, const MessageInfo& info);
///     REFLECT(CharacterNetwork, CharacterBehaviour).Method("RaceSort", &CharacterNetwork::RaceSort);
///
/// Arguments, stream values, creation data and room properties may be nil, bool, int16_t, int, float, double, text,
/// vectors, and tables of these (a `std::map<int16_t, Value>` is one). They arrive as the kind that was sent.
class NetworkComponent : public engine::Component {
public:
    NetworkComponent();

    /// The view of this component's object; empty when it has none.
    engine::Ref<NetworkView> View() const;

protected:
    /// On the client that controls an active object, `RoomService::StreamRate` times a second.
    /// When no component writes anything, nothing is sent.
    virtual void OnWriteStream(StateStream& /*stream*/) {}
    /// On the other clients. Messages may be lost but never arrive out of order.
    virtual void OnReadStream(StateStream& /*stream*/, const MessageInfo& /*info*/) {}

    // Every living network component hears the following, whether it is active or not.

    virtual void OnConnectedToMaster() {}
    /// Players and properties are complete. The objects that were already in the room follow.
    virtual void OnJoinedRoom() {}
    /// After JoinRoom or JoinOrCreateRoom.
    virtual void OnJoinRoomFailed(const RoomError& /*error*/) {}
    virtual void OnRandomJoinFailed(const RoomError& /*error*/) {}
    virtual void OnCreateRoomFailed(const RoomError& /*error*/) {}
    virtual void OnPlayerEntered(const RoomPlayer& /*player*/) {}
    /// Its objects go at the end of the frame. When it was the master, OnMasterSwitched has come just before.
    virtual void OnPlayerLeft(const RoomPlayer& /*player*/) {}
    virtual void OnMasterSwitched(const RoomPlayer& /*newMaster*/) {}
    /// The entries as they were submitted, on the writer too.
    virtual void OnRoomPropertiesChanged(const engine::Table& /*changed*/) {}
    /// The service has no place left. OnDisconnected follows.
    virtual void OnUserLimitReached() {}
    /// The service has no place left for another game from this player's address, though it may have for others.
    /// OnDisconnected follows.
    virtual void OnHostLimitReached() {}
    /// The end of every connection, and of every attempt that failed.
    virtual void OnDisconnected() {}

private:
    friend class RoomSession;

    mutable engine::Ref<NetworkView> m_view;
};

} // namespace platform
