#include "server/relay/Relay.h"

#include <algorithm>

#include "protocol/Wire.h"
#include "server/Clock.h"
#include "server/store/Secrets.h"

namespace server {

using namespace protocol::room;
using namespace std::chrono_literals;
using protocol::MalformedPacket;

namespace {

/// How often a quiet relay looks at resends and at the request to stop.
constexpr auto kIdleWait = 20ms;
constexpr auto kTimeToSayHello = 20s;
constexpr size_t kMaxNameBytes = 128;
/// A live game acknowledges the link's pings twice a second, and even over a poor network seldom goes this long
/// without; one that has is most likely gone. It keeps its link until the link gives up on it, unless a newcomer needs
/// its place or the relay runs short of links.
constexpr auto kQuietPlace = 2000ms;
/// A racer whose room has started its race may be in a game that has paused for a moment, and would lose the race
/// with its place; so it keeps its place until the others' games would have dropped it for its silence, as they do
/// after 12 s.
constexpr auto kQuietRacer = 12s;
/// Long enough for a quiet place to be given up, short enough that a game that is turned away learns it soon.
constexpr auto kLongestWaitForPlace = 3000ms;
/// Links kept free for newcomers, who cannot even knock while none is.
constexpr int kSpareLinks = 16;
constexpr auto kSeatingInterval = 100ms;

const char* Explain(EnterError error) {
    switch (error) {
        case kNoSuchRoom: return "The room does not exist";
        case kNoRoomFound: return "No open room was found";
        case kRoomClosed: return "The room is closed";
        case kRoomFull: return "The room is full";
        case kRoomNameTaken: return "A room of that name exists";
        case kNotAllowed: break;
    }
    return "Already in a room";
}

} // namespace

Relay::Relay(std::unique_ptr<Socket> socket, const Clock& clock, int maxUsers, const RelayLimits& limits)
    : m_socket(std::move(socket)),
      m_clock(clock),
      m_maxUsers(maxUsers),
      m_limits(limits),
      m_thread([this](std::stop_token stop) { Run(stop); }) {}

void Relay::Run(std::stop_token stop) {
    auto nextSweep = std::chrono::steady_clock::now(), nextSeating = nextSweep;
    while (!stop.stop_requested()) {
        if (const auto event = m_socket->Poll(kIdleWait)) Dispatch(*event);
        const auto now = std::chrono::steady_clock::now();
        if (now >= nextSeating) {
            SeatWaiting();
            nextSeating = now + kSeatingInterval;
        }
        if (now < nextSweep) continue;
        DropStrangers();
        nextSweep += 1s;
    }
}

void Relay::Dispatch(const Socket::Event& event) {
    if (event.kind != Socket::Event::Kind::Received) Forget(event.peer);
    if (event.kind == Socket::Event::Kind::Opened) {
        if (!HasRoomForStranger(event.peer)) return m_socket->Abort(event.peer);
        m_clients[event.peer] = {event.peer, std::chrono::steady_clock::now()};
    }
    if (event.kind != Socket::Event::Kind::Received || !m_clients.contains(event.peer)) return;

    try {
        Receive(m_clients.at(event.peer), event.packet);
    } catch (const MalformedPacket&) {
        Drop(event.peer);
    }
}

bool Relay::HasRoomForStranger(Peer newcomer) const {
    const uint64_t address = Socket::AddressOf(newcomer);
    int fromThatHost = 0, fromThatAddress = 0;
    for (const auto& [peer, client] : m_clients) {
        if (client.admitted || Socket::HostOf(peer) != Socket::HostOf(newcomer)) continue;
        ++fromThatHost;
        fromThatAddress += Socket::AddressOf(peer) == address;
    }
    return fromThatAddress < m_limits.socket.handshakesPerAddress && fromThatHost < m_limits.socket.handshakesPerHost;
}

void Relay::DropStrangers() {
    const auto longAgo = std::chrono::steady_clock::now() - kTimeToSayHello;
    std::vector<Peer> strangers;
    for (const auto& [peer, client] : m_clients)
        if (!client.admitted && client.connectedAt < longAgo) strangers.push_back(peer);
    // By now any answer has long arrived, and a stranger that does not answer would keep its place while it is
    // politely asked to hang up.
    for (const Peer peer : strangers) {
        Forget(peer);
        m_socket->Abort(peer);
    }
}

void Relay::Drop(Peer peer) {
    Forget(peer);
    m_socket->Close(peer);
}

void Relay::Forget(Peer peer) {
    const auto node = m_clients.extract(peer);
    if (!node || !node.mapped().room) return;

    const Client& client = node.mapped();
    client.room->Remove(client.actor);
    if (client.room->IsEmpty()) m_rooms.erase({client.gameVersion, client.room->State().name});
}

template <class Body>
void Relay::Handle(Client& client, const Body& body) {
    if constexpr (requires { client.room->Handle(client.actor, body); }) {
        if (client.room) return client.room->Handle(client.actor, body);
    }
    throw MalformedPacket();
}

void Relay::Receive(Client& client, std::string_view packet) {
    if (packet.size() > kMaxPacketBytes) throw MalformedPacket();
    const Message message = Decode(packet);
    if (std::holds_alternative<Hello>(message) == client.admitted) throw MalformedPacket();
    if (client.room) client.room->Heard(client.actor);
    std::visit([&](const auto& body) { Handle(client, body); }, message);
}

void Relay::Handle(Client& client, const Hello& hello) {
    if (hello.protocolVersion != kProtocolVersion || hello.gameVersion.size() > kMaxNameBytes ||
        hello.playerName.size() > kMaxNameBytes)
        throw MalformedPacket();

    client.gameVersion = hello.gameVersion;
    client.name = hello.playerName;
    if (PlaceFor(client.peer) != Place::Free) ReclaimQuietPlacesFor({client.peer});
    if (PlaceFor(client.peer) == Place::Free) return Answer(client, Place::Free);
    // A game that is turned away races offline for a long while, so the places of those who vanished a moment ago
    // are waited for first.
    client.waitingSince = std::chrono::steady_clock::now();
}

void Relay::Answer(Client& client, Place place) {
    client.admitted = place == Place::Free;
    client.waitingSince.reset();
    m_socket->Send(client.peer, Welcome{client.admitted, place == Place::TakenByHost, m_clock.Seconds()});
    // One who is turned away hangs up by itself or is dropped as a stranger. Hanging up here could overtake the answer.
}

void Relay::SeatWaiting() {
    if (m_socket->FreeLinks() < kSpareLinks) ReclaimQuietPlaces([](Peer, const Client&) { return true; });
    std::vector<Peer> waiting;
    for (const auto& [peer, client] : m_clients)
        if (client.waitingSince) waiting.push_back(peer);
    if (waiting.empty()) return;
    ReclaimQuietPlacesFor(waiting);
    const auto now = std::chrono::steady_clock::now();
    // Those who wait are not admitted, so none of them has just been given up.
    for (const Peer peer : waiting) {
        Client& client = m_clients.at(peer);
        if (const Place place = PlaceFor(peer);
            place == Place::Free || now - *client.waitingSince > kLongestWaitForPlace)
            Answer(client, place);
    }
}

Relay::Place Relay::PlaceFor(Peer newcomer) const {
    int users = 0, fromThatHost = 0;
    for (const auto& [peer, client] : m_clients) {
        users += client.admitted;
        fromThatHost += client.admitted && Socket::HostOf(peer) == Socket::HostOf(newcomer);
    }
    if (users >= m_maxUsers) return Place::AllTaken;
    return fromThatHost < m_limits.placesPerHost ? Place::Free : Place::TakenByHost;
}

void Relay::ReclaimQuietPlaces(const std::function<bool(Peer, const Client&)>& mayGoFirst) {
    std::vector<Peer> quiet;
    for (const auto& [peer, client] : m_clients) {
        const bool racing = client.room && !client.room->State().open;
        if (mayGoFirst(peer, client) && m_socket->Silence(peer) > (racing ? kQuietRacer : kQuietPlace))
            quiet.push_back(peer);
    }
    for (const Peer peer : quiet) {
        Forget(peer);
        m_socket->Abort(peer);
    }
}

void Relay::ReclaimQuietPlacesFor(const std::vector<Peer>& newcomers) {
    int users = 0;
    std::map<uint32_t, int> placesOfHost;
    for (const auto& [peer, client] : m_clients) {
        users += client.admitted;
        placesOfHost[Socket::HostOf(peer)] += client.admitted;
    }
    std::set<uint32_t> fullHosts;
    bool anyHost = false;
    for (const Peer newcomer : newcomers) {
        const uint32_t host = Socket::HostOf(newcomer);
        if (placesOfHost[host] >= m_limits.placesPerHost)
            fullHosts.insert(host);
        else
            anyHost = anyHost || users >= m_maxUsers;
    }
    if (anyHost || !fullHosts.empty())
        ReclaimQuietPlaces([&](Peer peer, const Client& client) {
            return client.admitted && (anyHost || fullHosts.contains(Socket::HostOf(peer)));
        });
}

void Relay::Handle(Client& client, const ClockProbe& probe) {
    m_socket->Send(client.peer, ClockProbe{probe.clientTime, m_clock.Seconds()});
    m_socket->Flush();
}

void Relay::Handle(Client& client, const EnterRoom& request) {
    if (request.mode > EnterMode::JoinRandom || request.room.name.size() > kMaxNameBytes) throw MalformedPacket();

    const auto choice = ChooseRoom(client, request);
    if (const auto* error = std::get_if<EnterError>(&choice)) {
        m_socket->Send(client.peer, EnterFailed{request.mode, *error, Explain(*error)});
        return;
    }
    client.room = std::get<Room*>(choice);
    client.actor = client.room->Add(client.peer, client.name);
}

void Relay::Handle(Client& client, const CloseConnection& request) {
    if (!client.room) throw MalformedPacket();
    if (const Peer peer = client.room->PeerToClose(client.actor, request.actor)) Drop(peer);
}

std::variant<Room*, EnterError> Relay::ChooseRoom(const Client& client, const EnterRoom& request) {
    if (client.room) return kNotAllowed;
    if (request.mode == EnterMode::JoinRandom) {
        if (Room* room = FindRandomRoom(client.gameVersion, request.room.maxPlayers, Socket::HostOf(client.peer)))
            return room;
        return kNoRoomFound;
    }

    const auto named = m_rooms.find({client.gameVersion, request.room.name});
    if (named == m_rooms.end()) {
        if (request.mode == EnterMode::Join) return kNoSuchRoom;
        return &CreateRoom(client.gameVersion, request.room);
    }
    if (request.mode == EnterMode::Create) return kRoomNameTaken;
    if (!named->second.State().open) return kRoomClosed;
    if (named->second.IsFull()) return kRoomFull;
    return &named->second;
}

Room* Relay::FindRandomRoom(const std::string& gameVersion, int maxPlayers, uint32_t host) {
    const auto fillsFirst = [](const Room& room, const Room& other) {
        if (room.Size() != other.Size()) return room.Size() > other.Size();
        return room.CreatedAt() < other.CreatedAt();
    };
    Room *chosen = nullptr, *crowds = nullptr;
    int crowdRooms = 0;
    for (auto it = m_rooms.lower_bound({gameVersion, ""}); it != m_rooms.end() && it->first.first == gameVersion;
         ++it) {
        Room& room = it->second;
        const bool rightSize = maxPlayers == 0 || room.State().maxPlayers == maxPlayers;
        // Whether it is offered costs the most to learn, so it is asked last.
        if (!rightSize || (chosen && !fillsFirst(room, *chosen))) continue;
        if (!room.IsHeldByOneHostBut(host)) {
            if (room.IsOffered()) chosen = &room;
        } else if (!chosen && room.IsOffered()) {
            crowds = &room;
            ++crowdRooms;
        }
    }
    return chosen ? chosen : crowdRooms == 1 ? crowds : nullptr;
}

Room& Relay::CreateRoom(const std::string& gameVersion, RoomState state) {
    if (state.name.empty()) state.name = NewId();
    return m_rooms.try_emplace({gameVersion, state.name}, *m_socket, m_clock, m_limits, state).first->second;
}

} // namespace server
