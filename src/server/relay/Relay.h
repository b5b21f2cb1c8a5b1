#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <thread>
#include <unordered_map>

#include "server/relay/RelayLimits.h"
#include "server/relay/Room.h"

namespace server {

class Clock;

/// Matches players into rooms and forwards what they say, on a thread of its own. It knows nothing of racing.
/// Each host has only a few places, so that one machine cannot take all of them; and when places or links run short,
/// those of players who have fallen quiet are given up, so that players who vanished hold them for seconds only.
class Relay {
public:
    /// `socket` should have more places than `maxUsers`, so that those turned away can be told why.
    Relay(std::unique_ptr<Room::Socket> socket, const Clock& clock, int maxUsers, const RelayLimits& limits);

private:
    using Peer = Room::Socket::Peer;

    struct Client {
        Peer peer;
        std::chrono::steady_clock::time_point connectedAt;
        bool admitted = false;
        /// Since it said hello to a full relay, where it waits a moment for a place to come free.
        std::optional<std::chrono::steady_clock::time_point> waitingSince;
        std::string gameVersion;
        std::string name;
        Room* room = nullptr;
        int actor = 0;
    };

    void Run(std::stop_token stop);
    void Dispatch(const Room::Socket::Event& event);
    /// A link costs a stranger little, so each address, and each host, may hold only a few before they have said hello.
    bool HasRoomForStranger(Peer peer) const;
    void DropStrangers();
    void Drop(Peer peer);
    void Forget(Peer peer);

    void Receive(Client& client, std::string_view packet);
    void Handle(Client& client, const protocol::room::Hello& hello);
    enum class Place { Free, TakenByHost, AllTaken };
    /// A full relay is told first: a place there takes longer to come free than one of the newcomer's host.
    Place PlaceFor(Peer newcomer) const;
    /// Gives up the links of players who have gone quiet, of those that `mayGoFirst`. A racer whose room has closed to
    /// start its race is given up only once its rivals' games would have dropped it.
    void ReclaimQuietPlaces(const std::function<bool(Peer, const Client&)>& mayGoFirst);
    /// Gives up the places of quiet players that could seat these newcomers: only those of a newcomer's own host when
    /// its host has all of its places, since no other could seat it, and any others for one whom only a full relay
    /// keeps out.
    void ReclaimQuietPlacesFor(const std::vector<Peer>& newcomers);
    /// Answers those who wait for a place: welcome once one is free, or turned away once they have waited long enough.
    void SeatWaiting();
    /// Admits the client when its place is free, else turns it away and tells it why.
    void Answer(Client& client, Place place);
    void Handle(Client& client, const protocol::room::ClockProbe& probe);
    void Handle(Client& client, const protocol::room::EnterRoom& request);
    void Handle(Client& client, const protocol::room::CloseConnection& request);
    /// Everything else is for the client's room.
    template <class Body>
    void Handle(Client& client, const Body& body);

    std::variant<Room*, protocol::room::EnterError> ChooseRoom(const Client& client,
                                                               const protocol::room::EnterRoom& request);
    /// Of the rooms offered, the one that has gathered most players, and of those the one that has waited longest: a
    /// newcomer fills a room that is waiting, and fresh rooms, however they are named, come last. A room whose players
    /// all come from one other host is offered only when it is the only room offered, so that a crowd that keeps rooms
    /// of its own cannot draw every newcomer; a household's room still fills with its own games.
    Room* FindRandomRoom(const std::string& gameVersion, int maxPlayers, uint32_t host);
    Room& CreateRoom(const std::string& gameVersion, protocol::room::RoomState state);

    std::unique_ptr<Room::Socket> m_socket;
    const Clock& m_clock;
    const int m_maxUsers;
    const RelayLimits m_limits;
    std::unordered_map<Peer, Client> m_clients;
    /// By game version, then by name.
    std::map<std::pair<std::string, std::string>, Room> m_rooms;
    std::jthread m_thread;
};

} // namespace server
