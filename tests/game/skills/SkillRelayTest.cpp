/*
 * Plays a race between two real clients in two processes, joined through one server, and checks
 * that skills run, end and are refused alike on both. The test process hosts the server and the
 * client "Me"; a forked child is "Other" and obeys text commands from a socket pair, with one
 * reply to each. Both keep stepping frames while they wait, because a client that stands still
 * relays nothing. A test puts one question to both sides until the answers agree, then sends
 * marker skills there and back and asks again. The last test needs no server: it hands packets
 * directly to the receiving methods.
 */
#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "engine/scene/Transform.h"
#include "game/core/events/PlayerEvent.h"
#include "game/core/events/RaceEvent.h"
#include "game/core/lua/LuaMap.h"
#include "game/level/RaceWorld.h"
#include "game/race/network/NetworkManager.h"
#include "game/skills/SkillEvent.h"
#include "game/skills/SkillNetwork.h"
#include "game/skills/SkillNetworkPacket.h"
#include "game/skills/SkillSystem.h"
#include "platform/room/RoomService.h"
#include "support/engine/EngineTest.h"
#include "support/game/Arena.h"
#include "support/game/EventLog.h"
#include "support/server/TestServer.h"

using namespace Trevalon;
using namespace support;
using platform::RoomService;

namespace {

// Each skill emits an event of its own, so a count of that event tells whether the skill ran on a
// client. "unlucky" has no chance at all and must leave LUCKY at 0, "marker" serves Flush, and the
// two cooldowns of 1 and 3 seconds are for the test of drifting clocks.
constexpr auto kTestSkills = R"(
    export { ID = "unlucky", Chance = 0, OnCast = { EMIT = "LUCKY" } }
    export { ID = "marker", Expire = 0.1, OnCast = { EMIT = "MARK" } }
    export { ID = "cooled", Cooldown = 1, OnCast = { EMIT = "COOL" } }
    export { ID = "also_cooled", Cooldown = 3, OnCast = { EMIT = "ALSO_COOL" } })";

// Commands carry names because the two processes share no objects; each finds its own copy of the
// racer. Returns null for a name that is not in the race.
Ref<Character> Named(std::string_view name) {
    for (const auto& [id, racer] : RaceWorld::Characters) {
        if (racer && racer->Username == name) return racer;
    }
    return nullptr;
}

/// How many behaviours of the racer's skill are running that every client casts, and a digest of their ids.
std::string IDsOf(std::string_view skill, Ref<Character> racer) {
    std::vector<std::string> ids;
    for (const auto& behaviour : SkillSystem::ActiveBehaviours()) {
        // The skill's name and caster are read from the root, since a part deeper down carries its
        // own ID, such as that of a kind.
        auto root = behaviour;
        while (root->parent) root = root->parent;
        const bool isEverywhere = behaviour->networkID.find(':') == std::string::npos;
        if (root->ID == skill && root->caster == racer->GetObject() && isEverywhere)
            ids.push_back(behaviour->networkID);
    }
    // The digest depends on order, and the two processes may list their behaviours differently.
    // The count in front lets a test tell "nothing runs" from a real match.
    std::ranges::sort(ids);
    return fmt::format("{} {:x}", ids.size(), std::hash<std::string>()(fmt::format("{}", fmt::join(ids, " "))));
}

/// One of the two processes. Its racer stands still, and it counts the events that it hears.
class Client {
public:
    // Returns once the client is in the room or the wait has run out. The server's address has to
    // be set before Connect, and both processes compile the same test skills so that a cast by one
    // names a skill the other knows.
    Client(const std::string& url, std::string name) : m_name(std::move(name)) {
        RoomService::SetServerUrl(url);
        TestRace::StartServices();
        LuaMap::Compile(kTestSkills);
        NetworkManager::SetRaceOptions(RaceType::FRIEND_RACE, "eu=duel");
        NetworkManager::Get()->Connect();
        Play(RoomService::InRoom);
        TestRace::LayFlatTrack();
        TestRace::AddRacer(m_name, false);
    }

    static bool Play(const std::function<bool()>& isDone, float seconds = 20) {
        // The sleep holds this process near real time, which gives the server and the other
        // process a chance to answer between frames. The comma makes the lambda return isDone().
        return TestRace::RunUntil([&] { return std::this_thread::sleep_for(std::chrono::milliseconds(16)), isDone(); },
                                  seconds);
    }

    /// "ready", "cast SKILL", "place X", "stars N", "tap N", "count EVENT", "has NAME TAG", "ids NAME SKILL", "bar", or
    /// what no honest client sends: "forge SKILL NAME" casts the skill in the name of NAME's racer, "end SKILL NAME"
    /// sends the end of each part of that racer's skill, "order-end SKILL NAME" orders each part ended, and "forge-kind
    /// KIND CASTER TARGET N" casts a gift of N stars or a hit in the name of CASTER's racer.
    std::string Do(const std::string& command) {
        // Words that the command lacks stay empty, so each verb may read only the arguments it is
        // documented with.
        std::string verb, first, second, third, fourth;
        std::istringstream(command) >> verb >> first >> second >> third >> fourth;
        const auto racer = Named(m_name);
        if (verb == "ready") Ready();
        if (verb == "cast") Arena::Cast(first, racer);
        if (verb == "place") Arena::Place(racer, std::stof(first));
        if (verb == "stars") racer->StarsCollected = std::stof(first);
        // The verb is tested before the number is parsed; std::stoi would throw on the first word
        // of, say, "cast skill_shield".
        for (int tap = 0; verb == "tap" && tap < std::stoi(first); ++tap) PlayerEvent::Emit(PlayerEvent::ON_RACE_TAP);
        // An event is listened for by one of the two logs, so the sum is simply that log's count.
        if (verb == "count") return std::to_string(m_skillEvents.Count(first) + m_deaths.Count(first));
        if (verb == "has") return Arena::Has(Named(first), second) ? "yes" : "no";
        if (verb == "ids") return IDsOf(second, Named(first));
        if (verb == "forge") Forge(first, Named(second));
        if (verb == "end") EndAnother(first, Named(second));
        if (verb == "order-end") OrderEnds(first, Named(second), racer);
        if (verb == "forge-kind") ForgeKind(first, Named(second), Named(third), fourth);
        // Verbs without an answer still say "done", because the other process takes an empty reply
        // for none yet.
        return verb == "bar" ? fmt::format("{}", racer->StarsCollected) : "done";
    }

private:
    static void Forge(const std::string& skill, Ref<Character> victim) {
        // A fresh id made here, but with the victim's racer as caster. The call goes to the others
        // only, so nothing is cast in this process.
        const SkillNetworkPacket packet{SkillSystem::CastIDToKey(skill), SkillNetwork::GenerateNetworkID(),
                                        SkillNetwork::FindNetworkID(victim->GetObject())};
        SkillNetwork::NetworkConnector->Call("RemoteSkillCast", platform::CallTarget::Others,
                                             {Table::List(packet.Serialize())});
    }

    // Ids are taken from this client's own copy of the skill, so it must already be running here;
    // otherwise nothing is sent.
    static void EndAnother(std::string_view skill, Ref<Character> victim) {
        for (const auto& behaviour : SkillSystem::ActiveBehaviours()) {
            auto root = behaviour;
            while (root->parent) root = root->parent;
            if (root->ID != skill || root->caster != victim->GetObject()) continue;
            const SkillNetworkPacket end{.NetworkID_Behaviour = behaviour->networkID};
            SkillNetwork::NetworkConnector->Call("RemoteDeactivate", platform::CallTarget::Others,
                                                 {Table::List(end.Serialize())});
        }
    }

    static void Send(const std::string& call, const SkillNetworkPacket& packet) {
        SkillNetwork::NetworkConnector->Call(call, platform::CallTarget::Others, {Table::List(packet.Serialize())});
    }

    /// As the ends that a pet theft or an expiry relays, in the name of this client's own racer.
    static void OrderEnds(std::string_view skill, Ref<Character> victim, Ref<Character> self) {
        // One order names the whole skill and one more names each running part by its id: a skill
        // with three parts running gets four orders. The caster is truthfully this client's racer,
        // so it is the victim's skill being another's that must stop them.
        std::vector<std::pair<NetworkParam, std::string>> orders{{NetworkParam::BEHAVIOUR_ID, std::string(skill)}};
        for (const auto& behaviour : SkillSystem::ActiveBehaviours()) {
            auto root = behaviour;
            while (root->parent) root = root->parent;
            if (root->ID == skill && root->caster == victim->GetObject())
                orders.emplace_back(NetworkParam::NETWORK_ID, behaviour->networkID);
        }
        for (const auto& [key, id] : orders)
            Send("RemoteBehaviourCast", {SkillSystem::CastIDToKey("DEACTIVATE"),
                                         SkillNetwork::GenerateNetworkID(),
                                         SkillNetwork::FindNetworkID(self->GetObject()),
                                         "",
                                         {{key, Value(id)}}});
    }

    static void ForgeKind(const std::string& kind, Ref<Character> caster, Ref<Character> target,
                          const std::string& stars) {
        SkillBehaviour::Parameters data{{NetworkParam::DAMAGE_RESPAWN_TIME, 1.f}};
        // The number is parsed only for a gift; a command such as "forge-kind DAMAGE Me Me" has
        // none, and std::stof would throw on the empty word.
        if (kind == "GIVE_STARS") data = {{NetworkParam::STEAL_NUM_STARS, std::stof(stars)}};
        Send("RemoteBehaviourCast", {SkillSystem::CastIDToKey(kind), SkillNetwork::GenerateNetworkID(),
                                     SkillNetwork::FindNetworkID(caster->GetObject()),
                                     SkillNetwork::FindNetworkID(target->GetObject()), data});
    }

    static void Ready() {
        // Both clients must have joined before this is called, or the wait runs to its limit.
        Play([] { return RaceWorld::NumPlayers() == 2; });
        for (const auto& [id, racer] : RaceWorld::Characters) {
            racer->IsRaceRunning = true;
            // The race runs but nobody advances, so racers stay where "place" puts them and
            // distances are known.
            racer->SpeedMultiplier = 0;
        }
    }

    std::string m_name;
    // Both logs count from construction on and are not reset, so the numbers in a test are totals
    // since its start.
    EventLog<SkillEvent> m_skillEvents{{"MARK", "LUCKY", "COOL", "ALSO_COOL", "ON_WEAPON_SHIELD_EXPIRED",
                                        "ON_BOLAS_STUN", "ON_PET_CAST", "ON_USE_WEAPON_ARROW"}};
    EventLog<PlayerEvent> m_deaths{PlayerEvent::PLAYER_DIED};
};

// The socket keeps message borders, so one read yields one whole command or reply, as long as it
// fits the 128 bytes. Without waiting, an empty string means that nothing has come; an error or a
// closed socket gives the same.
std::string Receive(int socket, int flags = 0) {
    char text[128];
    return {text, static_cast<size_t>(std::max<ssize_t>(recv(socket, text, sizeof text, flags), 0))};
}

// Writing to a process that has died returns an error here instead of raising SIGPIPE, which would
// end the test run.
void Send(int socket, const std::string& text) { send(socket, text.data(), text.size(), MSG_NOSIGNAL); }

[[noreturn]] void BeTheOtherClient(int socket) {
    // If the test process dies before TearDown, the child goes with it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    try {
        Client client(Receive(socket), "Other");
        Send(socket, "joined");
        Client::Play(
            [&] {
                // Reads without blocking, so the race goes on between commands, and takes at most
                // one command per check.
                if (const std::string command = Receive(socket, MSG_DONTWAIT); !command.empty())
                    Send(socket, client.Do(command));
                return false;
            },
            120);
    } catch (...) {
    }
    // Leaves without returning into the copied test runner and without running its exit handlers.
    _exit(1);
}

class SkillRelay : public testing::Test {
protected:
    void SetUp() override {
        // Forked before the server has threads.
        int sockets[2];
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET, 0, sockets), 0);
        m_child = fork();
        if (m_child == 0) BeTheOtherClient(sockets[1]);
        // With this copy closed, the child holds the only other end: if it dies while joining, the
        // read for "joined" returns empty instead of blocking.
        close(sockets[1]);
        m_socket = sockets[0];

        m_server.emplace(m_folder.Options());
        Send(m_socket, m_server->Url());
        ASSERT_EQ(Receive(m_socket), "joined");
        m_client.emplace(m_server->Url(), "Me");
        Me("ready");
        Other("ready");
        Me("place 0");
        Other("place 10");
        // Me's own copy of Other has to arrive near 10 before a test aims at it.
        ASSERT_TRUE(Client::Play([] { return Arena::X(Named("Other")) > 9; }));
    }

    void TearDown() override {
        // The child's loop would otherwise go on to its time limit. Waiting for it afterwards
        // leaves no zombie behind.
        kill(m_child, SIGKILL);
        waitpid(m_child, nullptr, 0);
    }

    std::string Me(const std::string& command) { return m_client->Do(command); }
    // Keeps this client's frames running until the reply comes. After the time limit it returns
    // "", which matches no expected answer.
    std::string Other(const std::string& command) {
        Send(m_socket, command);
        RunFrames(1);
        std::string reply;
        Client::Play([&] { return !(reply = Receive(m_socket, MSG_DONTWAIT)).empty(); });
        return reply;
    }

    /// Waits for the answer on both clients, and checks that it stays once all that was sent has gone there and back.
    void ExpectOnBoth(const std::string& question, const std::string& answer) {
        SCOPED_TRACE(question);
        // An answer like "0" or "no" may be right before anything has arrived, and a count may
        // pass through 1 on its way to 2. That is why both clients are asked once more after the
        // flush.
        for (int i = 0; i < 300 && (Other(question) != answer || Me(question) != answer); ++i) continue;
        Flush();
        EXPECT_EQ(Me(question), answer);
        EXPECT_EQ(Other(question), answer);
    }

    // Relies on calls arriving in the order sent: once a marker has arrived, so has what its
    // sender sent before it. If Me counts 1 after its cast, Other is awaited at 1, then casts its
    // own, and Me is awaited past 1.
    void Flush() {
        Me("cast marker");
        const std::string marks = Me("count MARK");
        for (int i = 0; i < 300 && Other("count MARK") != marks; ++i) continue;
        Other("cast marker");
        Client::Play([&] { return Me("count MARK") != marks; });
    }

private:
    pid_t m_child = 0;
    int m_socket = -1;
    ServerFolder m_folder;
    std::optional<server::Server> m_server;
    // Members are destroyed from the last up, so the client goes before its server, and the server
    // before its folder.
    std::optional<Client> m_client;
};

} // namespace

TEST_F(SkillRelay, AShieldAKillAndAReflectionHappenOnceOnBothClients) {
    Me("cast unlucky");
    Other("cast skill_shield");
    ExpectOnBoth("has Other MODIFIER_SHIELD_ALL", "yes");
    Me("cast skill_homing_arrow");
    ExpectOnBoth("count ON_WEAPON_SHIELD_EXPIRED", "1");
    ExpectOnBoth("count PLAYER_DIED", "0");

    Me("cast skill_glaive");
    ExpectOnBoth("count PLAYER_DIED", "1");
    // The respawn has to be over on both sides, or the next exchange would meet a racer still dead
    // or invincible.
    ExpectOnBoth("has Other MODIFIER_DEAD", "no");
    ExpectOnBoth("has Other MODIFIER_INVINCIBLE", "no");

    Other("cast skill_mirror_skin");
    Flush();
    Me("cast skill_homing_arrow");
    ExpectOnBoth("has Me MODIFIER_DEAD", "yes");
    // Totals: Other died by the glaive, and now Me by its own arrow.
    ExpectOnBoth("count PLAYER_DIED", "2");
    ExpectOnBoth("count ON_USE_WEAPON_ARROW", "3");
    ExpectOnBoth("has Other MODIFIER_REFLECTS_PROJECTILES", "no");
    ExpectOnBoth("count LUCKY", "0");
}

TEST_F(SkillRelay, NoClientCastsOrEndsAnotherRacersSkills) {
    Other("forge cooled Me");
    Other("forge skill_shield Me");
    Me("cast skill_shield");
    ExpectOnBoth("has Me MODIFIER_SHIELD_ALL", "yes");
    Other("end skill_shield Me");
    Flush();
    ExpectOnBoth("count COOL", "0");
    ExpectOnBoth("has Me MODIFIER_SHIELD_ALL", "yes");
    // "has" cannot tell one shield from two; the number of ids and their digest can.
    EXPECT_EQ(Me("ids Me skill_shield"), Other("ids Me skill_shield")) << "one shield, the same on both";
}

TEST_F(SkillRelay, NoClientEndsAnotherRacersShieldOrRideNorGivesOrHitsInItsName) {
    Me("stars 20");
    Me("cast skill_shield");
    Me("cast skill_pet_wolf");
    ExpectOnBoth("has Me MODIFIER_SHIELD_ALL", "yes");
    ExpectOnBoth("has Me MODIFIER_MOUNTED", "yes");

    Other("order-end skill_shield Me");
    Flush();
    ExpectOnBoth("has Me MODIFIER_SHIELD_ALL", "yes");
    Other("order-end skill_pet_wolf Me");
    Flush();
    ExpectOnBoth("has Me MODIFIER_MOUNTED", "yes");
    Other("forge-kind GIVE_STARS Me Me 55");
    // This gift is truthfully Other's own, but negative: taken, it would leave 5 of the 20 stars.
    Other("forge-kind GIVE_STARS Other Me -15");
    Flush();
    EXPECT_EQ(Me("bar"), "20") << "a gift in another's name, and one that takes";
    Other("forge-kind DAMAGE Me Me");
    Flush();
    ExpectOnBoth("has Me MODIFIER_SHIELD_ALL", "yes");
    ExpectOnBoth("has Me MODIFIER_MOUNTED", "yes");

    // A tiger's roar scares a rider off its pet on every client.
    Other("place 1");
    Other("cast skill_pet_tiger");
    // The counterpart to the refusals above: an end that a real skill causes must still reach both
    // clients.
    ExpectOnBoth("has Me MODIFIER_MOUNTED", "no");
    ExpectOnBoth("has Other MODIFIER_MOUNTED", "yes");
    ExpectOnBoth("has Me MODIFIER_SHIELD_ALL", "yes");
    ExpectOnBoth("count PLAYER_DIED", "0");
}

TEST_F(SkillRelay, ATrapAndTheftsHappenOnceOnBothClients) {
    // Me casts at 0 and then moves off to 30, so Other, brought to 0, is the one caught.
    Me("cast skill_hunting_trap");
    Me("place 30");
    Other("place 0");
    ExpectOnBoth("has Other MODIFIER_FREEZE", "yes");
    Other("tap 20");
    for (int i = 0; i < 3; ++i) Flush();
    // Asked of Me, whose process saw none of the taps.
    EXPECT_EQ(Me("has Other MODIFIER_FREEZE"), "no");
    ExpectOnBoth("count ON_BOLAS_STUN", "1");

    Other("stars 20");
    Other("cast skill_pet_wolf");
    Me("cast skill_ari");
    Me("cast skill_dutch");
    Flush();
    Me("place 0");
    ExpectOnBoth("has Me MODIFIER_MOUNTED", "yes");
    ExpectOnBoth("has Other MODIFIER_MOUNTED", "no");
    ExpectOnBoth("count ON_PET_CAST", "2");
    // Six of Other's 20 stars have changed hands, leaving 14. A theft carried out by both clients
    // would upset this split.
    EXPECT_EQ(Me("bar"), "6");
    EXPECT_EQ(Other("bar"), "14");
}

TEST_F(SkillRelay, ReplicasGoByTheIdsOfWhatTheyCopy) {
    Me("stars 20");
    Me("cast skill_pet_tiger");
    Other("cast skill_shield");
    Other("cast skill_mike");
    Flush();
    for (const char* skill : {"Me skill_pet_tiger", "Other skill_shield", "Other skill_mike"}) {
        const std::string question = fmt::format("ids {}", skill);
        // Two clients that run nothing would agree as well, so an answer counting 0 ids is ruled
        // out first.
        EXPECT_THAT(Me(question), testing::Not(testing::StartsWith("0 "))) << skill;
        ExpectOnBoth(question, Me(question));
    }
}

TEST_F(SkillRelay, ASkillRunsOnBothClientsOrOnNeitherWhateverTheirClocksSay) {
    // The two clocks drift apart: this process steps its frames as fast as it can, or not at all for a while.
    Me("cast cooled");
    ExpectOnBoth("count COOL", "1");
    // Frames without sleeps take this client past the 1 second cooldown while hardly any time
    // passes for the other, which must still accept the cast.
    RunFrames(61);
    Me("cast cooled");
    ExpectOnBoth("count COOL", "2");

    Me("cast also_cooled");
    for (int i = 0; i < 300 && Other("count ALSO_COOL") != "1"; ++i) continue;
    // The reverse: real time takes Other past the 3 seconds, but this client steps no frame, so
    // its own cooldown still holds. The caster refuses, and the count stays at 1 on both.
    std::this_thread::sleep_for(std::chrono::milliseconds(3500));
    Me("cast also_cooled");
    ExpectOnBoth("count ALSO_COOL", "1");
}

TEST(SkillPackets, MalformedOnesAreDroppedAndNoKindCanCrashItsReceiver) {
    Arena arena;
    const auto relay = SkillNetwork::NetworkProxy->GetComponent<SkillNetwork>();
    const std::string me = SkillNetwork::FindNetworkID(arena.me->GetObject());
    const std::string rival = SkillNetwork::FindNetworkID(arena.rival->GetObject());
    const Value damage = Value::FromShort(SkillSystem::CastIDToKey("DAMAGE"));
    // From this client's own racer, which may strike the rival.
    const platform::MessageInfo mine{RoomService::LocalPlayer().actorNumber};
    // The id begins with the sender's actor number, as in "1.90" for actor 1, so the packets agree
    // with who sends them.
    const std::string made = fmt::format("{}.90", mine.sender);
    const auto respawnTime = [](Value seconds) { return Table{{Value::FromShort(12), seconds}}; };
    // Apart from the bare text, each entry departs in one point from the packet accepted below: a
    // value too few or too many, a wrong type, a NaN, an unknown caster or a key below zero.
    const Value malformed[] = {
        "text",
        Table::List({damage, made, me, rival}),
        Table::List({damage, made, me, rival, respawnTime(1.f), 6}),
        Table::List({"DAMAGE", made, me, rival, respawnTime(1.f)}),
        Table::List({damage, 90, me, rival, respawnTime(1.f)}),
        Table::List({damage, made, me, rival, true}),
        Table::List({damage, made, me, rival, respawnTime("soon")}),
        Table::List({damage, made, me, rival, respawnTime(std::nanf(""))}),
        Table::List({damage, made, "nobody", rival, respawnTime(1.f)}),
        Table::List({Value::FromShort(-1), made, me, rival, respawnTime(1.f)}),
    };
    EventLog<SkillEvent> heard(SkillEvent::BEHAVIOUR_PRE_CAST);
    for (const Value& values : malformed) {
        relay->RemoteBehaviourCast(values, mine);
        relay->RemoteSkillCast(values, mine);
    }
    EXPECT_TRUE(heard.events.empty());
    // Shows that the intact packet does work, so the ones before were dropped for what was wrong
    // with them and not for their sender or target.
    relay->RemoteBehaviourCast(Table::List({damage, made, me, rival, respawnTime(1.f)}), mine);
    EXPECT_TRUE(arena.rival->IsDead());

    // Keys run without gaps from 0, so the first one without a cast id ends the list. Each is
    // tried with no target and with both racers, joined by "__", and with no parameters.
    for (std::int16_t key = 0; SkillSystem::KeyToCastID(key); ++key) {
        for (const std::string& targets : {std::string(), rival + "__" + me}) {
            const Value values = Table::List(SkillNetworkPacket{key, made + "1", me, targets, {}}.Serialize());
            relay->RemoteBehaviourCast(values, mine);
            relay->RemoteSkillCast(values, mine);
            RunFrames(3);
        }
    }
    // A crash would already have ended the process. What remains to check is that missing
    // parameters left no NaN or infinity in the racer's place or speed.
    EXPECT_TRUE(std::isfinite(Arena::X(arena.me)) && std::isfinite(arena.me->SpeedMultiplier));
}
