/*
 * Takes a client from the chosen race type into a room, then relays the master's race calls and
 * watches for clients that fall silent. SetRaceOptions must come before Connect; practice builds
 * its room at once, while other races go on through the service's callbacks, from
 * OnConnectedToMaster to OnJoinedRoom or a failure. Results leave as events, so the screens need
 * not know the service. The race type and password are shared by all these steps until Disconnect
 * clears them.
 */
#include "game/race/network/NetworkManager.h"

#include <algorithm>
#include <random>
#include <utility>

#include <fmt/format.h>

#include "engine/app/Device.h"
#include "engine/app/Log.h"
#include "engine/app/Preferences.h"
#include "engine/app/Random.h"
#include "engine/app/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Template.h"
#include "game/ads_analytics/Analytics.h"
#include "game/backend/User.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterBot.h"
#include "game/characters/CharacterNetwork.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Helpers.h"
#include "game/core/events/LobbyEvent.h"
#include "game/core/events/RaceEvent.h"
#include "game/core/timing/Timer.h"
#include "game/devtools/Developer.h"
#include "game/level/LevelGenerator.h"
#include "game/level/RaceWorld.h"
#include "game/level/objects/RaceNetworkObject.h"
#include "game/race/network/BotProfile.h"
#include "game/race/network/NetworkEvent.h"
#include "game/race/network/Senders.h"
#include "game/shell/Globals.h"
#include "game/shell/VersionManager.h"
#include "game/shell/ui/ViewManager.h"
#include "game/shell/views/LoadingScreen.h"
#include "game/skills/SkillNetwork.h"
#include "platform/room/NetworkView.h"
#include "platform/room/RoomService.h"

namespace Trevalon {

using platform::CallTarget;
using platform::MessageInfo;
using platform::Region;
using platform::RoomError;
using platform::RoomPlayer;
using platform::RoomService;

namespace {

constexpr auto kRacerTemplate = "Prefabs/Characters/Player";
/// Where a racer waits until it is given a spot.
constexpr Vec3 kOutOfSight{-999, -999, 0};

constexpr int kSendRate = 12;
constexpr int kStreamRate = 10;
constexpr auto kConnectCountKey = "Photon_Races";
constexpr int kConnectsPerRegionCheck = 10;
constexpr auto tagRestoreOnlineConnection = "tagRestoreOnlineConnection";
constexpr float kOfflineFallbackSeconds = 1800;
/// A place of its own address comes free as soon as another game there leaves, or a moment after it vanished; so a game
/// turned away for those races its next race or two offline and then looks again.
constexpr float kHostFullFallbackSeconds = 60;
constexpr float kPracticeLoadingSeconds = 3;
constexpr int kPracticeSeeds = 1000;

/// Both count from the master's stamp on the countdown.
constexpr double kSecondsToStart = 5.5;
constexpr double kSecondsToLevelObjectStart = 5;
constexpr double kCommandLeadSeconds = 1;
constexpr double kSecondsBetweenElections = 10;

/// A private room's name is its key, so it stays out of the log.
std::string WithoutPassword(const std::string& text) {
    // An empty password has nothing to hide and would be no usable pattern to search for.
    const std::string& password = NetworkManager::FriendRacePassword;
    return password.empty() ? text : Helpers::Replace(text, password, "****");
}

/// Not from `Random`, since it must be neither guessed nor repeated.
std::string NewGuid() {
    std::random_device entropy;
    // The mask cuts a draw to four hex digits. The last two pieces join into twelve, for the usual
    // 8-4-4-4-12 shape.
    const auto group = [&] { return entropy() & 0xffff; };
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:04x}{:08x}", entropy(), group(), group(), group(), group(),
                       entropy());
}

bool IsPractice() { return NetworkManager::raceType == RaceType::OFFLINE_PRACTICE; }

LevelTheme ChoosePracticeTheme(int playerLevel) {
    LevelTheme theme =
        Developer::TestSegment ? Developer::TestTheme : LevelGenerator::GetRandomSupportedTheme(playerLevel);
    // The flag is read and cleared in one step, so a forced theme holds for one practice race.
    // This happens in the editor too, although the theme itself is then replaced.
    if (std::exchange(RaceWorld::ForceSinglePlayer, false)) theme = RaceWorld::overwriteTheme;
    return Device::IsEditor() ? LevelTheme::JUNGLE : theme;
}

} // namespace

// Remote calls find these methods by string, as in the "ClientClock" call below, so a name changed
// here must also change where it is called.
REFLECT(NetworkManager, platform::NetworkComponent)
    .Method("ClientClock", &NetworkManager::ClientClock)
    .Method("FakeDisconnectClient", &NetworkManager::FakeDisconnectClient)
    .Method("StartRace", &NetworkManager::StartRace)
    .Method("StartCountdown", &NetworkManager::StartCountdown)
    .Method("StartRaceTimeout", &NetworkManager::StartRaceTimeout)
    .Method("LevelObjectCommand", &NetworkManager::LevelObjectCommand);

void NetworkManager::OnCreate() {
    // A second copy destroys itself before it starts any timer, so the heartbeats and checks run
    // once.
    if (s_instance) return DestroyComponent();
    StartWatching();
    s_instance = this;
}

// Connecting

void NetworkManager::SetRaceOptions(RaceType type, std::string password) {
    raceType = type;
    FriendRacePassword = std::move(password);
}

void NetworkManager::Connect() {
    // Clears what an earlier race left behind. A cancel flag still set by Disconnect would make
    // OnConnectedToMaster ignore the new connection.
    SILENT_RECONNECT = false;
    if (raceType == RaceType::NONE) return Log::Error("Race options has not been set! Use SetRaceOptions()");
    CancelConnect = false;
    // OnJoinedRoom resets these two as well, but it returns before that in practice, which
    // therefore depends on the reset here.
    m_gotStartCountdown = false;
    m_gotStartTimeout = false;
    Log::Info("Race password: " + WithoutPassword(FriendRacePassword));
    Log::Info("Race Type: " + EnumName(raceType));

    if (IsPractice()) return ConnectOffline();
    RefreshCloudServer();
    ConnectOnline();
}

void NetworkManager::RefreshCloudServer() {
    int connects = Preferences::GetInt(kConnectCountKey);
    // The first online connect clears the best region, and then every eleventh after it does. The
    // stored count climbs from 1 to 11; 11 is over the limit, so the count starts again and 1 is
    // stored.
    if (connects == 0 || connects > kConnectsPerRegionCheck) {
        Log::Info("Refreshing Cloud Server");
        RoomService::SetBestRegion(Region::none);
        connects = 0;
    }
    Preferences::SetInt(kConnectCountKey, connects + 1);
}

void NetworkManager::ConnectOnline() {
    RoomService::SetOfflineMode(false);
    RoomService::SetSendRate(kSendRate);
    RoomService::SetStreamRate(kStreamRate);
    if (User::Current) RoomService::SetPlayerName(User::Current->username);
    // No connection is made in this case. OnConnectedToMaster tests the same flag and then creates
    // a room for one.
    if (Globals::PHOTON_ALWAYS_OFFLINE) return RoomService::SetOfflineMode(true);

    // A friend race connects to the region named at the front of its room's name, so that friends
    // from different regions meet in the same place. Without a password the region is none.
    const std::string version = VersionManager::GetLocalManifest().version() + (Developer::IsDevPhoton() ? "d" : "");
    RoomService::Connect(version, GetRegionFromRoomName(FriendRacePassword));
}

// Builds the whole practice race without a server: the room, the player, and bots for the
// remaining places, three of them if MAX_PLAYERS is 4. It needs a current user, whose own level,
// league and ratio serve as the averages for the bots.
void NetworkManager::ConnectOffline() {
    RoomService::SetOfflineMode(true);
    CreateRoom(true);
    AddLocalPlayerToRoom();
    const User& user = *User::Current;
    for (int bot = 0; bot < Globals::MAX_PLAYERS - 1; ++bot) {
        AddBotToRoom(bot, user.level, user.league_id, user.analytics->KillDeathRatio(), false);
    }
    // The seed must be set before the timer below fires, because SortPlayersInLobby shuffles the
    // racers with it.
    RaceWorld::LevelSeed = Random::Range(0, kPracticeSeeds);
    RaceWorld::Theme = ChoosePracticeTheme(user.level);

    LoadingScreen::Show(true, true);
    const auto enterRace = [] {
        if (IsPractice()) SortPlayersInLobby();
        ViewManager::TransitionTo("Race");
    };
    Timer::Wait(kPracticeLoadingSeconds, enterRace)->Tag("OfflineRace")->Owner("NetworkManager")->Start();
}

void NetworkManager::Disconnect() {
    Log::Info("NetworkManager::Disconnect");
    // Set before the service is told to disconnect, so that a connection completed late does not
    // go on to look for a room.
    CancelConnect = true;
    FriendRacePassword.clear();
    m_playerLastActivity.clear();
    joinedRoom = false;
    RoomService::Disconnect();
    m_connectedToMaster = false;
    // With no race type left, Connect refuses to run until SetRaceOptions has been called again.
    raceType = RaceType::NONE;
}

void NetworkManager::ReloadApp() {
    Globals::PHOTON_ALWAYS_OFFLINE = false;
    if (RoomService::IsConnected()) RoomService::Disconnect();
}

void NetworkManager::CheckForSlowPing() {
    if (IsPractice() || !RoomService::InRoom()) return;
    if (RoomService::Ping() > Globals::NETWORK_SLOW_PING) ViewManager::Show("SlowInternet");
    Log::Info(fmt::format("Ping is: {}", RoomService::Ping()));
}

void NetworkManager::OnDisconnected() {
    if (!SILENT_RECONNECT) {
        Log::Info("NetworkManager::OnDisconnectedFromPhoton::Disconnected");
        return NetworkEvent::Emit(NetworkEvent::PHOTON_ON_DISCONNECT);
    }
    // The listener gets the race type and password to connect again with. The flag is then
    // cleared, so the next disconnection is reported as an ordinary one.
    Log::Info("NetworkManager::OnDisconnect::Silent Reconnect");
    NetworkEvent::Emit(NetworkEvent::PHOTON_ON_SILENT_RECONNECT, {},
                       {.raceType = raceType, .racePassword = FriendRacePassword});
    SILENT_RECONNECT = false;
}

void NetworkManager::OnUserLimitReached() {
    Log::Warning("Max CCU Reached! Going offline..");
    GoOfflineFor(kOfflineFallbackSeconds);
}

void NetworkManager::OnHostLimitReached() {
    Log::Warning("Too many games from this address! Going offline for a minute..");
    GoOfflineFor(kHostFullFallbackSeconds);
}

// While the first flag is set, a new connection takes the offline path; the second turns the
// coming disconnection into a silent reconnect. Both limits use the same timer tag, and the timer
// lifts only the first flag.
void NetworkManager::GoOfflineFor(float seconds) {
    Globals::PHOTON_ALWAYS_OFFLINE = true;
    SILENT_RECONNECT = true;
    Timer::Wait(seconds, [] { Globals::PHOTON_ALWAYS_OFFLINE = false; })
        ->Tag(tagRestoreOnlineConnection)
        ->Unique()
        ->Start();
}

// Finding a room

std::string NetworkManager::GenerateRoomName() {
    return platform::RegionCode(RoomService::BestRegion()) + "=" + NewGuid();
}

Region NetworkManager::GetRegionFromRoomName(std::string_view roomName) {
    // "eu=1a2b" gives the region of "eu". A name without "=" has no region to read, which includes
    // the empty password of a race that is not among friends.
    const size_t end = roomName.find('=');
    return end == std::string_view::npos ? Region::none : platform::ParseRegion(roomName.substr(0, end));
}

void NetworkManager::OnConnectedToMaster() {
    // A repeated callback would otherwise create or join a second room.
    if (m_connectedToMaster || CancelConnect) return;
    m_connectedToMaster = true;
    // ConnectOffline creates the practice room itself.
    if (IsPractice()) return;

    Log::Info("Connected to cloud...");
    // Only a quick race is turned into a solo one; a friend race keeps its type even when the flag
    // is set.
    if (RaceWorld::ForceSinglePlayer && raceType == RaceType::RACE) raceType = RaceType::SINGLE_USER;
    if (Globals::PHOTON_ALWAYS_OFFLINE || raceType == RaceType::SINGLE_USER) {
        CreateRoom(true);
    } else if (raceType == RaceType::FRIEND_RACE) {
        // With the password as the room's name, this ends in JoinOrCreateRoom, so the first friend
        // creates the room and the others join it.
        CreateRoom(false);
    } else if (raceType == RaceType::RACE) {
        Log::Info("Joining a Random Room!");
        RoomService::JoinRandomRoom(Globals::MAX_PLAYERS);
    }
}

void NetworkManager::CreateRoom(bool singleUser) {
    const auto seed = static_cast<int>(Time::Now() + 2 * static_cast<double>(Time::FrameCount()));
    // A friend race is hidden so that random joining does not bring strangers in. A solo room
    // needs one place only, since bots are room objects and not clients.
    const platform::RoomOptions options{.visible = raceType != RaceType::FRIEND_RACE && !IsPractice(),
                                        .maxPlayers = singleUser ? 1 : Globals::MAX_PLAYERS,
                                        .properties = {{"seed", seed}}};
    if (FriendRacePassword.empty()) {
        RoomService::CreateRoom("", options);
    } else {
        RoomService::JoinOrCreateRoom(FriendRacePassword, options);
    }
}

void NetworkManager::OnJoinedRoom() {
    // Runs before the practice check because skills need their connector in an offline race as
    // well.
    SkillNetwork::SetupNetworkConnector();
    if (IsPractice()) return;

    // A negative time means that no election has been tried in this room, so the first one need
    // not wait.
    m_lastTimeWeTriedToEllect = -1;
    m_gotStartCountdown = false;
    m_gotStartTimeout = false;
    Log::Info(fmt::format("NetworkManager::OnJoinedRoom::Ping: {}", RoomService::Ping()));
    Analytics::SendStats("Ping", RoomService::Ping());
    // Gives those already present a starting time. Without one, IsClientTimedout would never count
    // as expired a client that falls silent before its first heartbeat.
    for (const RoomPlayer& player : RoomService::Players()) UpdateClientActivityToCurrentTime(player);
    joinedRoom = true;
    Log::Info("Joined: " + WithoutPassword(RoomService::DescribeRoom()) +
              (Globals::PHOTON_ALWAYS_OFFLINE ? " OFFLINE" : ""));
    NetworkEvent::Emit(NetworkEvent::PHOTON_ROOM_JOINED);
}

void NetworkManager::OnJoinRoomFailed(const RoomError& error) {
    Log::Warning(fmt::format("Join Room Failed:  {} => {}", error.code, error.message));
    joinedRoom = false;
    NetworkEvent::Emit(NetworkEvent::PHOTON_ROOM_DISCONNECTED, {}, {.errorMessage = error.message});
}

void NetworkManager::OnRandomJoinFailed(const RoomError& error) {
    // Finding no room is the ordinary case for the first racer to arrive, so it is not logged as a
    // failure.
    if (error.code != RoomError::kNoRoomFound) {
        Log::Warning(fmt::format("Random Join Room Failed:  {} => {}", error.code, error.message));
    }
    if (IsPractice()) return;
    // A client that is not in a room opens one for others to find. If it had been in a room, the
    // failure is reported as the loss of that room.
    if (!joinedRoom) return CreateRoom(false);
    joinedRoom = false;
    NetworkEvent::Emit(NetworkEvent::PHOTON_ROOM_DISCONNECTED);
}

void NetworkManager::OnCreateRoomFailed(const RoomError& error) {
    // Someone else can create the friends' room between the attempt and its answer. The name being
    // taken then means that the room is there to join.
    if (raceType == RaceType::FRIEND_RACE && error.code == RoomError::kRoomNameTaken) {
        return RoomService::JoinRoom(FriendRacePassword);
    }
    Log::Warning("Failed to create a new room: " + error.message);
    NetworkEvent::Emit(NetworkEvent::PHOTON_ROOM_CREATE_ERROR);
}

void NetworkManager::OnRoomPropertiesChanged(const Table& changed) {
    LobbyEvent::Emit(LobbyEvent::ROOM_PROPERTIES_CHANGED, {}, {.roomProperties = changed});
}

// Racers

void NetworkManager::AddLocalPlayerToRoom() {
    const User& user = *User::Current;
    const UserGameEventAnalytics& career = *user.analytics;
    const NetworkPlayerData data{.username = user.username,
                                 .inventory = user.inventory,
                                 .level = user.level,
                                 .league_id = user.league_id,
                                 .pet_id = user.pet_id,
                                 .kills = career.kills,
                                 .death_by_weapon = career.death_by_weapon,
                                 .games_played = career.games_played,
                                 .place_finished_1 = career.place_finished_1,
                                 .place_finished_2 = career.place_finished_2,
                                 .place_finished_3 = career.place_finished_3,
                                 .place_finished_4 = career.place_finished_4};
    RoomService::Instantiate(kRacerTemplate, kOutOfSight, 0, data.Serialize());
}

void NetworkManager::AddBotToRoom(int idx, int averageLevel, int averageLeague, float averageKillDeathRatio,
                                  bool randomName) {
    // A negative average means that no human's data has been counted yet, so there is nothing for
    // the bot to match.
    if (averageLevel < 0 || averageLeague < 0) {
        return Log::Warning("Can not add bots, because there are no players available");
    }
    NetworkPlayerData data = DrawBotProfile(averageLevel, averageLeague, averageKillDeathRatio);
    // Only the master adds bots; if each client did so, every bot would appear once per client.
    if (!RoomService::IsMaster()) return;
    data.username = randomName ? CharacterBot::GetRandomName() : fmt::format("TrevalonBot{}", idx + 1);
    RoomService::InstantiateRoomObject(kRacerTemplate, kOutOfSight, 0, data.Serialize());
}

void NetworkManager::AddToPrefabCache(std::string_view path) { Template::Load(path); }

void NetworkManager::SortPlayersInLobby() {
    if (!RoomService::IsMaster()) return;
    Log::Info("Sorting players in lobby (I am the masterlcient)");
    // The master decides the order and sends each racer its index, so the other clients need not
    // hold their lists in the same order.
    ExtensionMethods::ShuffleWithSeed(RaceWorld::Players, RaceWorld::LevelSeed);
    int order = 0;
    // The calls reach this client too. Looping over a copy keeps the loop valid if a handler
    // changes the list meanwhile.
    for (const auto& racer : std::vector(RaceWorld::Players)) racer->Call("RaceSort", CallTarget::All, {order++});
}

// Race calls

void NetworkManager::StartRace(int theme, const MessageInfo& info) {
    if (SentByMaster(info))
        RaceEvent::Emit(RaceEvent::GOT_START_RACE_RPC, {}, {.theme = static_cast<LevelTheme>(theme)});
}

void NetworkManager::StartCountdown(double time, const MessageInfo& info) {
    // Checked before the flag below, so that a call from another client cannot use up the one
    // countdown that counts.
    if (!SentByMaster(info)) return;
    Log::Info("Got StartCountDown RPC");
    if (std::exchange(m_gotStartCountdown, true)) return Log::Info("Got StartCountdown second time..");
    // All times derive from the master's stamp, not from the moment of arrival, so a slow
    // connection does not delay a client's start. A stamp of 100 starts the racers at 105.5 and
    // the level objects at 105.
    for (const auto& view : RaceWorld::Players) {
        if (const auto racer = ExtensionMethods::CharacterController(view)) {
            racer->Network->RaceStartedNetworkTime = time + kSecondsToStart;
        }
    }
    RaceEvent::Emit(RaceEvent::COUNTDOWN_STARTED, {}, {.networkTime = time});
    RaceEvent::Emit(RaceEvent::RACE_SYNC_OBJECTS_WITH_TIME, {}, {.networkTime = time + kSecondsToLevelObjectStart});
}

void NetworkManager::StartRaceTimeout(double time, const MessageInfo& info) {
    if (!SentByMaster(info)) return;
    Log::Info("Starting Race Timeout");
    // A repeated call would restart the timeout with a later stamp, so the first one stands until
    // the next room or Connect.
    if (std::exchange(m_gotStartTimeout, true)) return Log::Info("Got StartTimeout second time..");
    RaceEvent::Emit(RaceEvent::TIMEOUT_STARTED, {}, {.networkTime = time});
}

void NetworkManager::SendLevelObjectCommand(int id, const std::string& cmd) {
    // The method is static and can be called when no manager exists; the command is then dropped.
    if (!s_instance) return;
    s_instance->View()->Call("LevelObjectCommand", CallTarget::All,
                             {RoomService::NetworkTime() + kCommandLeadSeconds, id, cmd});
}

void NetworkManager::LevelObjectCommand(double /*executeTime*/, int id, const std::string& cmd, const MessageInfo&) {
    const auto found = RaceWorld::networkObjects.find(id);
    if (found == RaceWorld::networkObjects.end()) {
        Log::Warning(fmt::format("Unknown level object with ID: {}, cmd = {}", id, cmd));
    } else if (const Ref<RaceNetworkObject> object = found->second) {
        // An entry whose object is gone is passed over without a word, while an unknown number is
        // logged above.
        object->GotCommand(cmd);
    }
}

// Watching the other clients

void NetworkManager::StartWatching() {
    // The timers run for the component's whole life, in a room or not. Each check repeats at the
    // length of its own timeout, so silence is noticed after one to two timeouts. With 10 seconds,
    // a client last heard at 1 passes the check at 10 and fails the one at 20.
    Timer::Create(Globals::NETWORK_HEARTBEAT_TIME)
        ->Tag("ReportClientActivity")
        ->OnStep(Bind(&NetworkManager::ReportClientActivity))
        ->Start();
    Timer::Create(Globals::NETWORK_CLIENT_TIMEOUT)->OnStep(Bind(&NetworkManager::CheckForClientActivity))->Start();
    Timer::Create(Globals::NETWORK_MASTER_CLIENT_TIMEOUT)
        ->Tag("CheckForMasterClient")
        ->OnStep(Bind(&NetworkManager::CheckForMasterClientActivity))
        ->Start();
}

void NetworkManager::OnPlayerEntered(const RoomPlayer& player) {
    Log::Info("OnPhotonPlayerConnected: " + player.ToString());
    AddPlayer(player);
}

void NetworkManager::OnPlayerLeft(const RoomPlayer& player) {
    Log::Info("OnPhotonPlayerDisconnected: " + player.ToString());
    m_playerLastActivity.erase(player.actorNumber);
}

void NetworkManager::OnMasterSwitched(const RoomPlayer& newMaster) {
    const bool isMe = newMaster == RoomService::LocalPlayer();
    // The new master hears of its role before the general news of the change, so listeners to the
    // second event find the role already taken up.
    if (isMe) NetworkEvent::Emit(NetworkEvent::PHOTON_MASTERCLIENT_ROLE);
    NetworkEvent::Emit(NetworkEvent::PHOTON_MASTERCLIENT_CHANGED);
    Log::Info(fmt::format("Master client switch to: {} is it me: {}", newMaster.actorNumber, isMe));
}

void NetworkManager::AddPlayer(const RoomPlayer& player) {
    if (!s_instance) return;
    // A newcomer gets a full timeout in which to send its first heartbeat.
    UpdateClientActivityToCurrentTime(player);
    NetworkEvent::Emit(NetworkEvent::PLAYER_ADDED, {}, {.player = player});
}

void NetworkManager::RemovePlayer(const RoomPlayer& player) {
    if (!s_instance) return;
    s_instance->m_playerLastActivity.erase(player.actorNumber);
    NetworkEvent::Emit(NetworkEvent::PLAYER_REMOVED, {}, {.player = player});
}

void NetworkManager::UpdateClientActivityToCurrentTime(const RoomPlayer& player) {
    if (s_instance) s_instance->m_playerLastActivity[player.actorNumber] = RoomService::NetworkTime();
}

void NetworkManager::ReportClientActivity() {
    if (!RoomService::InRoom()) return;
    View()->Call("ClientClock", CallTarget::Others,
                 {RoomService::NetworkTime(), RoomService::LocalPlayer().actorNumber});
}

void NetworkManager::ClientClock(double /*time*/, int /*ID*/, const MessageInfo& info) {
    // The number in the call could be anybody's.
    m_playerLastActivity[info.sender] = RoomService::NetworkTime();
}

bool NetworkManager::IsClientTimedout(int ID, float timeout) const {
    const auto clock = m_playerLastActivity.find(ID);
    const double now = RoomService::NetworkTime();
    // A client without a recorded time is not treated as expired, and neither is one exactly at
    // the limit. With a timeout of 10 and a last time of 100, it expires just after 110.
    if (clock == m_playerLastActivity.end() || clock->second == 0 || now - clock->second <= timeout) return false;
    Log::Info(fmt::format("Client: {} expired: {} last: {}", ID, now, clock->second));
    return true;
}

void NetworkManager::CheckForClientActivity() {
    for (const RoomPlayer& player : RoomService::Players()) {
        // Heartbeats go to the others only, so this client's own time is not renewed by them.
        // Without this line a master would expel itself.
        if (player == RoomService::LocalPlayer()) continue;
        // Every client makes the check and logs what it finds, but only the master orders the
        // removal.
        if (IsClientTimedout(player.actorNumber, Globals::NETWORK_CLIENT_TIMEOUT) && RoomService::IsMaster()) {
            Log::Info(fmt::format("Client timed out: {}", player.actorNumber));
            View()->Call("FakeDisconnectClient", CallTarget::All, {player.actorNumber});
        }
    }
}

void NetworkManager::FakeDisconnectClient(int playerID, const MessageInfo& info) {
    if (!SentByMaster(info)) return;
    // A silent client may still receive calls. It then leaves by itself, while the rest drop it
    // from their own lists without waiting for the service.
    if (playerID == RoomService::LocalPlayer().actorNumber) {
        RoomService::Disconnect();
    } else {
        FakeOnLeaveEvent(playerID);
    }
}

void NetworkManager::FakeOnLeaveEvent(int playerID) {
    Log::Info(fmt::format("Fake disconnecting: {}", playerID));
    RoomService::RemovePlayerLocally(playerID);
}

void NetworkManager::CheckForMasterClientActivity() {
    if (!RoomService::InRoom() || RoomService::IsMaster()) return;
    const auto master = RoomService::Master();
    // Without any master there is no clock to judge, so the election starts at once and skips the
    // wait between tries.
    if (!master) return ElectNewMasterClient();
    if (!IsClientTimedout(master->actorNumber, Globals::NETWORK_MASTER_CLIENT_TIMEOUT)) return;
    Log::Info(fmt::format("Master client changed: {}", master->actorNumber));
    const bool isFirstElection = m_lastTimeWeTriedToEllect < 0;
    // The interval leaves an earlier claim time to take effect before another is made.
    if (isFirstElection || RoomService::NetworkTime() - m_lastTimeWeTriedToEllect >= kSecondsBetweenElections) {
        ElectNewMasterClient();
    }
}

void NetworkManager::ElectNewMasterClient() {
    // Noted even when this client is not the heir, so that it also waits before trying again.
    m_lastTimeWeTriedToEllect = RoomService::NetworkTime();
    // Every client applies the same rule, so only the lowest-numbered of the others claims the role.
    const std::vector<RoomPlayer> players = RoomService::Players();
    // With players 1, 2 and 3 and a silent master 1, client 2 claims the role and client 3 does
    // nothing. If there is no master, the first in the list is the heir; if the master is alone in
    // it, there is none.
    const auto heir = std::ranges::find_if(players, [](const RoomPlayer& p) { return p != RoomService::Master(); });
    if (heir != players.end() && *heir == RoomService::LocalPlayer()) RoomService::SetMaster(heir->actorNumber);
}

} // namespace Trevalon
