#include <enet/enet.h>
#include <gtest/gtest.h>

#include <deque>
#include <thread>

#include "support/server/HandshakeForger.h"
#include "support/server/HeapInUse.h"
#include "support/server/HostilePeer.h"
#include "support/server/RawRoomClient.h"
#include "support/server/TestServer.h"

using namespace support;
using namespace protocol::room;
using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

TEST(RelayTrust, AnHonestClientGetsInWhileAForgerFloodsTheHandshake) {
    // Enough ports to hold every place of the relay twice over, were each port held only to its own few.
    const struct {
        int ports;
        const char* host;
    } forgers[] = {{1, "127.0.0.1"}, {400, "127.0.0.2"}};
    for (const auto& f : forgers) {
        const ServerFolder folder;
        auto options = folder.Options();
        options.maxRelayUsers = 100;
        const server::Server server(options);
        const HandshakeForger forger(server.Port(), 10'000, f.ports, f.host);
        std::this_thread::sleep_for(500ms);
        ASSERT_GT(forger.Sent(), 2000u) << "the flood had not begun";

        for (int attempt = 0; attempt < 3; ++attempt) {
            const auto seconds = SecondsToBeWelcomed(server.Port(), 1s);
            ASSERT_TRUE(seconds) << "turned away after " << forger.Sent() << " forged handshakes from " << f.ports
                                 << " ports";
            EXPECT_LT(*seconds, 1);
        }
    }
}

TEST(RelayTrust, OneAddressAndOneHostHoldOnlyAFewLinksThatHaveNotSaidHello) {
    ASSERT_EQ(enet_initialize(), 0);
    using Host = std::unique_ptr<ENetHost, void (*)(ENetHost*)>;
    const struct {
        int ports;
        int linksPerPort;
        int held;
    } cases[] = {{1, 6, 2}, {40, 1, 32}};
    for (const auto& c : cases) {
        const ServerFolder folder;
        const server::Server server(folder.Options());
        ENetAddress relay{.port = static_cast<enet_uint16>(server.Port())};
        enet_address_set_host(&relay, "127.0.0.1");
        std::vector<Host> hosts;
        for (int port = 0; port < c.ports; ++port) {
            hosts.emplace_back(enet_host_create(nullptr, c.linksPerPort, 1, 0, 0), enet_host_destroy);
            for (int i = 0; i < c.linksPerPort; ++i) enet_host_connect(hosts.back().get(), &relay, 1, 0);
        }

        // A link that the relay refuses is open here for a moment, from the relay's answer until its hang-up.
        int open = 0, leastOpenLater = c.ports * c.linksPerPort;
        for (const auto start = Steady::now(); Steady::now() < start + 2s;) {
            for (const Host& host : hosts) {
                ENetEvent event;
                while (enet_host_service(host.get(), &event, 0) > 0) {
                    open += event.type == ENET_EVENT_TYPE_CONNECT;
                    open -= event.type == ENET_EVENT_TYPE_DISCONNECT;
                }
            }
            std::this_thread::sleep_for(5ms);
            if (Steady::now() > start + 1s) leastOpenLater = std::min(open, leastOpenLater);
        }
        EXPECT_EQ(leastOpenLater, c.held) << "from " << c.ports << " ports";
    }
}

TEST(RelayTrust, ASlowReaderLosesStreamsFirstThenItsPlaceAndTheRelayStaysSmall) {
    const ServerFolder folder;
    // Calls and streams at the game's own pace would never put the reader behind.
    folder.SetRelayFigures({{"callBytesPerSecond", 1 << 30},
                            {"callBurstBytes", 1 << 30},
                            {"streamBytesPerSecond", 1 << 30},
                            {"streamBurstBytes", 1 << 30}});
    const server::Server server(folder.Options());
    RawRoomClient sender(server.Port()), reader(server.Port());
    ASSERT_TRUE(sender.Enter("sender", "slow"));
    sender.Send(Spawn{.viewId = 1001});
    ASSERT_TRUE(reader.Enter("reader", "slow"));
    // Streams wait at the relay behind any message of the sender's that is still on its way, and a flood of them
    // behind a lost one would make the sender, not the reader, pass what the relay holds for it.
    ASSERT_TRUE(sender.Await([&] { return sender.socket->QueuedBytes(sender.relay) == 0; }));
    constexpr size_t kSenderQueueBytes = 256 * 1024;
    const auto flood = [&](const Message& message, std::chrono::seconds length, Steady::duration gap, auto&& until) {
        for (auto start = Steady::now(), nextSend = start, nextRead = start;
             Steady::now() - start < length && !until();) {
            // As fast as the relay takes it in, which keeps this side's own queue short.
            if (Steady::now() >= nextSend && sender.socket->QueuedBytes(sender.relay) < kSenderQueueBytes) {
                sender.Send(message);
                nextSend += gap;
            }
            sender.Read();
            if (Steady::now() < nextRead) continue;
            reader.Read();
            nextRead += 1s;
        }
    };
    // Hundreds of times a game's pace, and far more than the reader takes in. A link sends each 65,536th stream
    // in a row as a reliable message, which the streams behind it would wait for: the flood stays short of that.
    flood(Stream{{.viewId = 1001, .payload = std::string(1000, 'x')}}, 3s, 200us, [] { return false; });
    sender.Send(Call{{.viewId = 2, .payload = "after the streams"}});
    // The sender serves its link too: a datagram lost to a full buffer is sent again only from there.
    for (const auto giveUpAt = Steady::now() + 20s; reader.calls == 0 && Steady::now() < giveUpAt;) {
        sender.Read();
        reader.Read();
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_FALSE(reader.closed) << "streams alone put nobody too far behind";
    EXPECT_EQ(reader.calls, 1);

    const double before = HeapInUseMegabytes();
    flood(Call{{.viewId = 2, .payload = std::string(15'000, 'x')}}, 20s, {}, [&] { return reader.closed; });
    EXPECT_TRUE(reader.closed) << "a reader who falls ever further behind is hung up on";
    EXPECT_LT(HeapInUseMegabytes() - before, 32);
    EXPECT_FALSE(sender.closed);
}

TEST(RelayTrust, TheMasterRolePassesOnlyByTheGamesOwnElection) {
    const ServerFolder folder;
    server::Server server(folder.Options());
    // Silence is measured on the shared clock, which moves here only when pushed.
    server.SetClockRunning(false);
    std::deque<RawRoomClient> members;
    for (const char* name : {"ann", "bob", "cat", "dan"})
        ASSERT_TRUE(members.emplace_back(server.Port()).Enter(name, "race"));
    auto &ann = members[0], &bob = members[1], &cat = members[2], &dan = members[3];
    const auto claim = [&](RawRoomClient& claimant, int actor, std::initializer_list<RawRoomClient*> heard) {
        claimant.Send(SetMaster{actor});
        EXPECT_TRUE(claimant.Sync());
        for (RawRoomClient* member : heard) EXPECT_TRUE(member->Sync());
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
    for (const RawRoomClient& member : members) EXPECT_EQ(member.master, 3) << "bob was as silent as the master";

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
    RawRoomClient ann(server.Port()), bob(server.Port());
    ASSERT_TRUE(ann.Enter("ann", "race"));
    ASSERT_TRUE(bob.Enter("bob", "race"));
    ann.Send(Spawn{.viewId = 1001});
    ann.Send(Spawn{.viewId = 1002, .roomOwned = true});
    bob.Send(Spawn{.viewId = 2001});
    ann.Send(SetProperties{{{"1001_vote", "1"}, {"1002_cards", "bolt"}}});
    EXPECT_TRUE(ann.Sync());
    EXPECT_TRUE(bob.Sync());

    bob.Send(SetAccess{false, false});
    EXPECT_TRUE(bob.Sync());
    EXPECT_TRUE(bob.room.open && bob.room.visible) << "told the truth at once";
    RawRoomClient cat(server.Port());
    ASSERT_TRUE(cat.Enter("cat", "race"));
    EXPECT_EQ(cat.actor, 3) << "the room stays open";

    // Clients send the whole table as they see it, their own entry changed.
    const struct {
        RawRoomClient& sender;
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
         {{"2001_vote", "2"}}},
        {ann, {{"seed", "8"}, {"2001_vote", "0"}, {"1002_cards", "ice"}}, {{"seed", "8"}, {"1002_cards", "ice"}}},
        {cat, {{"3001_cards", "ice"}}, {}},
    };
    for (const auto& c : cases) {
        cat.changes.clear();
        c.sender.Send(SetProperties{c.sent});
        EXPECT_TRUE(c.sender.Sync());
        EXPECT_TRUE(cat.Sync());
        EXPECT_EQ(cat.changes, c.heard.empty() ? std::vector<PackedProperties>{} : std::vector{c.heard})
            << "from " << c.sender.actor;
    }
    EXPECT_TRUE(bob.Sync());
    EXPECT_EQ(bob.room.properties,
              (PackedProperties{{"seed", "8"}, {"1001_vote", "1"}, {"1002_cards", "ice"}, {"2001_vote", "2"}}));

    ann.Send(SetAccess{false, false});
    EXPECT_TRUE(ann.Sync());
    EXPECT_TRUE(cat.Sync());
    EXPECT_FALSE(cat.room.open);
}

TEST(RelayTrust, WhatAMasterLeftBehindNeverHangsUpTheNextMasterNorFillsItsShare) {
    const ServerFolder folder;
    const server::Server server(folder.Options());
    RawRoomClient filler(server.Port()), ann(server.Port());
    ASSERT_TRUE(filler.Enter("filler", "race"));
    // A whole share of the room's own objects and entries, and then the role handed over.
    for (int i = 1; i <= 32; ++i) filler.Send(Spawn{.viewId = filler.actor * kViewIdsPerActor + i, .roomOwned = true});
    // Each entry costs 8 bytes beside its key and value, and the seed is there already.
    for (size_t left = 8 * 1024 - 13, key = 0; left > 0; ++key) {
        const size_t value = std::min<size_t>(511, left - 9);
        filler.Send(SetProperties{{{std::string(1, static_cast<char>('a' + key)), std::string(value, 'x')}}});
        left -= value + 9;
    }
    ASSERT_TRUE(filler.Sync());
    ASSERT_EQ(filler.refusals, 0);
    ASSERT_TRUE(ann.Enter("ann", "race"));
    filler.Send(SetMaster{ann.actor});
    ASSERT_TRUE(ann.Await([&] { return ann.master == ann.actor; }));

    // The new master's racer and its bots, as many as its share holds and one more, with the room's entries.
    const int first = ann.actor * kViewIdsPerActor + 1;
    for (int i = 0; i <= 32; ++i) ann.Send(Spawn{.viewId = first + i, .roomOwned = i > 0, .payload = "bot"});
    ann.Send(SetProperties{{{"seed", "8"}, {std::to_string(first + 1) + "_vote", "1"}}});
    EXPECT_TRUE(ann.Sync());
    EXPECT_TRUE(filler.Sync());
    EXPECT_FALSE(ann.closed);
    EXPECT_EQ(ann.refusals, 1);
    EXPECT_EQ(ann.despawned, std::vector{first + 32}) << "the game forgets the object that was not made";
    EXPECT_EQ(filler.room.properties.at("seed"), "8");
    EXPECT_EQ(filler.room.properties.at(std::to_string(first + 1) + "_vote"), "1");
}

TEST(RelayTrust, TheMasterClosesOnlyTheLinksOfPlayersWhoCameWhenEveryPlaceWasTaken) {
    const ServerFolder folder;
    const server::Server server(folder.Options());
    std::deque<RawRoomClient> members;
    for (const char* name : {"ann", "bob", "cat", "dan"})
        ASSERT_TRUE(members.emplace_back(server.Port()).Enter(name, "race"));
    auto &ann = members[0], &bob = members[1], &cat = members[2], &dan = members[3];
    const auto close = [&](int actor) {
        ann.Send(CloseConnection{actor});
        EXPECT_TRUE(ann.Sync());
        for (RawRoomClient& member : members) member.Read(50ms);
    };

    close(bob.actor);
    EXPECT_FALSE(bob.closed) << "four players fill four places";
    // Two bots of the room's own: the two who came last are beyond the places.
    ann.Send(Spawn{.viewId = ann.actor * kViewIdsPerActor + 1, .roomOwned = true});
    ann.Send(Spawn{.viewId = ann.actor * kViewIdsPerActor + 2, .roomOwned = true});
    close(bob.actor);
    EXPECT_FALSE(bob.closed);
    bob.Send(CloseConnection{dan.actor});
    EXPECT_TRUE(bob.Sync());
    dan.Read(50ms);
    EXPECT_FALSE(dan.closed) << "only the master closes links";
    close(cat.actor);
    EXPECT_TRUE(cat.closed);
    close(dan.actor);
    EXPECT_TRUE(dan.closed);
    EXPECT_FALSE(ann.closed || bob.closed);
}

TEST(RelayTrust, AMemberWhoFloodsItsRoomWithStreamsLosesItsOwnAndTheOthersStreamOn) {
    const ServerFolder folder;
    const server::Server server(folder.Options());
    RawRoomClient ann(server.Port()), bob(server.Port());
    ASSERT_TRUE(ann.Enter("ann", "race"));
    ASSERT_TRUE(bob.Enter("bob", "race"));
    bob.Send(Spawn{.viewId = bob.actor * kViewIdsPerActor + 1});
    HostilePeer flooder(server.Port(), "127.0.1.1");
    ASSERT_TRUE(flooder.SayHello());
    ASSERT_TRUE(flooder.Enter({.name = "race"}));
    flooder.Send(Spawn{.viewId = flooder.actor * kViewIdsPerActor + 1});
    flooder.Serve(50ms);
    ASSERT_TRUE(bob.Sync());
    ASSERT_TRUE(ann.Sync());

    // Bob streams as a game does, ten a second; the flooder sends 15 kB streams as fast as it can.
    constexpr size_t kFloodBytes = 15'000;
    const Stream flood{{.viewId = flooder.actor * kViewIdsPerActor + 1, .payload = std::string(kFloodBytes, 'x')}};
    int sent = 0;
    const auto start = Steady::now();
    for (auto nextStream = start; Steady::now() - start < 2s;) {
        if (Steady::now() >= nextStream) {
            bob.Send(Stream{{.viewId = bob.actor * kViewIdsPerActor + 1, .payload = "at"}});
            ++sent;
            nextStream += 100ms;
        }
        for (int i = 0; i < 20; ++i) flooder.Send(flood);
        flooder.Serve();
        bob.Read();
        ann.Read();
    }
    ann.Read(100ms);
    const double seconds = std::chrono::duration<double>(Steady::now() - start).count();
    // What the flooder may send on: a burst of 64 KiB and 32 KiB a second, each stream counted a little above its size.
    EXPECT_LT(ann.streamsFrom[flooder.actor] * kFloodBytes, 64 * 1024 + 32 * 1024 * seconds);
    EXPECT_GE(ann.streamsFrom[bob.actor], sent - 2) << "of " << sent;
    EXPECT_FALSE(ann.closed || bob.closed || flooder.closed);
}
