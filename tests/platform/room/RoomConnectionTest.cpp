/*
 * Runs a real server inside the test, connects scripted clients to it and compares the lines that
 * each has heard with what the room should have told it. The room tests let clients enter, send
 * messages through them and poll until the answers are in. Settling the sender comes before most
 * checks: only then do the others have all it sent, and a whole log can show a missing, extra or
 * misplaced line. The clock estimate is tested alone, on made-up samples.
 */
#include <gmock/gmock.h>

#include "support/server/TestRoomClient.h"
#include "support/server/TestServer.h"

using namespace support;
using namespace protocol::room;
using testing::ElementsAre;

namespace {

class Rooms : public testing::Test {
protected:
    // The reference stays good while later clients are added, because a deque does not move its
    // elements when it grows at the end.
    TestRoomClient& Connect(const std::string& name, const std::string& gameVersion = "1") {
        TestRoomClient& client = clients.emplace_back();
        client.Connect(server->Port(), name, gameVersion);
        Await(client, "connected");
        return client;
    }

    /// Returns the answer.
    std::string Enter(TestRoomClient& client, EnterMode mode, const RoomState& room) {
        // Clearing first makes the first line the answer to this request. If none comes in time,
        // the failed expectation does not stop the method, and at(0) throws.
        client.heard.clear();
        client.connection.Enter({mode, room});
        EXPECT_TRUE(PollUntil(clients, [&] { return !client.heard.empty(); }));
        return client.heard.at(0);
    }

    TestRoomClient& Join(const std::string& name) {
        TestRoomClient& client = Connect(name);
        // The first client creates the room and the next ones find it by name, so they become
        // actors 1, 2, 3 and so on, with the first as master.
        Enter(client, EnterMode::JoinOrCreate, {.name = "race", .maxPlayers = 4, .properties = {{"seed", "7"}}});
        return client;
    }

    void Await(const TestRoomClient& client, std::string_view line) {
        ASSERT_TRUE(PollUntil(clients, [&] { return client.Heard(line); })) << line;
    }

    /// Waits until the room has all that `sender` has sent so far, and nobody awaits an answer from the relay any
    /// more. The relay keeps the order, so a mark shows it.
    void Settle(TestRoomClient& sender) {
        const std::string mark = fmt::format("call mark from {}", sender.connection.LocalActor());
        sender.connection.SendToRoom(Call{{.viewId = 2, .payload = "mark"}});
        // An empty change is not passed on, but the sender awaits the relay's answer to it.
        sender.connection.SetProperties({});
        for (auto& client : clients) {
            // The sender is passed over because a plain call does not come back to it, and clients
            // outside its room because they would never hear the mark.
            if (&client == &sender || !sender.connection.Players().contains(client.connection.LocalActor())) continue;
            Await(client, mark);
            std::erase(client.heard, mark);
        }
        const auto awaiting = [](const TestRoomClient& client) { return client.connection.IsAwaitingReply(); };
        ASSERT_TRUE(PollUntil(clients, [&] { return std::ranges::none_of(clients, awaiting); }));
    }

    void Forget() {
        for (auto& client : clients) client.heard.clear();
    }

    // The order matters: the server is built from the folder's options, and destruction runs
    // backwards, from the clients to the server to its folder.
    ServerFolder folder;
    std::optional<server::Server> server{folder.Options()};
    std::deque<TestRoomClient> clients;
};

} // namespace

TEST_F(Rooms, OutliveTheirMasterAndCatchUpALateJoiner) {
    auto &ann = Join("Ann"), &bob = Join("Bob"), &cat = Join("Cat");
    // The view ids start with the spawner's actor number. 1001 is Ann's own and goes with her,
    // while 1002 belongs to the room and outlives her.
    ann.connection.SendToRoom(Spawn{.viewId = 1001});
    ann.connection.SendToRoom(Spawn{.viewId = 1002, .roomOwned = true});
    ann.connection.SendToRoom(Call{{.viewId = 2, .payload = "early"}});
    Settle(ann);
    bob.connection.SendToRoom(Spawn{.viewId = 2001});
    bob.connection.SetProperties({{"2001_vote", "snow"}});
    Settle(bob);
    EXPECT_THAT(bob.heard, ElementsAre("entered as 2", "Cat came", "spawn 1001", "spawn 1002", "call early from 1", "2001_vote=snow"));

    auto& dan = Join("Dan");
    Settle(dan);
    // A late joiner gets the spawns of the standing objects but not the call "early", which was
    // over before he came. The vote reaches him within the room's properties, so no line tells of
    // it.
    EXPECT_THAT(dan.heard, ElementsAre("entered as 4", "spawn 1001", "spawn 1002", "spawn 2001"));
    EXPECT_EQ(dan.connection.Room().properties, (PackedProperties{{"seed", "7"}, {"2001_vote", "snow"}}));
    EXPECT_EQ(dan.connection.Players().at(3).name, "Cat");

    Forget();
    ann.connection.SendToRoom(Call{{.viewId = 2, .payload = "bye"}});
    ann.connection.Disconnect();
    Await(cat, "Ann left");
    EXPECT_THAT(cat.heard, ElementsAre("call bye from 1", "Bob is master", "Ann left"));
    EXPECT_THAT(ann.heard, ElementsAre("disconnected"));

    auto& eve = Join("Eve");
    bob.connection.SetMaster(3);
    Settle(bob);
    // Eve becomes 5 although Ann has gone, since actor numbers are not given out again.
    EXPECT_THAT(eve.heard, ElementsAre("entered as 5", "spawn 1002", "spawn 2001", "Cat is master"));
}

TEST_F(Rooms, LetOnlyTheControllerActAndNameTheTrueSender) {
    auto &ann = Join("Ann"), &bob = Join("Bob"), &cat = Join("Cat");
    ann.connection.SendToRoom(Spawn{.viewId = 1001});
    ann.connection.SendToRoom(Spawn{.viewId = 1002, .roomOwned = true});
    Settle(ann);
    Forget();
    const auto meddle = [&] {
        for (const int viewId : {1001, 1002}) {
            bob.connection.SendToRoom(Stream{{.sender = 1, .viewId = viewId}});
            bob.connection.SendToRoom(Despawn{viewId});
        }
        bob.connection.SendToRoom(CloseConnection{1});
    };

    meddle();
    bob.connection.SetMaster(3);
    bob.connection.SendToRoom(Spawn{.viewId = 2001, .roomOwned = true});
    // A call, unlike a stream, may go to someone else's object. The claimed sender 1 is replaced,
    // so Cat hears "from 2".
    bob.connection.SendToRoom(Call{{.sender = 1, .viewId = 1001, .payload = "hello"}});
    Settle(bob);
    EXPECT_THAT(cat.heard, ElementsAre("call hello from 2"));
    EXPECT_THAT(bob.heard, ElementsAre("despawn 2001"));

    Forget();
    // Bob now becomes master and the same attempts end differently: the room's 1002 obeys him,
    // while 1001 is still Ann's and out of his reach.
    server->AdvanceClock(2);
    bob.connection.SetMaster(2);
    meddle();
    Settle(bob);
    EXPECT_THAT(cat.heard, ElementsAre("Bob is master", "stream 1002 from 2", "despawn 1002"));
    EXPECT_FALSE(ann.Heard("disconnected")) << "even the master closes only the links of those beyond the places";
}

TEST_F(Rooms, AdmitByTheirOptions) {
    using enum EnterMode;
    const RoomState any{.maxPlayers = 4};
    // Four rooms, each unfit for Ann's random join in one way: full, hidden, of another game
    // version, or closed. Their clients stay connected and so keep them alive.
    Enter(Connect("Solo"), Create, {.name = "solo", .maxPlayers = 1});
    Enter(Connect("Shy"), Create, {.name = "hidden", .visible = false, .maxPlayers = 4});
    Enter(Connect("Old", "0.9"), Create, {.name = "old", .maxPlayers = 4});
    Enter(Connect("Shut"), Create, {.name = "closed", .open = false, .maxPlayers = 4});

    auto& ann = Connect("Ann");
    EXPECT_EQ(Enter(ann, JoinRandom, any), "failed 32760");
    EXPECT_EQ(Enter(ann, Create, {.name = "hidden"}), "failed 32766");
    EXPECT_EQ(Enter(ann, JoinOrCreate, {.name = "solo"}), "failed 32765");
    EXPECT_EQ(Enter(ann, Join, {.name = "closed"}), "failed 32764");
    EXPECT_EQ(Enter(ann, Join, {.name = "old"}), "failed 32758");
    EXPECT_EQ(Enter(Connect("Friend"), Join, {.name = "hidden"}), "entered as 2");

    EXPECT_EQ(Enter(ann, Create, any), "entered as 1");
    auto& bob = Connect("Bob");
    EXPECT_EQ(Enter(bob, JoinRandom, any), "entered as 2");
    const RoomState room = bob.connection.Room();
    ann.connection.SetAccess(false, true);
    ASSERT_TRUE(PollUntil(clients, [&] { return !bob.connection.Room().open; }));
    auto& cat = Connect("Cat");
    EXPECT_EQ(Enter(cat, JoinRandom, any), "failed 32760");

    ann.connection.Disconnect();
    bob.connection.Disconnect();
    // The room ends some time after both have left, so Cat keeps asking. Each Enter clears the
    // last refusal before it reads the new answer.
    EXPECT_TRUE(PollUntil(clients, [&] { return Enter(cat, Create, room) == "entered as 1"; })) << "empty rooms end";
}

TEST_F(Rooms, APlayerRemovedLocallyIsHeardNoMore) {
    auto &ann = Join("Ann"), &bob = Join("Bob"), &cat = Join("Cat");
    Settle(cat);
    Forget();
    ann.connection.RemovePlayerLocally(2);
    bob.connection.SendToRoom(Call{{.viewId = 2, .payload = "still here"}});
    bob.connection.Disconnect();
    Await(cat, "Bob left");
    // That Ann hears no call from Bob proves something only once Cat's mark, sent after it, has
    // reached her.
    Settle(cat);
    EXPECT_THAT(ann.heard, ElementsAre("Bob left"));
}

TEST_F(Rooms, EveryConnectionEndsInOneDisconnectThatNeverHitsTheNext) {
    auto& ann = Join("Ann");
    Forget();
    ann.connection.Disconnect();
    ann.Connect(server->Port());
    Await(ann, "connected");
    EXPECT_THAT(ann.heard, ElementsAre("connected"));

    auto options = folder.Options();
    options.maxRelayUsers = 0;
    const int deadPort = server->Port();
    const server::Server full(options);
    server.reset();
    auto &turnedAway = clients.emplace_back(), &unanswered = clients.emplace_back();
    turnedAway.Connect(full.Port());
    unanswered.Connect(deadPort);
    for (auto& client : clients) Await(client, "disconnected");
    EXPECT_THAT(ann.heard, ElementsAre("connected", "disconnected"));
    EXPECT_THAT(turnedAway.heard, ElementsAre("limit", "disconnected"));
    EXPECT_THAT(unanswered.heard, ElementsAre("disconnected"));
}

TEST_F(Rooms, ASendersTableGoesBackToWhatTheRoomHoldsWhenAChangeIsRefused) {
    auto &ann = Join("Ann"), &bob = Join("Bob");
    bob.connection.SendToRoom(Spawn{.viewId = 2001});
    bob.connection.SetProperties({{"2001_vote", "snow"}});
    Settle(bob);
    const std::string tooLarge(600, 'x');
    // A change is refused whole: in the last case "jungle" would fit by itself but falls with the
    // 600 characters beside it. An entry that the room has never held goes back to empty.
    const struct {
        PackedProperties change;
        const char* toldBack;
    } refusals[] = {
        {{{"2001_vote", tooLarge}}, "2001_vote=snow"},
        {{{"2001_cards", tooLarge}}, "2001_cards="},
        {{{"2001_vote", "jungle"}, {"2001_cards", tooLarge}}, "2001_vote=snow"},
    };
    for (const auto& refusal : refusals) {
        Forget();
        bob.connection.SetProperties(refusal.change);
        Settle(bob);
        EXPECT_EQ(bob.connection.Room().properties, (PackedProperties{{"seed", "7"}, {"2001_vote", "snow"}}))
            << refusal.toldBack;
        EXPECT_EQ(ann.connection.Room().properties, bob.connection.Room().properties);
        EXPECT_TRUE(bob.Heard(refusal.toldBack));
    }

    // Both changes go out before the first is refused, and undoing that one must not wipe the
    // newer "_0".
    bob.connection.SetProperties({{"2001_cards", tooLarge}});
    bob.connection.SetProperties({{"2001_cards", "_0"}, {"2001_vote", "egypt"}});
    Settle(bob);
    const PackedProperties agreed{{"seed", "7"}, {"2001_vote", "egypt"}, {"2001_cards", "_0"}};
    EXPECT_EQ(bob.connection.Room().properties, agreed) << "a later change of the same entry stands";
    EXPECT_EQ(ann.connection.Room().properties, agreed);
}

TEST(RelayClock, TrustsTheQuickestTripButFollowsAPushAndNeverGoesBack) {
    platform::RelayClock clock;
    // A sample holds the time of asking, the relay's time and the time of the answer. The first
    // trip took 0.02, so 110.01 belongs to 10.01, an offset of 100. The second took 0.5 and would
    // give 111.01 - 11.25 = 99.76, but the quicker trip wins.
    clock.AddSample(10, 110.01, 10.02);
    clock.AddSample(11, 111.01, 11.5);
    EXPECT_NEAR(clock.At(12), 112, 1e-9);
    EXPECT_NEAR(clock.RoundTripSeconds(), 0.02, 1e-9);

    // Here 163.01 - 13.015 gives 149.995. A trip of 0.03 cannot explain a jump of 50, so the clock
    // follows it although an earlier trip was quicker.
    clock.AddSample(13, 163.01, 13.03);
    EXPECT_NEAR(clock.At(14), 164, 0.03);
    const double reached = clock.At(15);
    // This sample would put 16 at about 160.985, below the 164.995 already given out, so the clock
    // stands still at that value.
    clock.AddSample(15, 160, 15.03);
    EXPECT_EQ(clock.At(16), reached);
}

TEST_F(Rooms, PassCallsBackToTheirSenderOnlyWhenAskedAndInOneOrderForAll) {
    auto &ann = Join("Ann"), &bob = Join("Bob"), &cat = Join("Cat");
    Settle(ann);
    Forget();
    Call fromAnn{{.viewId = 2, .payload = "ann"}}, fromBob{{.viewId = 2, .payload = "bob"}};
    fromAnn.toSenderToo = fromBob.toSenderToo = true;
    // Both are sent before either client hears the other's.
    ann.connection.SendToRoom(fromAnn);
    bob.connection.SendToRoom(fromBob);
    bob.connection.SendToRoom(Call{{.viewId = 2, .payload = "only to the others"}});
    Settle(bob);
    for (const auto* client : {&ann, &bob, &cat})
        for (const char* call : {"call ann from 1", "call bob from 2"}) Await(*client, call);
    EXPECT_FALSE(bob.Heard("call only to the others from 2")) << "a plain call does not come back";
    const auto echoed = [](const TestRoomClient& client) {
        std::vector<std::string> calls;
        for (const auto& line : client.heard)
            if (line == "call ann from 1" || line == "call bob from 2") calls.push_back(line);
        return calls;
    };
    // Which call reaches the relay first is open, as they come over two connections. Whatever
    // order Ann heard, the others must have heard too.
    EXPECT_THAT(echoed(ann), testing::UnorderedElementsAre("call ann from 1", "call bob from 2"));
    EXPECT_EQ(echoed(bob), echoed(ann));
    EXPECT_EQ(echoed(cat), echoed(ann));
}
