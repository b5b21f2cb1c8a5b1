/*
 * Takes a player from connecting to a room up to the start of the race. OnShow resets the state
 * and connects; joining adds the local racer, and an arriving racer takes a free seat in
 * m_arrangedPlayers. On the master the steps follow one another: the wait for players expires, the
 * room closes, bots fill the free places, the countdown runs and StartRace is called. Events and
 * timers drive these steps, so flags such as m_raceStartedByMaster and m_gotStartRace keep them
 * from running twice, and OnHide stops the timers that the view owns.
 */
#include "game/race/lobby/LobbyView.h"

#include <algorithm>

#include "engine/app/Log.h"
#include "engine/app/Random.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ads_analytics/Analytics.h"
#include "game/ads_analytics/AnalyticsGlobals.h"
#include "game/audio_fx/Audio.h"
#include "game/backend/User.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterBot.h"
#include "game/characters/CharacterWeapon.h"
#include "game/core/Cache.h"
#include "game/core/events/LobbyEvent.h"
#include "game/core/events/RaceEvent.h"
#include "game/core/events/UIEvent.h"
#include "game/core/localization/L.h"
#include "game/core/pools/AssetPool.h"
#include "game/core/pools/R.h"
#include "game/core/timing/Timer.h"
#include "game/devtools/Developer.h"
#include "game/level/RaceWorld.h"
#include "game/race/lobby/LevelSelect.h"
#include "game/race/lobby/LobbyPlayerView.h"
#include "game/race/network/NetworkEvent.h"
#include "game/race/network/NetworkManager.h"
#include "game/race/network/NetworkPlayerData.h"
#include "game/race/tutorial/TutorialView.h"
#include "game/shell/ConnectionIntegrity.h"
#include "game/shell/GameBoot.h"
#include "game/shell/Globals.h"
#include "game/shell/ui/ViewManager.h"
#include "game/shell/views/LoadingScreen.h"
#include "platform/room/NetworkView.h"
#include "platform/room/RoomService.h"

namespace Trevalon {
namespace {

using platform::RoomService;

// The tags let one kind of timer be stopped by itself, while OnHide stops all those owned by the
// view at once.
constexpr auto tagConnect = "LobbyConnect";
constexpr auto tagHearDisconnects = "LobbyHearDisconnects";
constexpr auto tagAppear = "LobbyRacerAppears";
constexpr auto tagLobbyTimer = "LobbyTimer";
constexpr auto tagLobbyCloseTimer = "LobbyCloseTimer";
constexpr auto tagAddBots = "addBotsTimer";
constexpr auto tagBotActions = "BotSkillRollTimer";
constexpr auto tagAfterBotsFallback = "tagAfterBotsFallback";
constexpr auto tagRollTimer = "tagRollTimer";
constexpr auto tagTransitionToRace = "tagTransitionToRace";
constexpr auto tagGiveUpOnRoom = "LobbyGiveUpOnRoom";

/// The last race's own disconnection arrives within this time.
constexpr float kSecondsToHearDisconnects = 0.12f;
// Until this has passed after OnShow, a disconnect raises no dialog.
constexpr float kSecondsToConnect = 1;
constexpr float kSecondsToAppear = 0.1f;
constexpr float kFirstTimeWaitSeconds = 2;
/// Whoever was let in just before the room closed has arrived by then.
constexpr float kClosingSeconds = 3;
// Added to BOTS_JOIN_MAXTIME, so that outside developer mode the scheduled bots have had their
// turn before the fallback counts the places still free.
constexpr float kSecondsAfterLastBot = 3;
constexpr float kSecondsToRace = 2;
constexpr float kSecondsToFriendsScreen = 0.016f;
/// A master that builds a level is silent for a while.
constexpr float kMasterTimeoutWhileLoading = 10;
constexpr float kChanceOfBotWithoutCards = 0.6f;
/// An honest master starts the race within about 20 s of making the room; one that keeps a room of strangers waiting
/// longer is left, and another room is looked for. The relay no longer offers such a room by then.
constexpr float kSecondsForRaceToStart = 60;

bool IsFriendRace() { return NetworkManager::raceType == RaceType::FRIEND_RACE; }

// Goes below zero when too many racers are in: with 4 places and 5 racers it is -1, which
// NetworkEvent_PlayerAdded relies on.
int FreePlaces() { return Globals::MAX_PLAYERS - RaceWorld::NumPlayers(); }

void AnnounceTimeExpired() {
    Log::Info("Lobby time expired (I am the masterclient)");
    LobbyEvent::Emit(LobbyEvent::LOBBY_TIME_EXPIRED_FROM_MASTERCLIENT);
}

void AnnounceClosed() {
    Log::Info("Lobby has been closed by me (MasterClient)");
    LobbyEvent::Emit(LobbyEvent::LOBBY_CLOSED_FROM_MASTERCLIENT);
}

// A client that is not the master takes the longest wait, and its timer announces nothing unless
// it is the master by the time it fires.
float SecondsToWaitForPlayers() {
    if (User::IsFirstTimeUser()) return kFirstTimeWaitSeconds;
    if (!RoomService::IsMaster()) return Globals::TIME_TO_WAIT_IN_LOBBY_MAX;
    return Random::Range(Globals::TIME_TO_WAIT_IN_LOBBY_MIN, Globals::TIME_TO_WAIT_IN_LOBBY_MAX);
}

void MaybeRollCard(Character& bot) {
    BotShouldUseSkill& usesCards = bot.Bot->ShouldUseSkill;
    // Decided once per bot and kept, because this runs every second: a draw of 0.75 makes a bot
    // that uses cards, 0.5 one that does not for the whole lobby.
    if (usesCards == BotShouldUseSkill::NOTSET)
        usesCards = Random::Value() > kChanceOfBotWithoutCards ? BotShouldUseSkill::YES : BotShouldUseSkill::NO;
    if (usesCards == BotShouldUseSkill::NO || Random::Value() < Globals::BOTS_ROLL_CHANCE) return;
    bot.Weapon->RollSkill(Random::Range(0, Globals::MAX_RACE_CARDS));
}

} // namespace

REFLECT(LobbyView, BaseView)
    .Field("skillsRollPanel", &LobbyView::skillsRollPanel)
    .Field("m_fadePanel", &LobbyView::m_fadePanel)
    .Field("userPanel", &LobbyView::userPanel)
    .Method("OnButton_StartRace", &LobbyView::OnButton_StartRace);

// A seat's viewIndex must equal its place in m_playerViews, since the keys of m_arrangedPlayers
// come from the one and index the other.
void LobbyView::OnViewInit() {
    for (int i = 0; i < Globals::MAX_PLAYERS; ++i) {
        const Ref<SceneObject> seat = AssetPool::GetInto(R::PlayerLobbyView, userPanel);
        m_playerViews.push_back(seat->GetComponent<LobbyPlayerView>());
        m_playerViews.back()->viewIndex = i;
    }
}

void LobbyView::OnViewDestroy() {
    for (const auto& seat : m_playerViews) seat->Destroy();
    m_playerViews.clear();
}

void LobbyView::SubscribeEvents() {
    // An open popup keeps the back button for itself, but the tutorial's ActorDialog does not
    // count as one. While connecting, the button does nothing here.
    On<UIEvent>(UIEvent::BACK_BUTTON, [this] {
        const bool closesPopup = ViewManager::IsAnyModalVisible() && !ViewManager::IsViewVisible("ActorDialog");
        if (!closesPopup && !RoomService::IsConnecting()) OnButton_Close();
    });
    On(RaceEvent::GOT_START_RACE_RPC, &LobbyView::GotStartRace);

    On<NetworkEvent>(NetworkEvent::PHOTON_ROOM_JOINED, &LobbyView::NetworkEvent_PhotonRoomJoined);
    On({NetworkEvent::PHOTON_ON_CONNECT_ERROR, NetworkEvent::PHOTON_ROOM_CREATE_ERROR,
        NetworkEvent::PHOTON_ROOM_DISCONNECTED},
       &LobbyView::NetworkEvent_PhotonError);
    On(NetworkEvent::PLAYER_GO_INITIALIZED, &LobbyView::NetworkEvent_PlayerAdded);
    On(NetworkEvent::PLAYER_GO_DESTROYED, &LobbyView::NetworkEvent_PlayerRemoved);
    On<NetworkEvent>(NetworkEvent::PHOTON_MASTERCLIENT_ROLE, &LobbyView::NetworkEvent_MasterClientRole);
    On<NetworkEvent>(NetworkEvent::PHOTON_MASTERCLIENT_CHANGED, &LobbyView::NetworkEvent_MasterClientChanged);
    On(NetworkEvent::PHOTON_ON_SILENT_RECONNECT, &LobbyView::NetworkEvent_OnSilentReconnect);
    // Subscribed late, so that the event left over from the last race does not raise the
    // disconnect dialog in this lobby.
    After(kSecondsToHearDisconnects, tagHearDisconnects, [this] {
        On<NetworkEvent>(NetworkEvent::PHOTON_ON_DISCONNECT, &LobbyView::NetworkEvent_OnPhotonDisconnected);
    });

    On<LobbyEvent>(LobbyEvent::LOCAL_PLAYER_JOINED, &LobbyView::LobbyEvent_LocalPlayerJoined);
    On<LobbyEvent>(LobbyEvent::LOBBY_READY_FOR_OTHER_PLAYERS, &LobbyView::LobbyEvent_LobbyReadyForOtherPlayers);
    On<LobbyEvent>(LobbyEvent::LOBBY_TIME_EXPIRED_FROM_MASTERCLIENT, &LobbyView::LobbyEvent_TimeExpiredFromMaster);
    On<LobbyEvent>(LobbyEvent::LOBBY_CLOSED_FROM_MASTERCLIENT, &LobbyView::LobbyEvent_LobbyClosedFromMaster);
}

void LobbyView::InitGUI() {
    SetChildActive("Button_Close", true);
    SetChildActive("Button_StartRace", false);
    SetChildActive("Text_LobbyStatus", true);
    SetLabel("Text_LobbyStatus", "");
    SetTerm("Text_Start", "button_start");
    m_fadePanel->GetObject()->SetActive(true);
    OverrideOnBackButton = true;
}

// Also called directly to look for another room, so it has to reset all that an earlier attempt
// left behind. RECONNECT_RETRIES is left alone, or the retries would never run out.
void LobbyView::OnShow(const Value& data) {
    Audio::ResetListener();
    shouldSkipDisconnectMessage = true;
    m_raceStartedByMaster = m_lobbyCountdownStarted = m_friendMatchingEnded = m_gotStartRace = false;
    // The same values that UpdateAverages gives when there is no human racer.
    m_averageLeague = m_averageLevel = -1;
    m_averageKillDeathRatio = 1;
    skillsRollPanel->GetObject()->SetActive(false);
    ClearSeats();

    // Must be set before ChooseRaceType, which takes a text here as the sign of a friend race.
    onShowData = data.IsText() ? data.Text() : "";
    NetworkManager::SetRaceOptions(ChooseRaceType(), onShowData);
    SetStatus("lobby_connecting", "CONNECTING...");
    SetChildActive("Text_Server", false);
    SetChildActive("Text_Host", false);
    LoadingScreen::Hide();

    // A second OnShow within the second would otherwise leave two timers, and Connect would be
    // called twice.
    Timer::StopAll(tagConnect);
    After(kSecondsToConnect, tagConnect, [this] {
        shouldSkipDisconnectMessage = false;
        NetworkManager::Get()->Connect();
    });

    // Reads TutorialMode after ChooseRaceType, which may just have turned it on. Outside friend
    // races a level 1 player gets no vote, and ChooseWorld takes JUNGLE unless a world is forced.
    if (!TutorialMode && (IsFriendRace() || User::Current->level != 1)) {
        LevelSelect::Show();
    } else {
        LevelSelect::Hide();
    }
}

// The order matters: a friend race returns before the tutorial is considered, and the tutorial in
// turn makes the race a single-user one.
RaceType LobbyView::ChooseRaceType() {
    if (!onShowData.empty()) return RaceType::FRIEND_RACE;
    if (!TutorialView::HasPassedLobbyTutorial || Developer::AlwaysShowLobbyTutorial()) TutorialMode = true;
    return TutorialMode || User::IsFirstTimeUser() ? RaceType::SINGLE_USER : RaceType::RACE;
}

void LobbyView::OnHide() {
    RECONNECT_RETRIES = 0;
    // Ends pending steps such as a countdown or the transition, which would otherwise act on a
    // hidden lobby.
    Timer::StopOwnedBy(this);
    shouldSkipDisconnectMessage = true;
    ViewManager::CloseAnyGenericDialog();
    if (!ViewManager::IsViewVisible("Shop") && ViewManager::IsViewVisible("CardInfo")) ViewManager::Hide("CardInfo");
    // Walks a copy, so the loop holds even if the list changes while racers are switched off.
    for (const RacerView& view : std::vector(RaceWorld::Players)) {
        if (view) view->GetObject()->SetActive(false);
    }
    ClearSeats();
}

// The racers are in the world and the seats on the canvas, which shifts against it when the window changes.
void LobbyView::OnLateUpdate() {
    for (const auto& [seat, view] : m_arrangedPlayers) {
        if (view) PlaceOnSpot(view, seat);
    }
}

void LobbyView::OnApplicationPause(bool paused) {
    // Calls the service directly and not the view's own Disconnect, so shouldSkipDisconnectMessage
    // keeps its value and the player can be told of the lost connection.
    if (!paused && IsVisible && GameBoot::IsNetworkTimedout()) RoomService::Disconnect();
}

void LobbyView::SetStatus(std::string_view term, std::string_view defaultText) {
    SetTerm("Text_LobbyStatus", term, defaultText);
}

// Starts a further timer even when one with this tag is running, as the bots need. Where only one
// may run, the caller stops the tag first.
void LobbyView::After(float seconds, const char* tag, Action action) {
    Timer::Wait(seconds, Bind(std::move(action)))->Tag(tag)->Owner(this)->Start();
}

void LobbyView::NetworkEvent_PhotonRoomJoined() {
    // A room without properties has no seed or options to race with. It goes the way of a failed
    // creation, which NetworkEvent_PhotonError answers with the dialog and not with a retry.
    if (RoomService::RoomProperties().Size() == 0) return NetworkEvent::Emit(NetworkEvent::PHOTON_ROOM_CREATE_ERROR);

    // Comes before the seed is stored and the local racer is added, since both belong to the new
    // race.
    RaceWorld::Reset();
    const Value seed = RoomService::RoomProperty("seed");
    // A missing seed or one that is no number becomes 0.
    RaceWorld::LevelSeed = seed.IsNumber() ? seed.As<int>() : 0;
    Log::Info(fmt::format("Race options: {} / {}", RaceWorld::LevelSeed, RaceWorld::MinPlayerLevel()));
    NetworkManager::CheckForSlowPing();

    SetChildActive("Button_Close", true);
    m_fadePanel->GetObject()->SetActive(false);
    if (!IsFriendRace()) {
        SetStatus("lobby_status_waiting_players", "WAITING FOR OTHER PLAYERS...");
    } else if (RoomService::IsMaster()) {
        SetStatus("lobby_status_waiting_friends", "WAITING FOR YOUR FRIENDS TO JOIN IN..");
    } else {
        SetStatus("lobby_status_waiting_host", "WAITING FOR THE HOST TO START THE GAME...");
    }

    NetworkManager::AddLocalPlayerToRoom();
    LobbyEvent::Emit(LobbyEvent::LOCAL_PLAYER_JOINED);
    // Only a race among strangers is given up. A friend race may wait for its host as long as it
    // likes.
    if (NetworkManager::raceType == RaceType::RACE) {
        Timer::StopAll(tagGiveUpOnRoom);
        After(kSecondsForRaceToStart, tagGiveUpOnRoom, [this] {
            // The type is checked again because a silent reconnect may have changed it since the
            // timer started.
            if (m_gotStartRace || NetworkManager::raceType != RaceType::RACE) return;
            Log::Info("The room has not started its race in time; looking for another");
            Disconnect();
            OnShow(onShowData);
        });
    }
}

// Seats the racer, then marks the seats still free as waiting. That mark is set here because
// ClearSeats may have run before the connection, when ClearData leaves the seats still.
void LobbyView::NetworkEvent_PlayerAdded(const NetworkEvent& e) {
    const RacerView view = e.sender.AsObject<platform::NetworkView>();
    // Only the master turns a racer away, and not one of its own, such as its bots. The count
    // includes the newcomer, so a room that is exactly full passes.
    if (FreePlaces() < 0 && RoomService::IsMaster() && !view->IsMine()) {
        Log::Info("Room already has 4 players inside, disconnecting player..");
        return RoomService::CloseConnection(view->OwnerActorNumber());
    }
    Log::Info(fmt::format("New player joined. Current Players in room: {}", RaceWorld::NumPlayers()));
    if (const auto owner = view->Owner()) NetworkManager::UpdateClientActivityToCurrentTime(*owner);

    Seat(view);
    for (const auto& [seat, racer] : m_arrangedPlayers) {
        if (!racer) m_playerViews[seat]->SetLoadingState(true);
    }
    UpdateAverages();
    LobbyEvent::Emit(LobbyEvent::LOBBY_NEW_PLAYER);
}

void LobbyView::NetworkEvent_PlayerRemoved(const NetworkEvent& e) {
    for (auto& [seat, racer] : m_arrangedPlayers) {
        // Compares ids, so the sender need not be resolved to a living object.
        if (racer.Id() != e.sender.GetHandle().Id()) continue;
        m_playerViews[seat]->ClearData();
        racer = nullptr;
        break;
    }
    UpdateAverages();
}

// Assigning through the index also creates missing entries. Seat looks for a free place only among
// these, so this has to run before the first racer arrives.
void LobbyView::ClearSeats() {
    for (const auto& seat : m_playerViews) {
        seat->ClearData();
        m_arrangedPlayers[seat->viewIndex] = nullptr;
    }
}

// Gives the racer the first free entry. If its creation data cannot be read or no seat is free,
// nothing changes: it gets no seat and PLAYER_ARRANGED is not sent.
void LobbyView::Seat(RacerView view) {
    const auto player = NetworkPlayerData::Deserialize(view->CreationData());
    const auto free = std::ranges::find_if(m_arrangedPlayers, [](const auto& seat) { return !seat.second; });
    if (!player || free == m_arrangedPlayers.end()) return;

    free->second = view;
    const Ref<SceneObject> racer = view->GetObject();
    PlaceOnSpot(view, free->first);
    // Hidden once it is placed and shown 0.1 s later. The check in the timer covers a racer that
    // has left in between.
    racer->SetActive(false);
    SetPlayerViewData(view, free->first, player->username, player->level, player->pet_id);
    LobbyEvent::Emit(LobbyEvent::PLAYER_ARRANGED, racer);
    After(kSecondsToAppear, tagAppear, [racer] {
        if (racer) racer->SetActive(true);
    });
}

void LobbyView::SetPlayerViewData(RacerView view, int i, const std::string& username, int level,
                                  const std::string& pet) {
    // Cards set before the racer was seated are fetched here, because the seat ignores property
    // changes while it has no photonView. A missing property becomes an empty list, which hides
    // all the cards.
    const Value cards = RoomService::RoomProperty(LobbyPlayerView::CardsKey(view->ViewId()));
    m_playerViews[i]->SetCards(cards.IsText() ? cards.Text() : "");
    m_playerViews[i]->SetData(view, username, level, pet);
}

// OnLateUpdate repeats this for the seated racers. For an index without a seat the spot is the
// origin at scale 1.
void LobbyView::PlaceOnSpot(RacerView view, int i) const {
    view->GetTransform()->SetPosition(GetSpotPosition(i));
    view->GetTransform()->SetLocalScale(GetSpotScale(i));
}

Vec3 LobbyView::GetSpotPosition(int i) const {
    return i < std::ssize(m_playerViews) ? m_playerViews[i]->playerPosition->Position() : Vec3(0);
}

Vec3 LobbyView::GetSpotScale(int i) const {
    return i < std::ssize(m_playerViews) ? m_playerViews[i]->playerPosition->LocalScale() : Vec3(1);
}

// Averages the humans only, as these figures are handed to the bots. Levels 4 and 7 give 11 / 2 =
// 5, and a level is at least 1. Without humans league and level are -1 and the ratio is 1, which
// also avoids a division by zero.
void LobbyView::UpdateAverages() {
    // The figures come from peers, so their sums may not fit an int.
    std::int64_t humans = 0, leagues = 0, levels = 0;
    float ratios = 0;
    for (const RacerView& view : RaceWorld::Players) {
        const Ref<Character> racer = view ? view->GetComponent<Character>() : nullptr;
        if (!racer || racer->IsBot) continue;
        ++humans;
        leagues += racer->league;
        levels += racer->level;
        ratios += racer->GameAnalytics.KillDeathRatio();
    }
    m_averageLeague = humans ? static_cast<int>(leagues / humans) : -1;
    m_averageLevel = humans ? std::max(1, static_cast<int>(levels / humans)) : -1;
    m_averageKillDeathRatio = humans ? ratios / static_cast<float>(humans) : 1;
}

// Outside friend races the wait for players begins at once. In a friend race it begins with the
// host's button, and in the tutorial LobbyTutorial leads on instead.
void LobbyView::LobbyEvent_LocalPlayerJoined() {
    if (TutorialMode) return;
    skillsRollPanel->GetObject()->SetActive(true);
    RefreshStartButton();
    if (!IsFriendRace()) LobbyEvent::Emit(LobbyEvent::LOBBY_READY_FOR_OTHER_PLAYERS);
}

void LobbyView::OnButton_StartRace() {
    if (m_raceStartedByMaster) return;
    Analytics::SendActionEvent(AnalyticsGlobals::FriendStartRace);
    Analytics::SendStats(AnalyticsGlobals::Stats_FriendsInRace, RaceWorld::NumPlayers());
    SetChildActive("Button_StartRace", false);
    LobbyEvent::Emit(LobbyEvent::LOBBY_READY_FOR_OTHER_PLAYERS);
}

// Setting m_friendMatchingEnded keeps RefreshStartButton from showing the button again, for
// instance after a change of master.
void LobbyView::LobbyEvent_LobbyReadyForOtherPlayers() {
    m_friendMatchingEnded = true;
    if (FreePlaces() > 0) SetStatus("lobby_status_waiting_players", "WAITING FOR OTHER PLAYERS..");
    // The host of a friend race has decided by pressing the button, so there is no further wait.
    if (IsFriendRace() && RoomService::IsMaster()) return AnnounceTimeExpired();

    Timer::StopAll(tagLobbyTimer);
    After(SecondsToWaitForPlayers(), tagLobbyTimer, [] {
        // Asked when the timer fires and not when it starts, since the role can change during the
        // wait.
        if (RoomService::IsMaster()) AnnounceTimeExpired();
    });
}

// Closes the room to newcomers and then waits, so that late arrivals are counted before bots take
// the places. Offline nobody else can arrive, and the next step follows at once.
void LobbyView::LobbyEvent_TimeExpiredFromMaster() {
    if (m_raceStartedByMaster) return;
    SetChildActive("Button_StartRace", false);
    Log::Info("Closing Lobby");
    if (RoomService::IsOfflineMode()) return AnnounceClosed();
    RoomService::SetRoomVisible(false);
    RoomService::SetRoomOpen(false);
    After(kClosingSeconds, tagLobbyCloseTimer, AnnounceClosed);
}

// A full room goes straight to the countdown. Otherwise bots are scheduled and begin to act once a
// second.
void LobbyView::LobbyEvent_LobbyClosedFromMaster() {
    if (m_raceStartedByMaster) return;
    if (FreePlaces() <= 0) return StartRaceCountdown();

    ScheduleBots();
    Timer::Create(1)->Tag(tagBotActions)->Unique()->Owner(this)->OnStep(Bind([this] { RunBotActions(); }))->Start();
    // The tutorial starts the countdown itself after its last speech, so the fallback must not do
    // so while the player is still reading.
    if (TutorialMode) return;
    // Fills the places that are still free and starts the countdown, even if the scheduled bots
    // did not all join.
    After(Globals::BOTS_JOIN_MAXTIME + kSecondsAfterLastBot, tagAfterBotsFallback, [this] {
        // A new racer is counted only from its first frame on.
        for (int missing = FreePlaces(); missing > 0; --missing) AddBot(0);
        StartRaceCountdown();
    });
}

void LobbyView::ScheduleBots() {
    const int numBots = Globals::BOTS_USE ? FreePlaces() : 0;
    Log::Info(fmt::format("Adding {} number of Bots!", numBots));
    Analytics::SendStats("Bots", numBots);

    botIdx = 0;
    for (int i = 0; i < numBots; ++i) {
        // In developer mode the bots come roughly in turn: the one with i = 2 joins between one
        // and two times BOTS_JOIN_MINTIME. Otherwise each delay lies between the minimum and the
        // maximum.
        const float bound =
            Globals::ISDEVELOPER ? static_cast<float>(i) * Globals::BOTS_JOIN_MINTIME : Globals::BOTS_JOIN_MAXTIME;
        After(std::lerp(Globals::BOTS_JOIN_MINTIME, bound, Random::Value()), tagAddBots, [this] {
            // The place may have been taken since the bot was scheduled. The index grows only when
            // a bot is added, so the bots are numbered without gaps.
            if (FreePlaces() > 0) AddBot(botIdx++);
        });
    }
}

void LobbyView::AddBot(int idx) const {
    NetworkManager::AddBotToRoom(idx, m_averageLevel, m_averageLeague, m_averageKillDeathRatio, true);
}

// Acts only for bots that this client owns. HasVoted limits each to one vote, while the chance
// spreads the votes over several seconds.
void LobbyView::RunBotActions() const {
    for (const RacerView& view : std::vector(RaceWorld::Players)) {
        const Ref<Character> racer = view && view->IsMine() ? view->GetComponent<Character>() : nullptr;
        if (!racer || !racer->IsBot || !racer->Bot) continue;
        const bool mayVote = !TutorialMode && !LevelSelect::HasVoted(view->ViewId());
        if (mayVote && Random::Value() < Globals::BOTS_WORLD_VOTE_CHANCE) LevelSelect::BotCastUpVote(view->ViewId());
        MaybeRollCard(*racer);
    }
}

// Clients that are not the master only change the status text. On the master the flag lets the
// countdown start once per show, though both the fallback and a full room can ask for it.
void LobbyView::StartRaceCountdown() {
    if (!RoomService::IsMaster()) return SetStatus("lobby_status_race_starting_in", "RACE STARTING IN.. ");
    if (m_lobbyCountdownStarted) return Log::Info("Race countdown has already been started");
    Log::Info("Starting Race Countdown");
    m_lobbyCountdownStarted = true;

    // The cast drops a fraction: 5.5 would give 5 steps of one second.
    const int steps = static_cast<int>(Globals::LOBBY_ROLL_TIME);
    const auto showCount = [this, steps] {
        const std::string text = L::T("lobby_status_race_starting_in", "RACE STARTING IN..");
        SetLabel("Text_LobbyStatus", fmt::format("{} {}", text, std::max(0, steps - rollTimer->RunCount - 1)));
    };
    // Stored before it is started, because showCount reads RunCount through this member.
    rollTimer = Timer::Create(1, steps)->Tag(tagRollTimer)->Unique()->Owner(this);
    rollTimer->OnStep(Bind(showCount))->OnComplete(Bind(&LobbyView::SendStartRace))->Start();
}

// Checks the role once more, as it may have passed to another client during the countdown. The
// exchange sets the flag and ends a second call in one step.
void LobbyView::SendStartRace() {
    Timer::StopAll(tagRollTimer);
    if (!RoomService::IsMaster()) return;
    Log::Info(fmt::format("Sending StartRace, raceStarted({})", m_raceStartedByMaster));
    if (std::exchange(m_raceStartedByMaster, true)) return;

    SetStatus("lobby_status_starting", "Starting Race..");
    const LevelTheme world = ChooseWorld();
    NetworkManager::SortPlayersInLobby();
    NetworkManager::Get()->View()->Call("StartRace", platform::CallTarget::All, {static_cast<int>(world)});
}

// Outside friend races a forced world comes first, and reading ForceSinglePlayer clears it, so it
// counts for one race. In a friend race the flag is not touched.
LevelTheme LobbyView::ChooseWorld() const {
    if (!IsFriendRace() && std::exchange(RaceWorld::ForceSinglePlayer, false)) return RaceWorld::overwriteTheme;
    return TutorialMode || User::Current->level == 1 ? LevelTheme::JUNGLE : LevelSelect::GetVoteWinner();
}

void LobbyView::GotStartRace(const RaceEvent& e) {
    // Stored before the check for a repeat, so a second call can still change the world but starts
    // no second transition.
    RaceWorld::Theme = e.theme;
    if (std::exchange(m_gotStartRace, true)) return Log::Info("Got StartRace second time..");

    LoadingScreen::Show(true, true);
    Log::Info("Starting Race (RPC) " + EnumName(e.theme));
    Globals::NETWORK_MASTER_CLIENT_TIMEOUT = kMasterTimeoutWhileLoading;
    After(kSecondsToRace, tagTransitionToRace, [] {
        // If the connection is lost during the two seconds, the view stays in the lobby, where the
        // disconnect is handled.
        if (!RoomService::IsConnected()) return;
        Log::Info("Transition to Race");
        ViewManager::TransitionTo("Race");
    });
}

// Carries on for a master that has left: the client's own wait is dropped and the time counts as
// expired, which leads to closing, bots and countdown. A friend race keeps waiting for its new
// host's button.
void LobbyView::NetworkEvent_MasterClientRole() {
    if (m_raceStartedByMaster || IsFriendRace()) return;
    Timer::StopAll(tagLobbyTimer);
    Log::Info("I became the master client, lobby time has expired!");
    LobbyEvent::Emit(LobbyEvent::LOBBY_TIME_EXPIRED_FROM_MASTERCLIENT);
}

void LobbyView::NetworkEvent_MasterClientChanged() {
    SetChildActive("Text_Host", IsFriendRace() || Globals::ISDEVELOPER);
    const auto master = RoomService::Master();
    // The master may have no racer here yet; the label then keeps its text.
    if (const RacerView host = master ? RaceWorld::GetPlayerByPlayerID(master->actorNumber) : nullptr)
        SetLabel("Text_Host", L::T("lobby_game_host", "Game Host:") + " " + host->GetComponent<Character>()->Username);
    // The start button moves to the new host and disappears for the others.
    RefreshStartButton();
}

void LobbyView::RefreshStartButton() {
    SetChildActive("Button_StartRace", IsFriendRace() && !m_friendMatchingEnded && RoomService::IsMaster());
}

// Retries only after a lost room that came with a message; failed connections and creations go
// straight to the dialog. With MAX_RECONNECT_RETRIES at 3, the fourth such loss shows the dialog,
// and the count starts again from 0.
void LobbyView::NetworkEvent_PhotonError(const NetworkEvent& e) {
    Log::Info("Lobby::PhotonError");
    const bool isWorthRetrying = e.type == NetworkEvent::PHOTON_ROOM_DISCONNECTED && !e.errorMessage.empty();
    if (isWorthRetrying && RECONNECT_RETRIES != MAX_RECONNECT_RETRIES) {
        Log::Info("Reconnect retry");
        // Only a new connection looks for a room again.
        Disconnect();
        OnShow(onShowData);
        ++RECONNECT_RETRIES;
        return;
    }
    ViewManager::ShowErrorDialog(L::T("lobby_photon_error"), L::T("button_ok"), Bind(&LobbyView::Quit));
    RECONNECT_RETRIES = 0;
}

// Takes race type and password from the event and not from ChooseRaceType. They have to be set
// before Connect.
void LobbyView::NetworkEvent_OnSilentReconnect(const NetworkEvent& e) {
    NetworkManager::Get()->Disconnect();
    NetworkManager::SetRaceOptions(e.raceType, e.racePassword);
    NetworkManager::Get()->Connect();
}

// The flag is set while the lobby is the one that disconnects, so only a loss from elsewhere
// raises the dialog.
void LobbyView::NetworkEvent_OnPhotonDisconnected() {
    if (shouldSkipDisconnectMessage) return;
    ViewManager::ShowErrorDialog(L::T("lobby_photon_disconnect"), L::T("button_ok"), Bind(&LobbyView::Quit));
}

void LobbyView::OnButton_Close() {
    if (!IsFriendRace()) return Quit();
    ViewManager::ShowTwoButtonDialog(L::T("lobby_quit"), L::T("button_quit"), Bind(&LobbyView::QuitFriendRace),
                                     L::T("button_cancel"));
}

void LobbyView::Disconnect() {
    // Set first, so that the event caused by the next call already finds it.
    shouldSkipDisconnectMessage = true;
    NetworkManager::Get()->Disconnect();
}

void LobbyView::Quit() {
    Disconnect();
    ViewManager::TransitionTo("Shop");
}

void LobbyView::QuitFriendRace() {
    // Read before Quit, so that leaving the lobby cannot change the answer.
    const bool cameFromFriends = !Cache::Get<std::string>("friend_lobby_opened_from").empty();
    Quit();
    if (cameFromFriends && ConnectionIntegrity::IsOnlineWithDialog())
        Timer::Wait(kSecondsToFriendsScreen, [] { ViewManager::Show("Friends"); })->Start();
}

} // namespace Trevalon
