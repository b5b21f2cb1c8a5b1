/*
 * Runs matchmaking, bot profiles, countdown calls and whole races against a server started inside
 * the test. For a race between two clients, the fixture forks a second game process that makes the
 * room and is its master, while the test process is the guest. The two share one room name and
 * meet through pipes first and through room calls afterwards. The fork has to come before the
 * server starts, and the server's address has to be set before a client joins.
 */
#include "game/race/network/NetworkManager.h"

#include <gmock/gmock.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <csignal>

#include "engine/app/Log.h"
#include "engine/app/Loop.h"
#include "engine/app/Preferences.h"
#include "engine/app/Time.h"
#include "engine/scene/Transform.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterNetwork.h"
#include "game/core/events/PlayerEvent.h"
#include "game/core/events/RaceEvent.h"
#include "game/core/timing/Timer.h"
#include "game/level/RaceWorld.h"
#include "game/race/network/BotProfile.h"
#include "game/race/network/NetworkEvent.h"
#include "game/shell/Globals.h"
#include "game/skills/SkillSystem.h"
#include "platform/room/NetworkView.h"
#include "platform/room/RoomService.h"
#include "support/engine/EngineTest.h"
#include "support/game/EventLog.h"
#include "support/game/TestRace.h"
#include "support/server/RawRoomClient.h"
#include "support/server/TestServer.h"

using namespace Trevalon;
using namespace support;
using platform::CallTarget;
using platform::RoomService;

namespace {

/// Runs frames at the pace of real time, as the clients of a room must.
bool PlayUntil(const std::function<bool()>& isDone, float seconds = 30) {
    // The deadline moves on by a sixtieth of a second per check, so the time a frame takes is not
    // added to the sleep. After a slow frame the next sleeps are shorter or nil until the pace is
    // regained.
    auto nextFrame = std::chrono::steady_clock::now();
    return TestRace::RunUntil(
        [&] {
            std::this_thread::sleep_until(nextFrame += std::chrono::microseconds(16667));
            return isDone();
        },
        seconds);
}

// True once the client is in a room, which may also be an offline one, and false if that takes
// longer than PlayUntil's 30 seconds. The options are set before Connect.
bool Join(RaceType type, const std::string& roomName = "") {
    TestRace::StartServices();
    NetworkManager::SetRaceOptions(type, roomName);
    NetworkManager::Get()->Connect();
    return PlayUntil(RoomService::InRoom);
}

// Null while no racer of that name is here, which lets callers wait for one to arrive or to leave.
Ref<Character> Named(std::string_view name) {
    for (const auto& [id, racer] : RaceWorld::Characters) {
        if (racer && racer->Username == name) return racer;
    }
    return nullptr;
}

// The racer must exist, as the result of Named is used unchecked.
float XOf(std::string_view name) { return Named(name)->GetTransform()->Position().x; }

/// What the lobby and the race screen do for each client, on a track with a wall that takes a jump.
void RaceOnceFull(const std::string& name) {
    TestRace::LayFlatTrack();
    // The wall spans x from 148 to 152 and y from 0 to 4, so a racer that does not jump is held
    // before 148.
    Spawn(R"(return object "Wall" { layer = "Ground", BoxCollider { center = { 150, 2 }, size = { 4, 4 } } })");
    // Subscribed before the racer is added. The race is arranged and started right in the handler,
    // without waiting for the countdown to run out.
    GameEvent::On<RaceEvent>("Test", RaceEvent::COUNTDOWN_STARTED, [] {
        RaceEvent::Emit(RaceEvent::RACE_ARRANGE);
        RaceEvent::Emit(RaceEvent::RACE_STARTED);
    });
    TestRace::AddRacer(name, false);
}

constexpr auto kSharedRoom = "eu=together";

/// Lets the two processes take turns: each end waits for the other's byte, for a bounded time.
struct Turns {
    // As pipe() fills them, index 0 is the reading end and 1 the writing end. They must be made
    // before the fork, or the two processes would not share them.
    int toMaster[2] = {-1, -1}, toGuest[2] = {-1, -1};

    // The byte stays in the pipe until it is read, so passing the turn before the other side waits
    // for it is fine.
    static bool Pass(const int (&pipe)[2]) { return write(pipe[1], "!", 1) == 1; }
    // False on a timeout or a closed pipe. With 0 milliseconds it only looks whether a byte is
    // there, so a caller can go on running frames between looks.
    static bool Await(const int (&pipe)[2], int milliseconds = 30'000) {
        pollfd ready{.fd = pipe[0], .events = POLLIN};
        char byte;
        return poll(&ready, 1, milliseconds) == 1 && read(pipe[0], &byte, 1) == 1;
    }
};
// Global because the master's part is a plain function pointer, whose lambda cannot capture
// anything.
Turns turns;

/// The names of the finished racers, the winner's first.
std::vector<std::string> FinishOrder() {
    std::vector<std::string> names;
    for (const auto& view : RaceWorld::FinishedPlayers)
        names.push_back(view->GetObject()->GetComponent<Character>()->Username);
    return names;
}

/// A room whose master is another process. This one is its guest.
class TwoClients : public testing::Test {
protected:
    /// Comes back in the room, with the guest's racer ready. The master plays its part once it has started the race.
    void RaceAgainst(bool (*mastersPart)()) {
        // Forked before the server has threads.
        int urlPipe[2], roomPipe[2];
        // The first pipe carries the server's address to the child. Nothing is written to the
        // second: its closing is the signal.
        ASSERT_TRUE(pipe(urlPipe) == 0 && pipe(roomPipe) == 0);
        master = fork();
        // The child leaves by _exit, so it runs neither the rest of the test nor the exit handlers
        // it copied from the parent. Its status is 0 only if hosting the race and the master's
        // part both succeed.
        if (master == 0) _exit(HostRace(urlPipe[0], roomPipe[1]) && mastersPart() ? 0 : 1);
        // The parent has to give up its own copy of the writing end, or the read below would never
        // see the end of the pipe.
        close(roomPipe[1]);

        // The child is still blocked reading the address at this point, so it cannot try to
        // connect before the server exists.
        server.emplace(folder.Options());
        RoomService::SetServerUrl(server->Url());
        ASSERT_GT(write(urlPipe[1], server->Url().data(), server->Url().size()), 0);
        char nothing;
        ASSERT_EQ(read(roomPipe[0], &nothing, 1), 0); // The other process closes it once it has made the room.
        ASSERT_TRUE(Join(RaceType::FRIEND_RACE, kSharedRoom));
        RaceOnceFull("Guest");
        // The three are the guest, the master and the master's bot.
        ASSERT_TRUE(PlayUntil([] { return RaceWorld::NumPlayers() == 3; }));
        // The master holds back the countdown until it sees this flag on its copy of the guest.
        Named("Guest")->Network->SendRPCToAll("SetReadyForRacing");
    }

    /// Waits for the other process to end.
    bool MasterSucceeded() const {
        // Status is 0 only for a normal exit with code 0, so a killed child counts as failed. The
        // wait runs no frames, and it reaps the child, so a second call would find none and return
        // false.
        int status = -1;
        waitpid(master, &status, 0);
        return status == 0;
    }

    pid_t master = 0;

private:
    static bool HostRace(int urlPipe, int roomPipe) {
        // If the test process dies or ends early, the kernel kills this one too, so no game
        // process is left running.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // Zeroed, and read one byte short of its size, so the address is always terminated.
        char url[64] = {};
        if (read(urlPipe, url, sizeof url - 1) <= 0) return false;
        RoomService::SetServerUrl(url);
        // The pipe is closed after joining, which lets this process enter the room before the
        // guest does.
        Join(RaceType::FRIEND_RACE, kSharedRoom);
        close(roomPipe);
        RaceOnceFull("Master");
        TestRace::AddRacer("Bot", true);
        // The guest's copies register on their first frame.
        if (!PlayUntil([] { return Named("Guest") && Named("Guest")->IsReadyForRacing; })) return false;
        NetworkManager::SortPlayersInLobby();
        // The network time goes with the call, so that all clients count from the same moment.
        NetworkManager::Get()->View()->Call("StartCountdown", CallTarget::All, {RoomService::NetworkTime()});
        return true;
    }

    // Declared before the server, so the folder outlives it. The server is optional because it may
    // be made only after the fork.
    ServerFolder folder;
    std::optional<server::Server> server;
};

/// What the lobby does when a connection ends for a silent reconnect.
void ReconnectLikeTheLobby() {
    // The event brings the type and name of the race to enter next. They are set between leaving
    // the old connection and opening the new one.
    GameEvent::On<NetworkEvent>("Lobby", NetworkEvent::PHOTON_ON_SILENT_RECONNECT, [](const NetworkEvent& e) {
        NetworkManager::Get()->Disconnect();
        NetworkManager::SetRaceOptions(e.raceType, e.racePassword);
        NetworkManager::Get()->Connect();
    });
}

// Starts a server for each test. The folder is declared first because the server takes its options
// from it and must be gone before it is.
class Matchmaking : public testing::Test {
protected:
    Matchmaking() { RoomService::SetServerUrl(server.Url()); }

    ServerFolder folder;
    server::Server server{folder.Options()};
};

} // namespace

// Values are matched by position and type: "3" in place of the number 3 is refused, not converted,
// and so is a list that is one value short.
TEST(NetworkPlayerData, TakesBackOnlyWhatItSent) {
    const NetworkPlayerData sent{"Ann", "izel", 3, 4, "wolf", true, 7, 8, 9, 10, 11, 12, 13};
    std::vector<Value> values = sent.Serialize();
    EXPECT_EQ(values.at(4), Value("wolf"));
    EXPECT_EQ(NetworkPlayerData::Deserialize(values), sent);
    values[2] = "3";
    EXPECT_FALSE(NetworkPlayerData::Deserialize(values));
    values = sent.Serialize();
    values.pop_back();
    EXPECT_FALSE(NetworkPlayerData::Deserialize(values));
}

// The expected ends are 9 above and 10 below the average, cut to the range 1 to 999: 5 gives 1 to
// 14, and 995 gives 985 to 999.
TEST(BotProfile, StaysSaneAtBothEndsOfTheLevels) {
    TestRace::StartServices();
    const struct { int average, lowest, highest; } cases[] = {{5, 1, 14}, {995, 985, 999}};
    for (const auto& c : cases) {
        std::set<int> levels;
        // Many draws, since the checks below want the lowest and the highest level to have turned
        // up exactly.
        for (int i = 0; i < 300; ++i) {
            const NetworkPlayerData bot = DrawBotProfile(c.average, 2, 1);
            levels.insert(bot.level);
            if (bot.level > 5) {
                EXPECT_GT(bot.place_finished_1, 0) << bot.level;
            }
            EXPECT_GE(bot.kills, bot.games_played);
        }
        EXPECT_EQ(*levels.begin(), c.lowest);
        EXPECT_EQ(*levels.rbegin(), c.highest);
    }
}

// The direct call comes from sender 7, which is not the master, and is ignored. Of the two calls
// through the view the first counts: 100 plus 5.5 gives 105.5, where 50 would give 55.5 and 200
// would give 205.5.
TEST(RaceCalls, OnlyTheMastersFirstCountdownCounts) {
    TestRace race({.bots = 1, .flat = true});
    EventLog<RaceEvent> heard(RaceEvent::COUNTDOWN_STARTED);
    NetworkManager::Get()->StartCountdown(50, {.sender = 7});
    for (const double time : {100.0, 200.0})
        NetworkManager::Get()->View()->Call("StartCountdown", CallTarget::All, {time});
    EXPECT_EQ(heard.events.size(), 1u);
    EXPECT_EQ(race.racers[0]->Network->RaceStartedNetworkTime, 105.5);
}

// The generated name is used for the friend race alone, whose room must stay hidden. The log is
// checked over all three joins together.
TEST_F(Matchmaking, EachKindOfRaceGetsItsKindOfRoom) {
    const std::string secret = NetworkManager::GenerateRoomName();
    const struct {
        RaceType type;
        std::string name;
        bool visible;
        int places;
    } cases[] = {
        {RaceType::RACE, "", true, 4}, {RaceType::FRIEND_RACE, secret, false, 4}, {RaceType::SINGLE_USER, "", true, 1}};
    for (const auto& c : cases) {
        EventLog<NetworkEvent> heard(NetworkEvent::PHOTON_ROOM_JOINED);
        ASSERT_TRUE(Join(c.type, c.name));
        EXPECT_EQ(heard.events.size(), 1u);
        EXPECT_EQ(RoomService::IsRoomVisible(), c.visible);
        EXPECT_EQ(RoomService::RoomMaxPlayers(), c.places);
        EXPECT_TRUE(RoomService::RoomProperty("seed").IsNumber());
        NetworkManager::Get()->Disconnect();
    }
    // Letters, an equals sign, then hexadecimal groups of 8, 4, 4, 4 and 12 digits. The name must
    // also stay out of the log.
    EXPECT_THAT(secret, testing::MatchesRegex("[a-z]+=[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_EQ(TimesLogged(secret), 0);
    EXPECT_EQ(TimesLogged("Refreshing Cloud Server"), 1);
}

// With room for no users the server turns the client away, yet Join still succeeds: the reconnect
// handler, set before joining, ends in an offline room with one place.
TEST(FullService, TheRaceGoesOnOffline) {
    const ServerFolder folder;
    auto options = folder.Options();
    options.maxRelayUsers = 0;
    const server::Server server(options);
    RoomService::SetServerUrl(server.Url());
    ReconnectLikeTheLobby();
    ASSERT_TRUE(Join(RaceType::RACE));
    EXPECT_TRUE(RoomService::IsOfflineMode());
    EXPECT_EQ(RoomService::RoomMaxPlayers(), 1);
}

TEST(FullService, AGameTurnedAwayForItsAddressesShareRacesOnlineAgainAMinuteLater) {
    const ServerFolder folder;
    // Written to the folder before the server is made from it.
    folder.SetRelayFigures({{"placesPerHost", 1}});
    const server::Server server(folder.Options());
    RoomService::SetServerUrl(server.Url());
    ReconnectLikeTheLobby();
    // Another game of the same household holds the one place of this address, in a race of its own.
    auto neighbour = std::make_optional<RawRoomClient>(server.Port());
    ASSERT_TRUE(neighbour->Enter("neighbour", "home"));
    neighbour->Send(protocol::room::SetAccess{false, false});
    ASSERT_TRUE(neighbour->Sync());
    ASSERT_TRUE(Join(RaceType::RACE));
    EXPECT_TRUE(RoomService::IsOfflineMode());
    // Being refused for a shared address must not be logged as a full service.
    EXPECT_EQ(TimesLogged("Max CCU Reached! Going offline.."), 0);

    neighbour.reset();
    NetworkManager::Get()->Disconnect();
    // The condition is never met, so this runs frames for 61 seconds, just past the minute,
    // without PlayUntil's pacing to real time.
    TestRace::RunUntil([] { return false; }, 61);
    ASSERT_TRUE(Join(RaceType::RACE));
    EXPECT_FALSE(RoomService::IsOfflineMode());
    EXPECT_EQ(RoomService::RoomMaxPlayers(), 4);
}

TEST_F(TwoClients, RacersFollowTheirOwnersAndTheGuestTakesOverFromAKilledMaster) {
    ASSERT_NO_FATAL_FAILURE(RaceAgainst([] {
        // At half speed the master falls behind the guest, which the guest's copy can only show by
        // following its owner. The 30 jumps keep the process busy for about 45 seconds. Its false
        // result is not looked at, because the test kills it.
        Named("Master")->SpeedMultiplier = 0.5f;
        for (int jump = 0; jump < 30; ++jump) {
            PlayUntil([] { return false; }, 1.5f);
            Named("Master")->Network->SendRPC_Jump(false);
        }
        return false;
    }));

    // Left to itself, the copy would keep up with this client's racer, and never leave the ground.
    ASSERT_TRUE(PlayUntil([] { return Named("Master")->GetTransform()->Position().y > 3; }));
    ASSERT_TRUE(PlayUntil([] { return XOf("Guest") - XOf("Master") > 20; }, 6));
    ASSERT_FALSE(RoomService::IsMaster());
    // The bot must still be short of the wall, whose near face is at 148, so that getting over it
    // is left to the guest.
    ASSERT_LT(XOf("Bot"), 145);

    // SIGKILL cannot be handled, so the master has no chance to hand over or say goodbye.
    kill(master, SIGKILL);
    waitpid(master, nullptr, 0);
    ASSERT_TRUE(PlayUntil(RoomService::IsMaster));
    EXPECT_EQ(SkillSystem::CastCount("skill_collect_orb", Named("Bot")->GetObject()), 1);
    // The bot can finish only if the guest now drives it, including over the wall.
    EXPECT_TRUE(PlayUntil([] { return Named("Bot")->IsFinished; }, 40)) << XOf("Bot");
}

TEST_F(TwoClients, AGuestFinishesWithoutTheMasterAndIsDroppedOnceItFallsSilent) {
    // Set before the fork, so both processes use the short timeout.
    Globals::NETWORK_CLIENT_TIMEOUT = 4;
    ASSERT_NO_FATAL_FAILURE(RaceAgainst([] {
        RaceWorld::FinishLine = nullptr; // So it confirms no finish.
        // The master first sees the guest finish, then sees it dropped with one log entry. One
        // client and two racers remain, the master and its bot.
        return PlayUntil([] { return Named("Guest") && Named("Guest")->IsFinished; }) &&
               PlayUntil([] { return !Named("Guest"); }) && TimesLogged("Client timed out") == 1 &&
               RoomService::Players().size() == 1 && RaceWorld::NumPlayers() == 2;
    }));
    ASSERT_TRUE(PlayUntil([] { return Named("Guest")->IsRaceRunning; }));
    Named("Guest")->GetTransform()->SetPosition({295, 0.05f, 0});
    ASSERT_TRUE(PlayUntil([] { return Named("Guest")->IsCrossedFinishLine(); }));
    // Crossing the line is not yet a finish, which needs a confirmation. As the master sends none,
    // the guest has to confirm for itself within the two seconds allowed below.
    EXPECT_FALSE(Named("Guest")->IsFinished);
    ASSERT_TRUE(PlayUntil([] { return Named("Guest")->IsFinished; }, 2));

    const EventLog<NetworkEvent> heard(NetworkEvent::PHOTON_ON_DISCONNECT);
    // Frames go on, but the guest no longer reports that it is active, so it looks silent to the
    // others. The log above must already be listening.
    Timer::Stop("ReportClientActivity");
    EXPECT_TRUE(PlayUntil([&] { return !heard.events.empty(); }));
    EXPECT_TRUE(MasterSucceeded());
}

// Both processes must list the bot before the guest, although the guest confirms itself before it
// has heard of the bot's finish.
TEST_F(TwoClients, ConfirmFinishesThatCrossOnTheWayInOneOrder) {
    // Made before RaceAgainst forks, so the child inherits them.
    ASSERT_TRUE(pipe(turns.toMaster) == 0 && pipe(turns.toGuest) == 0);
    ASSERT_NO_FATAL_FAILURE(RaceAgainst([] {
        RaceWorld::FinishLine = nullptr; // So that only the calls below confirm finishes.
        // The byte is looked for only once the bot is running, and with no waiting, so the
        // master's frames continue until the guest is ready.
        if (!PlayUntil([] { return Named("Bot")->IsRaceRunning && Turns::Await(turns.toMaster, 0); })) return false;
        Named("Bot")->Network->SendRPC_ReachedFinal();
        PlayUntil([] { return false; }, 0.1f); // Sent on its way before the guest sends its own.
        return Turns::Pass(turns.toGuest) && PlayUntil([] { return RaceWorld::FinishedPlayers.size() == 2; }) &&
               FinishOrder() == std::vector<std::string>{"Bot", "Guest"} && Named("Guest")->IsFinished;
    }));
    ASSERT_TRUE(PlayUntil([] { return Named("Guest")->IsRaceRunning; }));
    // Waits without hearing the room meanwhile.
    ASSERT_TRUE(Turns::Pass(turns.toMaster) && Turns::Await(turns.toGuest));

    // The master's confirmation of its bot is on its way here when this client confirms its own racer, as a client
    // does when the master is slow.
    Named("Guest")->Network->SendRPC_ReachedFinal();
    ASSERT_TRUE(PlayUntil([] { return RaceWorld::FinishedPlayers.size() == 2; }));
    EXPECT_THAT(FinishOrder(), testing::ElementsAre("Bot", "Guest"));
    EXPECT_TRUE(MasterSucceeded());
}
