#include <gtest/gtest.h>

#include <deque>
#include <map>

#include "support/server/HeapInUse.h"
#include "support/server/HostilePeer.h"
#include "support/server/RawRoomClient.h"
#include "support/server/TestRoomClient.h"
#include "support/server/TestServer.h"

using namespace support;
using namespace protocol::room;
using namespace std::chrono_literals;
using platform::ConnectionState;

namespace {

constexpr int kMaxUsers = 40;
constexpr auto kFrame = 16ms;
/// How long a storm may keep honest players out once it is over.
constexpr double kSecondsToGetIn = 8;
/// What the relay may grow by while one shape plays out, clients of this process included.
constexpr double kMostGrowthMegabytes = 32;

void Serve(std::deque<HostilePeer>& crowd) {
    for (HostilePeer& peer : crowd) peer.Serve();
}

/// Hostile peers that have said hello, from a few loopback hosts, none of them the honest players' own. Each says
/// it as soon as its link is up; those whose link is not up within `patience` say nothing.
std::deque<HostilePeer> Crowd(int port, int count, int hosts = 1, std::chrono::milliseconds patience = 10s) {
    std::deque<HostilePeer> crowd;
    for (int i = 0; i < count; ++i) crowd.emplace_back(port, fmt::format("127.0.1.{}", 1 + i % hosts).c_str());
    std::vector<bool> saidHello(count);
    for (const auto giveUpAt = std::chrono::steady_clock::now() + patience;
         std::chrono::steady_clock::now() < giveUpAt;) {
        Serve(crowd);
        for (int i = 0; i < count; ++i) {
            if (!crowd[i].connected || saidHello[i]) continue;
            crowd[i].Send(Hello{.gameVersion = "1", .playerName = "hostile"});
            saidHello[i] = true;
        }
        if (std::ranges::all_of(crowd, [](const HostilePeer& peer) { return peer.closed || peer.admitted; })) break;
        std::this_thread::sleep_for(1ms);
    }
    return crowd;
}

/// The room's properties up to `bytes`, in entries of the member's own racers, each as long as a message allows.
std::vector<PackedProperties> EntriesFilling(int actor, size_t bytes) {
    constexpr size_t kEntryOverhead = 8, kLongestValue = 8000;
    std::vector<PackedProperties> messages;
    for (int racer = actor * kViewIdsPerActor + 1; bytes > 0; ++racer) {
        const std::string key = std::to_string(racer) + "_vote";
        const size_t value = std::min(kLongestValue, bytes - key.size() - kEntryOverhead);
        messages.push_back({{key, std::string(value, 'x')}});
        bytes -= key.size() + value + kEntryOverhead;
    }
    return messages;
}

struct Player : TestRoomClient {
    int ViewId() const { return connection.LocalActor() * kViewIdsPerActor + 1; }
    std::string Vote() const { return std::to_string(ViewId()) + "_vote"; }
    /// The finishes that it has heard, in the order in which they came: its race's board.
    std::vector<std::string> Board() const {
        std::vector<std::string> finishes;
        std::ranges::copy_if(heard, std::back_inserter(finishes),
                             [](const std::string& line) { return line.starts_with("call finish"); });
        return finishes;
    }
    bool Admitted() const { return !Heard("limit") && !Heard("host limit"); }
    /// Whether its link went once it had been welcomed. A link that could not be made is tried again, as the lobby
    /// does, and is no hang-up.
    bool HungUpOn() const {
        const auto welcomed = std::ranges::find(heard, "connected");
        return std::find(welcomed, heard.end(), "disconnected") != heard.end();
    }
};

constexpr const char* kHonestNames[] = {"ann", "bob", "cat", "dan"};
constexpr int kRoomPlaces = 4;

/// The honest players who share each room, by its name.
std::map<std::string, std::vector<Player*>> Rooms(std::deque<Player>& players) {
    std::map<std::string, std::vector<Player*>> rooms;
    for (Player& player : players) rooms[player.connection.Room().name].push_back(&player);
    return rooms;
}

/// Four honest players look for a random room as the game does, one after another, vote, and then all finish at once
/// while `meanwhile` runs between their polls. Empty when all of that went well, else what went wrong. Those who share
/// a room must each see the others' votes and the same board: every finish in the room, in one order. A room of the
/// hostile peer's may be where they race, unless `avoidsHostile`, but they fill the rooms that they find waiting.
std::string HonestRace(int port, const std::function<void()>& meanwhile, bool avoidsHostile) {
    std::deque<Player> players(std::size(kHonestNames));
    // Each poll is a frame of the game's.
    const auto poll = [&](const std::function<bool()>& isDone, double seconds = 10) {
        for (const double giveUpAt = SteadySeconds() + seconds; SteadySeconds() < giveUpAt;) {
            const auto frameEnd = std::chrono::steady_clock::now() + kFrame;
            meanwhile();
            for (Player& player : players) player.connection.Poll();
            if (isDone()) return true;
            std::this_thread::sleep_until(frameEnd);
        }
        return false;
    };
    const auto allAre = [&](ConnectionState state) {
        return std::ranges::all_of(players, [&](const Player& p) { return p.connection.State() == state; });
    };
    const auto anyHungUp = [&] { return std::ranges::any_of(players, &Player::HungUpOn); };
    const auto hungUp = [&] {
        std::string told = "hung up on:";
        for (size_t i = 0; i < players.size(); ++i)
            if (players[i].HungUpOn())
                told += fmt::format(" {} heard {};", kHonestNames[i], fmt::join(players[i].heard, ", "));
        return told;
    };
    const auto allAdmitted = [&] { return std::ranges::all_of(players, &Player::Admitted); };

    // A game whose link could not be made tries again, as the lobby does.
    const auto connect = [&] {
        for (size_t i = 0; i < players.size(); ++i) {
            if (players[i].connection.State() != ConnectionState::Disconnected || !players[i].Admitted()) continue;
            players[i].Connect(port, kHonestNames[i]);
        }
    };
    if (!poll([&] { return connect(), allAre(ConnectionState::Connected) || !allAdmitted(); }, kSecondsToGetIn))
        return "not welcomed in time";
    if (!allAdmitted()) return "not admitted";

    for (Player& player : players) {
        player.connection.Enter({EnterMode::JoinRandom, {.maxPlayers = kRoomPlaces}});
        if (!poll([&] { return player.connection.State() == ConnectionState::InRoom || player.Heard("failed 32760"); }))
            return "no answer to a random match";
        if (player.Heard("failed 32760"))
            player.connection.Enter({EnterMode::Create, {.maxPlayers = kRoomPlaces, .properties = {{"seed", "7"}}}});
        if (!poll([&] { return player.connection.State() == ConnectionState::InRoom; })) return "no room entered";
    }

    for (Player& player : players) {
        player.connection.SendToRoom(Spawn{.viewId = player.ViewId()});
        player.connection.SetProperties({{player.Vote(), "1"}});
    }
    const auto allVotesSeen = [&] {
        return std::ranges::all_of(Rooms(players), [](const auto& room) {
            return std::ranges::all_of(room.second, [&](const Player* seer) {
                return std::ranges::all_of(room.second, [&](const Player* voter) {
                    return seer->connection.Room().properties.contains(voter->Vote());
                });
            });
        });
    };
    if (!poll(allVotesSeen) || anyHungUp()) return anyHungUp() ? hungUp() : "the votes did not arrive";

    // Only a room that is not yet full may be waiting for more, so there is at most one.
    const auto rooms = Rooms(players);
    if (std::ranges::count_if(
            rooms, [](const auto& room) { return room.second.front()->connection.Players().size() < kRoomPlaces; }) > 1)
        return fmt::format("{} players in {} rooms that were waiting for more", players.size(), rooms.size());
    for (const auto& [name, members] : rooms)
        for (const auto& [actor, other] : members.front()->connection.Players())
            if (avoidsHostile && other.name == "hostile") return "matched with the hostile peer";

    // All at once, so that the relay decides the order, as it does when racers cross the line together.
    for (Player& player : players)
        player.connection.SendToRoom(Call{{.viewId = player.ViewId(), .payload = "finish"}, true});
    const auto allFinishesHeard = [&] {
        return std::ranges::all_of(Rooms(players), [](const auto& room) {
            return std::ranges::all_of(room.second,
                                       [&](const Player* p) { return p->Board().size() >= room.second.size(); });
        });
    };
    if (!poll(allFinishesHeard) || anyHungUp()) return anyHungUp() ? hungUp() : "the finishes did not arrive";
    for (const auto& [name, members] : Rooms(players))
        for (const Player* member : members)
            if (member->Board() != members.front()->Board()) return "the boards differ";
    return "";
}

} // namespace

TEST(RelayHostilePeers, HonestPlayersRaceBesideEachShapeAndTheRelayStaysSmall) {
    const struct {
        const char* name;
        nlohmann::json relayFigures;
        /// Sets the shape up, and returns what it does between the honest players' polls.
        std::function<std::function<void()>(int port, std::deque<HostilePeer>& crowd)> play;
        /// Whether the honest players must race in rooms of their own.
        bool avoidsHostile = false;
    } shapes[] = {
        {"pieces that claim a million pieces of a one-byte packet",
         {},
         [](int port, std::deque<HostilePeer>& crowd) {
             crowd = Crowd(port, 1);
             crowd[0].SendUnfinishedPackets(2000, 1 << 20, 1, 1);
             return [&crowd] { Serve(crowd); };
         }},
        {"unfinished packets cut as the link cuts them",
         {},
         [](int port, std::deque<HostilePeer>& crowd) {
             crowd = Crowd(port, 10, 10);
             for (HostilePeer& peer : crowd) peer.SendUnfinishedPackets(400, 12, 16 * 1024, 1372);
             return [&crowd] { Serve(crowd); };
         }},
        {"one host's crowd takes every place",
         {},
         [](int port, std::deque<HostilePeer>& crowd) {
             crowd = Crowd(port, kMaxUsers + 10);
             return [&crowd] { Serve(crowd); };
         }},
        {"a crowd that says hello and vanishes",
         {},
         [](int port, std::deque<HostilePeer>& crowd) {
             // Until every link of the relay is held by one who is gone.
             for (const auto patience : {10'000ms, 1'000ms}) {
                 crowd = Crowd(port, kMaxUsers, kMaxUsers, patience);
                 for (HostilePeer& peer : crowd) peer.Vanish();
             }
             return [] {};
         }},
        {"a member fills the room's table with its own entries",
         {},
         [](int port, std::deque<HostilePeer>& crowd) {
             crowd = Crowd(port, 1);
             HostilePeer& filler = crowd[0];
             filler.Enter({.maxPlayers = 4, .properties = {{"seed", "7"}}});
             // Ten bytes short of what the room holds, with the seed.
             const auto messages = EntriesFilling(filler.actor, 32 * 1024 - 10 - std::string("seed7").size() - 8);
             for (size_t i = 0; i < messages.size(); ++i) {
                 filler.Send(Spawn{.viewId = filler.actor * kViewIdsPerActor + 1 + static_cast<int>(i)});
                 filler.Send(SetProperties{messages[i]});
             }
             filler.Serve(100ms);
             return [&crowd] { Serve(crowd); };
         }},
        {"a visible room that sorts first and holds a megabyte",
         {},
         [](int port, std::deque<HostilePeer>& crowd) {
             crowd = Crowd(port, 1);
             HostilePeer& holder = crowd[0];
             holder.Enter({.name = "!", .maxPlayers = 4, .properties = {{"seed", "7"}}});
             for (int i = 1; i <= 32; ++i) {
                 holder.Send(Spawn{.viewId = holder.actor * kViewIdsPerActor + i, .payload = std::string(16'300, 'x')});
                 holder.Send(Spawn{.viewId = holder.actor * kViewIdsPerActor + 32 + i,
                                   .roomOwned = true,
                                   .payload = std::string(16'300, 'x')});
                 holder.Serve();
             }
             return [&crowd] { Serve(crowd); };
         }},
        {"a crowd that keeps making fresh rooms named to sort first",
         {},
         [](int port, std::deque<HostilePeer>& crowd) {
             crowd = Crowd(port, 32, 4);
             // A fresh room each frame, whose name sorts before all that came before.
             return [&crowd, made = 0]() mutable {
                 Serve(crowd);
                 if (made == std::ssize(crowd)) return;
                 crowd[made].Send(EnterRoom{EnterMode::Create,
                                            {.name = fmt::format("!{:03}", 999 - made),
                                             .maxPlayers = kRoomPlaces,
                                             .properties = {{"seed", "7"}}}});
                 ++made;
             };
         }},
        {"a master that keeps its room waiting",
         {{"lobbySeconds", 1}},
         [](int port, std::deque<HostilePeer>& crowd) {
             crowd = Crowd(port, 1);
             crowd[0].Enter({.name = "!", .maxPlayers = 4, .properties = {{"seed", "7"}}});
             for (const auto until = std::chrono::steady_clock::now() + 1500ms;
                  std::chrono::steady_clock::now() < until;)
                 crowd[0].Serve(10ms);
             return [&crowd] { Serve(crowd); };
         },
         true},
        {"a crowd that keeps rooms of two of its own",
         {},
         [](int port, std::deque<HostilePeer>& crowd) {
             // Two players from each host, in a room of that host's.
             crowd = Crowd(port, 8, 4);
             for (size_t i = 0; i < crowd.size(); ++i)
                 crowd[i].Enter(
                     {.name = fmt::format("!{}", i % 4), .maxPlayers = kRoomPlaces, .properties = {{"seed", "7"}}});
             return [&crowd] { Serve(crowd); };
         },
         true},
        {"a member floods its room with calls",
         {},
         [](int port, std::deque<HostilePeer>& crowd) {
             crowd = Crowd(port, 1);
             crowd[0].Enter({.name = "!", .maxPlayers = 4, .properties = {{"seed", "7"}}});
             // As fast as the relay takes them in, all through each of the honest players' frames.
             return [&crowd] {
                 const Call call{{.viewId = 2, .payload = std::string(15'000, 'x')}};
                 for (const auto frameEnd = std::chrono::steady_clock::now() + kFrame - 2ms;
                      std::chrono::steady_clock::now() < frameEnd;) {
                     if (crowd[0].QueuedBytes() < 256 * 1024) crowd[0].Send(call);
                     crowd[0].Serve();
                 }
             };
         }},
    };
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.name);
        const ServerFolder folder;
        folder.SetRelayFigures(shape.relayFigures);
        auto options = folder.Options();
        options.maxRelayUsers = kMaxUsers;
        const server::Server server(options);
        const double before = HeapInUseMegabytes();
        double most = before;
        std::deque<HostilePeer> crowd;
        const auto meanwhile = shape.play(server.Port(), crowd);
        const std::string fault = HonestRace(
            server.Port(),
            [&] {
                meanwhile();
                most = std::max(most, HeapInUseMegabytes());
            },
            shape.avoidsHostile);
        EXPECT_EQ(fault, "");
        EXPECT_LT(most - before, kMostGrowthMegabytes);
    }
}

TEST(RelayHostilePeers, RacersWhoseGamesPauseKeepTheirPlacesWhileAStormWantsThem) {
    const ServerFolder folder;
    auto options = folder.Options();
    options.maxRelayUsers = kMaxUsers;
    const server::Server server(options);
    // Two racers whose room has closed to start their race, and a player still in a lobby.
    RawRoomClient ann(server.Port()), bob(server.Port()), cat(server.Port());
    ASSERT_TRUE(ann.Enter("ann", "race"));
    ASSERT_TRUE(bob.Enter("bob", "race"));
    ann.Send(SetAccess{false, false});
    ASSERT_TRUE(ann.Sync());
    ASSERT_TRUE(bob.Sync());
    ASSERT_TRUE(cat.Enter("cat", "lobby"));

    // All three games pause while a storm wants more places than there are, and takes almost every link.
    const auto crowd = Crowd(server.Port(), kMaxUsers + 20, 10);
    EXPECT_EQ(std::ranges::count(crowd, std::optional(true), &HostilePeer::admitted), kMaxUsers - 2)
        << "the storm has every place but the racers'";
    EXPECT_TRUE(ann.Sync());
    EXPECT_TRUE(bob.Sync());
    EXPECT_FALSE(ann.closed || bob.closed);
    cat.Read(100ms);
    EXPECT_TRUE(cat.closed) << "one who is not racing gives up its place first";
}

TEST(RelayHostilePeers, AHostWithAllItsPlacesTakesNoPlaceFromAnotherHostsQuietPlayer) {
    const ServerFolder folder;
    auto options = folder.Options();
    options.maxRelayUsers = kMaxUsers;
    const server::Server server(options);
    RawRoomClient ann(server.Port());
    ASSERT_TRUE(ann.Enter("ann", "lobby"));
    ASSERT_TRUE(ann.Sync());
    auto crowd = Crowd(server.Port(), 8);
    ASSERT_EQ(std::ranges::count(crowd, std::optional(true), &HostilePeer::admitted), 8);
    HostilePeer& knocker = crowd.emplace_back(server.Port(), "127.0.1.1");

    // Ann's game stalls for longer than a quiet place is kept, and then the full host knocks again.
    for (const auto until = std::chrono::steady_clock::now() + 2500ms; std::chrono::steady_clock::now() < until;) {
        Serve(crowd);
        std::this_thread::sleep_for(5ms);
    }
    ASSERT_TRUE(knocker.connected);
    knocker.Send(Hello{.gameVersion = "1", .playerName = "hostile"});
    for (const auto until = std::chrono::steady_clock::now() + 300ms; std::chrono::steady_clock::now() < until;) {
        Serve(crowd);
        std::this_thread::sleep_for(5ms);
    }
    ann.Read(300ms);
    EXPECT_FALSE(ann.closed) << "no place but one of the knocker's own host could seat it";
}
