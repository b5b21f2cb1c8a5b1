#include <enet/enet.h>
#include <gtest/gtest.h>

#include <malloc.h>

#include <atomic>
#include <thread>

#include "protocol/RoomSocket.h"
#include "support/server/TestServer.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

using namespace support;
using namespace protocol::room;
using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

namespace {

/// The first datagram of a handshake, as any client sends it, with its own connect id. Nobody answers for it.
std::string ForgedConnect(uint32_t connectId) {
    struct [[gnu::packed]] {
        ENetProtocolHeader header;
        ENetProtocolConnect connect;
    } datagram{};
    datagram.header = {htons(int{ENET_PROTOCOL_MAXIMUM_PEER_ID} | ENET_PROTOCOL_HEADER_FLAG_SENT_TIME), 0};
    datagram.connect.header = {int{ENET_PROTOCOL_COMMAND_CONNECT} | ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE, 0xFF,
                               htons(1)};
    datagram.connect.mtu = htonl(1400);
    datagram.connect.windowSize = htonl(ENET_PROTOCOL_MAXIMUM_WINDOW_SIZE);
    datagram.connect.channelCount = htonl(1);
    datagram.connect.packetThrottleInterval = htonl(ENET_PEER_PACKET_THROTTLE_INTERVAL);
    datagram.connect.packetThrottleAcceleration = htonl(ENET_PEER_PACKET_THROTTLE_ACCELERATION);
    datagram.connect.packetThrottleDeceleration = htonl(ENET_PEER_PACKET_THROTTLE_DECELERATION);
    datagram.connect.connectID = connectId;
    return {reinterpret_cast<const char*>(&datagram), sizeof datagram};
}

/// Sends forged handshakes from one socket at a steady rate until it is destroyed.
class Forger {
public:
    Forger(int port, int perSecond)
        : m_thread([=, this](std::stop_token stop) {
              const int raw = socket(AF_INET, SOCK_DGRAM, 0);
              const sockaddr_in relay{AF_INET, htons(static_cast<uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
              const auto start = Steady::now();
              for (uint32_t sent = 0; !stop.stop_requested(); ++sent) {
                  const std::string datagram = ForgedConnect(sent + 1);
                  sendto(raw, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&relay),
                         sizeof relay);
                  m_sent = sent + 1;
                  std::this_thread::sleep_until(start + sent * 1s / perSecond);
              }
              close(raw);
          }) {}

    uint32_t Sent() const { return m_sent; }

private:
    std::atomic<uint32_t> m_sent = 0;
    std::jthread m_thread;
};

/// Seconds from dialling until the relay welcomes the client, or nothing when that takes longer than `patience`.
std::optional<double> SecondsToBeWelcomed(int port, std::chrono::milliseconds patience) {
    const auto start = Steady::now();
    const auto socket = Socket::Dial("127.0.0.1", port);
    while (Steady::now() - start < patience) {
        const auto event = socket->Poll(5ms);
        if (!event) continue;
        if (event->kind == Socket::Event::Kind::Closed) return {};
        if (event->kind == Socket::Event::Kind::Opened) {
            socket->Send(event->peer, Hello{.gameVersion = "1", .playerName = "honest"});
            socket->Flush();
        } else if (std::holds_alternative<Welcome>(Decode(event->packet))) {
            return std::chrono::duration<double>(Steady::now() - start).count();
        }
    }
    return {};
}

/// A client of the relay that says and reads only what it is told to, so that the relay hears nothing else from it.
struct RawClient {
    std::unique_ptr<Socket> socket;
    Socket::Peer relay = nullptr;
    bool closed = false;
    int actor = 0;
    int master = 0;
    RoomState room;
    /// Each change of properties that arrived, as it came.
    std::vector<PackedProperties> changes;
    int calls = 0;
    int streams = 0;
    bool synced = false;

    explicit RawClient(int port) : socket(Socket::Dial("127.0.0.1", port)) {}

    /// Takes in all that has arrived.
    void Read(std::chrono::milliseconds wait = {}) {
        while (const auto event = socket->Poll(std::exchange(wait, {}))) {
            if (event->kind == Socket::Event::Kind::Closed) closed = true;
            if (event->kind == Socket::Event::Kind::Opened) relay = event->peer;
            if (event->kind == Socket::Event::Kind::Received)
                std::visit([this](const auto& body) { Take(body); }, Decode(event->packet));
        }
    }

    void Send(const Message& message) {
        socket->Send(relay, message);
        socket->Flush();
    }

    /// Reads until `isDone`. False when that takes unreasonably long.
    bool Await(const std::function<bool()>& isDone) {
        for (const auto giveUpAt = Steady::now() + 10s; Steady::now() < giveUpAt;) {
            Read(1ms);
            if (isDone()) return true;
        }
        return false;
    }

    void Enter(const std::string& name, const std::string& roomName) {
        EXPECT_TRUE(Await([&] { return relay || closed; }));
        Send(Hello{.gameVersion = "1", .playerName = name});
        Send(EnterRoom{EnterMode::JoinOrCreate, {.name = roomName, .maxPlayers = 4, .properties = {{"seed", "7"}}}});
        EXPECT_TRUE(Await([&] { return actor != 0; })) << name;
    }

    /// Until the relay has answered all that this client has sent. A probe travels in order, so its return shows it.
    void Sync() {
        synced = false;
        Send(ClockProbe{kSyncMark});
        EXPECT_TRUE(Await([&] { return synced; }));
    }

private:
    static constexpr double kSyncMark = -1;

    void Take(const Entered& entered) {
        room = entered.room;
        actor = entered.localActor;
        master = entered.masterActor;
    }
    void Take(const SetMaster& change) { master = change.actor; }
    void Take(const PlayerLeft& departure) { master = departure.masterActor; }
    void Take(const SetAccess& access) {
        room.open = access.open;
        room.visible = access.visible;
    }
    void Take(const SetProperties& change) {
        for (const auto& [key, value] : change.properties) room.properties[key] = value;
        changes.push_back(change.properties);
    }
    void Take(const ClockProbe& probe) { synced = synced || probe.clientTime == kSyncMark; }
    void Take(const Call&) { ++calls; }
    void Take(const Stream&) { ++streams; }
    void Take(const auto&) {}
};

/// Megabytes allocated and not freed in this process. The resident size would count what the address sanitizer
/// holds back from reuse.
double HeapInUseMegabytes() {
#ifdef __SANITIZE_ADDRESS__
    const auto bytes = __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    const auto bytes = heap.uordblks + heap.hblkhd;
#endif
    return static_cast<double>(bytes) / (1 << 20);
}

} // namespace

TEST(RelayTrust, AnHonestClientGetsInWhileAForgerFloodsTheHandshake) {
    const ServerFolder folder;
    auto options = folder.Options();
    options.maxRelayUsers = 100;
    const server::Server server(options);
    const Forger forger(server.Port(), 10'000);
    std::this_thread::sleep_for(500ms);
    ASSERT_GT(forger.Sent(), 2000u) << "the flood had not begun";

    for (int attempt = 0; attempt < 3; ++attempt) {
        const auto seconds = SecondsToBeWelcomed(server.Port(), 1s);
        ASSERT_TRUE(seconds) << "turned away after " << forger.Sent() << " forged handshakes";
        EXPECT_LT(*seconds, 1);
    }
}

TEST(RelayTrust, OneAddressHoldsOnlyAFewLinksThatHaveNotSaidHello) {
    const ServerFolder folder;
    const server::Server server(folder.Options());
    ASSERT_EQ(enet_initialize(), 0);
    constexpr int kLinks = 6;
    const std::unique_ptr<ENetHost, void (*)(ENetHost*)> host(enet_host_create(nullptr, kLinks, 1, 0, 0),
                                                              enet_host_destroy);
    ENetAddress relay{.port = static_cast<enet_uint16>(server.Port())};
    enet_address_set_host(&relay, "127.0.0.1");
    for (int i = 0; i < kLinks; ++i) enet_host_connect(host.get(), &relay, 1, 0);

    // A link that the relay refuses is open here for a moment, from the relay's answer until its hang-up.
    int open = 0, leastOpenLater = kLinks;
    for (const auto start = Steady::now(); Steady::now() < start + 2s;) {
        ENetEvent event;
        if (enet_host_service(host.get(), &event, 5) > 0) {
            open += event.type == ENET_EVENT_TYPE_CONNECT;
            open -= event.type == ENET_EVENT_TYPE_DISCONNECT;
        }
        if (Steady::now() > start + 1s) leastOpenLater = std::min(open, leastOpenLater);
    }
    EXPECT_EQ(leastOpenLater, 2);
}

TEST(RelayTrust, ASlowReaderLosesStreamsFirstThenItsPlaceAndTheRelayStaysSmall) {
    const ServerFolder folder;
    const server::Server server(folder.Options());
    RawClient sender(server.Port()), reader(server.Port());
    sender.Enter("sender", "slow");
    sender.Send(Spawn{.viewId = 1001});
    reader.Enter("reader", "slow");
    constexpr size_t kSenderQueueBytes = 256 * 1024;
    const auto flood = [&](const Message& message, std::chrono::seconds length, auto&& until) {
        for (auto start = Steady::now(), nextRead = start; Steady::now() - start < length && !until();) {
            // As fast as the relay takes it in, which keeps this side's own queue short.
            if (sender.socket->QueuedBytes(sender.relay) < kSenderQueueBytes) sender.Send(message);
            sender.Read();
            if (Steady::now() < nextRead) continue;
            reader.Read();
            nextRead += 1s;
        }
    };
    flood(Stream{{.viewId = 1001, .payload = std::string(1000, 'x')}}, 3s, [] { return false; });
    sender.Send(Call{{.viewId = 2, .payload = "after the streams"}});
    for (const auto giveUpAt = Steady::now() + 5s; reader.calls == 0 && Steady::now() < giveUpAt;) {
        reader.Read();
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_FALSE(reader.closed) << "streams alone put nobody too far behind";
    EXPECT_EQ(reader.calls, 1);

    const double before = HeapInUseMegabytes();
    flood(Call{{.viewId = 2, .payload = std::string(15'000, 'x')}}, 20s, [&] { return reader.closed; });
    EXPECT_TRUE(reader.closed) << "a reader who falls ever further behind is hung up on";
    EXPECT_LT(HeapInUseMegabytes() - before, 32);
    EXPECT_FALSE(sender.closed);
}

TEST(RelayTrust, TheMasterRolePassesOnlyByTheGamesOwnElection) {
    const ServerFolder folder;
    server::Server server(folder.Options());
    // Silence is measured on the shared clock, which moves here only when pushed.
    server.SetClockRunning(false);
    std::deque<RawClient> members;
    for (const char* name : {"ann", "bob", "cat", "dan"}) members.emplace_back(server.Port()).Enter(name, "race");
    auto &ann = members[0], &bob = members[1], &cat = members[2], &dan = members[3];
    const auto claim = [&](RawClient& claimant, int actor, std::initializer_list<RawClient*> heard) {
        claimant.Send(SetMaster{actor});
        claimant.Sync();
        for (RawClient* member : heard) member->Sync();
    };

    server.AdvanceClock(1);
    claim(bob, 2, {&cat});
    EXPECT_EQ(bob.master, 1) << "the master was heard a second ago";
    EXPECT_EQ(cat.master, 1);

    server.AdvanceClock(1);
    claim(cat, 3, {&dan});
    EXPECT_EQ(cat.master, 1) << "bob, heard a second ago, comes first";

    server.AdvanceClock(10);
    claim(cat, 3, {&dan, &bob, &ann});
    for (const RawClient& member : members) EXPECT_EQ(member.master, 3) << "bob was as silent as the master";

    claim(bob, 2, {&dan});
    EXPECT_EQ(dan.master, 3) << "the new master was just heard";
    claim(dan, 2, {&bob});
    EXPECT_EQ(bob.master, 3) << "nobody claims for another";
    claim(cat, 4, {&dan, &bob});
    EXPECT_EQ(bob.master, 4) << "the master may hand its role over";
}

TEST(RelayTrust, OnlyTheMasterRunsTheRoomAndEachRacerKeepsItsOwnVoteAndCards) {
    const ServerFolder folder;
    const server::Server server(folder.Options());
    RawClient ann(server.Port()), bob(server.Port());
    ann.Enter("ann", "race");
    bob.Enter("bob", "race");
    ann.Send(Spawn{.viewId = 1001});
    ann.Send(Spawn{.viewId = 1002, .roomOwned = true});
    bob.Send(Spawn{.viewId = 2001});
    ann.Send(SetProperties{{{"1001_vote", "1"}, {"1002_cards", "bolt"}}});
    ann.Sync();
    bob.Sync();

    bob.Send(SetAccess{false, false});
    bob.Sync();
    EXPECT_TRUE(bob.room.open && bob.room.visible) << "told the truth at once";
    RawClient cat(server.Port());
    cat.Enter("cat", "race");
    EXPECT_EQ(cat.actor, 3) << "the room stays open";

    // Clients send the whole table as they see it, their own entry changed.
    const struct {
        RawClient& sender;
        PackedProperties sent;
        PackedProperties heard;
    } cases[] = {
        {bob,
         {{"seed", "forged"},
          {"1001_vote", "0"},
          {"1002_cards", "all"},
          {"2001_vote", "2"},
          {"9001_vote", "2"},
          {"x", ""}},
         {{"seed", "7"}, {"1001_vote", "1"}, {"1002_cards", "bolt"}, {"2001_vote", "2"}}},
        {ann,
         {{"seed", "8"}, {"2001_vote", "0"}, {"1002_cards", "ice"}},
         {{"seed", "8"}, {"2001_vote", "2"}, {"1002_cards", "ice"}}},
        {cat, {{"3001_cards", "ice"}}, {}},
    };
    for (const auto& c : cases) {
        cat.changes.clear();
        c.sender.Send(SetProperties{c.sent});
        c.sender.Sync();
        cat.Sync();
        EXPECT_EQ(cat.changes, c.heard.empty() ? std::vector<PackedProperties>{} : std::vector{c.heard})
            << "from " << c.sender.actor;
    }
    bob.Sync();
    EXPECT_EQ(bob.room.properties,
              (PackedProperties{{"seed", "8"}, {"1001_vote", "1"}, {"1002_cards", "ice"}, {"2001_vote", "2"}}));

    ann.Send(SetAccess{false, false});
    ann.Sync();
    cat.Sync();
    EXPECT_FALSE(cat.room.open);
}
