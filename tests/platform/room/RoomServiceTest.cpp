/*
 * Tests the game's side of a room: the packing of values, a room without a network, and a game
 * joined to a real relay with a scripted peer. A component that logs what reaches it sits on a
 * manager object with view id 2 and on the spawned puppets, and the checks read its log. Online,
 * the game's frames and the peer must both be driven for messages to arrive, so the tests wait for
 * the last one sent and then judge the earlier ones.
 */
#include "platform/room/RoomService.h"

#include <gmock/gmock.h>

#include "engine/app/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "platform/room/NetworkComponent.h"
#include "platform/room/PackedValue.h"
#include "support/engine/EngineTest.h"
#include "support/server/TestRoomClient.h"
#include "support/server/TestServer.h"

using namespace engine;
using namespace platform;
using namespace support;
using testing::ElementsAre;
namespace room = protocol::room;

namespace {

constexpr const char* kPuppet = "Room/Puppet";

struct RoomPuppet : NetworkComponent {
    std::vector<std::string> heard;
    // While this is nil nothing is written, and then no stream is sent for the object at all.
    Value toStream;

    void Say(const std::string& word, const MessageInfo& info) {
        heard.push_back(fmt::format("{} from {}", word, info.sender));
    }
    // Reflected like Say, but without a MessageInfo parameter. A peer that calls it by name is
    // refused.
    void NotForPeers() { heard.push_back("intruder"); }

    void OnCreate() override {
        if (View() && !View()->CreationData().empty()) heard.push_back("made as " + View()->CreationData()[0].Text());
    }
    void OnWriteStream(StateStream& stream) override {
        if (!toStream.IsNil()) stream.Write(toStream);
    }
    void OnReadStream(StateStream& stream, const MessageInfo&) override {
        heard.push_back("read " + stream.Read().Text());
    }
    void OnConnectedToMaster() override { heard.push_back("connected"); }
    void OnJoinedRoom() override { heard.push_back("joined with seed " + RoomService::RoomProperty("seed").ToText()); }
    void OnRoomPropertiesChanged(const Table& changed) override {
        for (const auto& [key, value] : changed.entries) heard.push_back(key.ToText() + " " + value.ToText());
    }
    void OnDisconnected() override { heard.push_back("disconnected"); }
};

REFLECT(RoomPuppet, NetworkComponent).Method("Say", &RoomPuppet::Say).Method("NotForPeers", &RoomPuppet::NotForPeers);

Ref<RoomPuppet> MakeManager() {
    const auto object = SceneObject::Create("Manager");
    object->AddComponent<NetworkView>()->SetFixedViewId(2);
    return object->AddComponent<RoomPuppet>();
}

// The view must exist already, as a null from FindView is not caught here.
Ref<RoomPuppet> PuppetOf(int viewId) { return RoomService::FindView(viewId)->GetComponent<RoomPuppet>(); }

/// The game in a room of a real relay, as actor 2, with a scripted peer for its master.
class OnlineRoom : public testing::Test {
protected:
    void SetUp() override {
        peer.Connect(server.Port(), "Peer");
        Await([&] { return peer.Heard("connected"); });
        // The peer enters first to become actor 1 and master. It speaks the protocol directly, so
        // it packs the seed itself.
        peer.connection.Enter({room::EnterMode::Create, {.name = "race", .properties = {{"seed", PackValue(7)}}}});
        Await([&] { return peer.Heard("entered as 1"); });

        RoomService::SetServerUrl(server.Url());
        RoomService::Connect("1");
        Await(RoomService::IsConnected);
        RoomService::JoinRoom("race");
        Await(RoomService::InRoom);
    }

    void Await(const std::function<bool()>& isDone) {
        std::span peers(&peer, 1);
        // Each round polls the peer and runs one frame of the game before it asks, so both sides
        // make progress.
        ASSERT_TRUE(PollUntil(peers, [&] { return RunFrames(1), isDone(); }));
    }

    void PeerSpawns(int viewId, bool roomOwned, const char* path = kPuppet) {
        const Table recipe{{"path", path}, {"at", Vec3(1, 2, 0)}, {"data", Table::List({"guest"})}};
        peer.connection.SendToRoom(room::Spawn{0, viewId, roomOwned, PackValue(recipe)});
    }

    // The sender is left at 0, for the relay puts in the true one: the puppet hears "from 1".
    void PeerCalls(int viewId, const char* method, const std::vector<Value>& arguments) {
        peer.connection.SendToRoom(
            room::Call{{0, viewId, 1, PackValue(Table{{"call", method}, {"with", Table::List(arguments)}})}});
    }

    ServerFolder folder;
    server::Server server{folder.Options()};
    TestRoomClient peer;
    // Made before SetUp connects, so that its log begins with "connected".
    Ref<RoomPuppet> manager = MakeManager();
};

} // namespace

TEST(PackedValue, KeepsKindsAndRefusesWhatCannotTravel) {
    const std::map<int16_t, Value> sent = {{1, true}, {2, int16_t{5}}, {3, 5},       {4, 5.f},
                                           {5, 0.1},  {6, "text"},     {7, Value()}, {8, Vec3(1, 2, 3)}};
    const std::string bytes = PackValue(sent);
    const Table received = UnpackValue(bytes).GetTable();
    ASSERT_EQ(received.entries.size(), sent.size());
    for (const auto& [key, value] : received.entries) {
        EXPECT_EQ(key.GetKind(), Value::Kind::Short);
        EXPECT_EQ(value.GetKind(), sent.at(key.As<int16_t>()).GetKind());
        EXPECT_TRUE(value == sent.at(key.As<int16_t>())) << value.ToText();
    }
    // Every shorter piece, down to the empty one, must throw rather than give a value half read.
    for (size_t size = 0; size < bytes.size(); ++size) EXPECT_THROW(UnpackValue(bytes.substr(0, size)), ValueError);
    EXPECT_THROW(PackValue(SceneObject::Create("Thing")), ValueError);
}

TEST(OfflineRoom, AnswersAtOnceAndStartsOverWithinAFrame) {
    const auto manager = MakeManager();
    RoomService::SetOfflineMode(true);
    RoomService::CreateRoom("", {.properties = {{"seed", 7}}});
    RoomService::SetRoomProperties({{"vote", 2}});
    manager->View()->Call("Say", CallTarget::All, {"all"});
    manager->View()->Call("Say", CallTarget::Others, {"others"});
    // No frame has run yet, so all of these came within the calls themselves. The only player is
    // actor 1, so the call to the others reaches nobody.
    EXPECT_THAT(manager->heard, ElementsAre("connected", "joined with seed 7", "vote 2", "all from 1"));

    const auto first = RoomService::Instantiate(kPuppet, {}, 0, {"Ann"});
    const auto bot = RoomService::InstantiateRoomObject(kPuppet, {})->GetComponent<NetworkView>();
    EXPECT_THAT(PuppetOf(1001)->heard, ElementsAre("made as Ann"));
    EXPECT_TRUE(bot->IsMine());
    EXPECT_FALSE(bot->Owner());

    const double start = RoomService::NetworkTime();
    RunSeconds(2);
    EXPECT_GT(start, 0);
    EXPECT_NEAR(RoomService::NetworkTime() - start, 2, 0.05);

    RoomService::Disconnect();
    EXPECT_EQ(manager->heard.back(), "disconnected");
    // No frame lies between the two rooms. The old object is gone and its id 1001 is given out
    // again; the two frames further down show that no late clean-up takes the new object away.
    RoomService::SetOfflineMode(true);
    RoomService::CreateRoom();
    EXPECT_FALSE(first);
    const auto second = RoomService::Instantiate(kPuppet, {});
    RunFrames(2);
    EXPECT_EQ(RoomService::FindView(1001)->GetObject(), second.Get());
    EXPECT_EQ(RoomService::FindView(2), manager->View());
}

TEST_F(OnlineRoom, APeersObjectsTakeCallsAndStreamsUntilItLeaves) {
    EXPECT_THAT(manager->heard, ElementsAre("connected", "joined with seed 7"));
    PeerSpawns(1001, false);
    PeerSpawns(1002, true);
    Await([] { return RoomService::FindView(1002) != nullptr; });
    const auto racer = PuppetOf(1001), bot = PuppetOf(1002);
    EXPECT_EQ(racer->GetTransform()->Position(), Vec3(1, 2, 0));
    EXPECT_EQ(racer->View()->Owner()->name, "Peer");
    EXPECT_FALSE(bot->View()->IsMine());

    racer->GetObject()->SetActive(false);
    // Three of these must be dropped and logged: a path that leads out, a method closed to peers,
    // and a number where Say takes text. The inactive racer still gets the rest.
    PeerSpawns(1003, false, "../Settings");
    PeerCalls(1001, "NotForPeers", {});
    PeerCalls(1001, "Say", {42});
    PeerCalls(1001, "Say", {"hello"});
    peer.connection.SendToRoom(room::Stream{{0, 1001, 1, PackValue(Table::List({"here"}))}});
    Await([&] { return racer->heard.size() >= 3; });
    EXPECT_THAT(racer->heard, ElementsAre("made as guest", "hello from 1", "read here"));
    EXPECT_EQ(TimesLogged("Dropped a message from player 1"), 3);

    peer.connection.Disconnect();
    Await([&] { return !racer; });
    // The room's object outlives the peer, and the game, now alone, controls it as master.
    EXPECT_TRUE(bot->View()->IsMine());
    RoomService::Disconnect();
    RunFrames(1);
    EXPECT_FALSE(bot);
    EXPECT_EQ(manager->heard.back(), "disconnected");
}

TEST_F(OnlineRoom, OwnObjectsStreamTenTimesASecondAndCallsAreNotEchoed) {
    RoomService::Instantiate(kPuppet, {});
    RoomService::Instantiate(kPuppet, {});
    PuppetOf(2001)->toStream = "here";
    RunSeconds(2);
    manager->heard.clear();
    manager->View()->Call("Say", CallTarget::All, {"once"});
    RoomService::SetRoomProperties({{"2001_vote", 1}});
    RoomService::DestroyOwnObjects();
    // The despawn is sent last, so by then the peer has every stream. Two seconds at ten a second
    // make 20, and one either way is allowed.
    Await([&] { return manager->heard.size() >= 2 && peer.Heard("despawn 2002"); });

    EXPECT_THAT(manager->heard, ElementsAre("once from 2", "2001_vote 1"));
    EXPECT_NEAR(std::ranges::count(peer.heard, "stream 2001 from 2"), 20, 1);
    EXPECT_FALSE(peer.Heard("stream 2002 from 2"));
}

TEST_F(OnlineRoom, TheSharedClockFollowsAPushedServer) {
    const double start = RoomService::NetworkTime();
    // Both clocks jump by 1000, so the time is right at once. Next the server alone jumps, which
    // the game learns only from a later sample, hence the wait; 1900 leaves some room below the
    // full 2000.
    Time::Skip(1000);
    server.AdvanceClock(1000);
    EXPECT_GE(RoomService::NetworkTime(), start + 1000);

    server.AdvanceClock(1000);
    Await([&] { return RoomService::NetworkTime() > start + 1900; });
    EXPECT_TRUE(RoomService::InRoom());
}
