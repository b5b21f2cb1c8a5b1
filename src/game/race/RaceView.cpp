/*
 * Leads a race from loading to leaving, driven by events and a few polling timers. OnShow resets
 * the state and builds the level; once that is done and each racer has an order, the racers are
 * arranged and polled until they are ready. The master then sends the countdown, later the
 * time-out, and at last places the stragglers. Every client keeps the flags and the winner's time,
 * so that a new master can go on from the same point. OnHide stops the timers and takes the race
 * down.
 */
#include "game/race/RaceView.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/app/Log.h"
#include "engine/app/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/RectTransform.h"
#include "game/ads_analytics/Analytics.h"
#include "game/ads_analytics/AnalyticsGlobals.h"
#include "game/audio_fx/Audio.h"
#include "game/audio_fx/SoundBank.h"
#include "game/backend/User.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterWeapon.h"
#include "game/core/events/RaceEvent.h"
#include "game/core/events/UIEvent.h"
#include "game/core/localization/L.h"
#include "game/core/pools/AssetPool.h"
#include "game/core/timing/Timer.h"
#include "game/devtools/Developer.h"
#include "game/level/LevelCamera.h"
#include "game/level/RaceWorld.h"
#include "game/level/scenery/LevelParallax.h"
#include "game/level/scenery/Themes.h"
#include "game/race/RaceArt.h"
#include "game/race/hud/GameNotification.h"
#include "game/race/hud/GameNotificationMap.h"
#include "game/race/network/NetworkEvent.h"
#include "game/race/network/NetworkManager.h"
#include "game/shell/ConnectionIntegrity.h"
#include "game/shell/DeviceInfo.h"
#include "game/shell/GameBoot.h"
#include "game/shell/Globals.h"
#include "game/shell/ui/UISprites.h"
#include "game/shell/ui/ViewManager.h"
#include "game/shell/views/LoadingScreen.h"
#include "game/social/Notifications.h"
#include "game/social/friends/UserRequests.h"
#include "platform/room/NetworkView.h"
#include "platform/room/RoomService.h"

namespace Trevalon {
namespace {

using platform::CallTarget;
using platform::RoomService;

constexpr auto tagAllPlayersReady = "tagAllPlayerReady";
constexpr auto tagRunWaitForReady = "tagRunWaitForReady";
constexpr auto tagWaitForReadyPlayers = "tagWaitForReadyPlayers";
constexpr auto tagWaitForFirstFinished = "tagWaitForFirstFinished";

constexpr auto kHomeScreen = "Shop";
constexpr auto kUsernameOffer = "ChangeUsernameOffer";

constexpr float kReadyPollSeconds = 0.1f;
constexpr double kLongestReadyWaitSeconds = 30;
constexpr float kFinishPollSeconds = 2;
constexpr float kMasterTimeoutInRace = 2;
constexpr float kSettingsSlideSeconds = 0.5f;
/// Between the racers that the time-out sets down beyond the finish line.
constexpr float kStragglerSpacing = 2.5f;
constexpr float kTieBreak = 0.0001f;

/// A player whose racer does not exist yet holds nobody up.
bool IsEverybodyReady() {
    // An empty player list also counts as ready, since all_of is true for no elements.
    return std::ranges::all_of(RoomService::Players(), [](const platform::RoomPlayer& player) {
        const auto view = RaceWorld::GetPlayerByPlayerID(player.actorNumber);
        const Ref<Character> racer = view ? RaceWorld::GetCharacterByGO(view->GetObject()) : nullptr;
        return !racer || racer->IsReadyForRacing;
    });
}

} // namespace

REFLECT(RaceView, BaseView)
    .Field("parallax", &RaceView::parallax)
    .Field("settingsPanel", &RaceView::settingsPanel)
    .Method("OnButton_ShowSettings", &RaceView::OnButton_ShowSettings)
    .Method("OnButton_HideSettings", &RaceView::OnButton_HideSettings)
    .Method("OnButton_Home", &RaceView::OnButton_Home)
    .Method("OnButton_Race", &RaceView::OnButton_Race);

// The panel's resting place. InitGUI puts the panel back here before it builds a new slide, which
// would otherwise start from wherever the last race left it.
void RaceView::OnViewInit() { m_settingsPanelAnchorPosition = settingsPanel->AnchoredPosition(); }

void RaceView::SubscribeEvents() {
    On<RaceEvent>(RaceEvent::RACE_SORT_RECEIVED, [this] {
        m_gotRaceSorted = true;
        Race_CheckIfSorted();
    });
    // The player who left may have been the only one still without an order, and no other event
    // need follow. Once the racers are arranged there is nothing left to check.
    On<NetworkEvent>({NetworkEvent::PLAYER_REMOVED, NetworkEvent::PLAYER_GO_DESTROYED}, [this] {
        if (!m_raceHasStarted) Race_CheckIfSorted();
    });
    // The flag is set on every client although only the master sends, so that whoever takes over
    // the role knows that a countdown is due.
    On<RaceEvent>(RaceEvent::ALL_PLAYERS_READY, [this] {
        m_awaitsCountdown = true;
        SendCountdown();
    });
    On<RaceEvent>(RaceEvent::COUNTDOWN_STARTED, &RaceView::OnCountdownStarted);

    On(RaceEvent::PLAYER_FINISHED, &RaceView::RaceEvent_PlayerFinished);
    On<RaceEvent>(RaceEvent::LOCAL_PLAYER_FINISHED, &RaceView::RaceEvent_LocalPlayerFinished);
    On<RaceEvent>(RaceEvent::TIMEOUT_STARTED, [this] { m_timeoutStarted = true; });
    On<RaceEvent>(RaceEvent::TIMEOUT_EXPIRED, &RaceView::OnTimeoutExpired);
    On<RaceEvent>(RaceEvent::PLAYER_REACHED_PLATFORM, [this](const RaceEvent& e) {
        if (e.character && e.character->IsPlayer) playerHasReachedPlatform = true;
    });

    On<NetworkEvent>(NetworkEvent::PHOTON_MASTERCLIENT_ROLE, &RaceView::OnBecameMaster);
    // Once the player has reached the platform, or is leaving anyway, a lost connection no longer
    // matters to them and brings up no dialog.
    On<NetworkEvent>(NetworkEvent::PHOTON_ON_DISCONNECT, [this] {
        if (!playerHasReachedPlatform && !m_isQuiting) ShowConnectionError("lobby_photon_disconnect");
    });
    On<NetworkEvent>(NetworkEvent::PHOTON_ON_CONNECT_ERROR, [this](const NetworkEvent& e) {
        Log::Info("Photon Network Error: " + e.errorMessage);
        ShowConnectionError("lobby_photon_disconnect");
    });
    // Back opens the settings instead of leaving the race. While a modal is up, it does nothing
    // here.
    On<UIEvent>(UIEvent::BACK_BUTTON, [this] {
        if (!ViewManager::IsAnyModalVisible()) OnButton_ShowSettings();
    });
}

void RaceView::InitGUI() {
    SetChildActive("Button_ShowSettings", true);
    settingsPanel->GetObject()->SetActive(true);
    // Killed before the panel is moved, or a slide still running could carry it away again.
    hideSettingsTween.Kill();
    settingsPanel->SetAnchoredPosition(m_settingsPanelAnchorPosition);
    hideSettingsTween =
        UIHelpers::CreateHideAnchoredTween(settingsPanel, UITransitionDirection::TOP, kSettingsSlideSeconds, true);
    SetTerm("Label_CloseBtn", "button_exit");
    SetTerm("Label_HideSettings", "button_hide");
    OverrideOnBackButton = true;
}

void RaceView::OnShow(const Value&) {
    // The camera keeps the player's racer left of the middle, and its jumps reach the top of the screen, where the
    // toasts are: they stand to the right while racing.
    Notifications::ShiftSideways(kToastShift);
    // Reads the flag and clears it in one step, so the toast appears for one race only.
    if (std::exchange(ConnectionIntegrity::RevertToOffline, false)) Notifications::Show(L::T("no_internet_access"));
    AssetPool::PreAllocate(AssetPoolItemCategory::GAME);
    UISprites::LoadData("Skills");
    UISprites::LoadData("Status");
    GameNotificationMap::Init();
    GameNotification::Init(*GetObject());

    // The screen outlives a race, so what the last one left must go first. A stale
    // m_allPlayersSorted, for one, would make Race_CheckIfSorted return at once, and this race
    // would never be arranged.
    m_levelLoaded = m_gotRaceSorted = m_allPlayersSorted = m_raceHasStarted = false;
    m_awaitsCountdown = m_countdownStarted = m_timeoutStarted = playerHasReachedPlatform = m_isQuiting = false;
    firstFinishedTime = -1;

    if (!BuildLevel()) {
        // This is not the current screen before its show is over, and could not be left.
        Timer::Wait(0, Bind([this] { Quit(kHomeScreen); }))->Owner(this)->Start();
        return;
    }
    NetworkManager::CheckForSlowPing();
    m_levelLoaded = true;
    // The order may have arrived before the level was finished, when the check turned it away.
    // Without this call nothing might ask again.
    Race_CheckIfSorted();

    const auto finishPoll = Timer::Create(kFinishPollSeconds)->Tag(tagWaitForFirstFinished)->Owner(this);
    finishPoll->OnStep(Bind(&RaceView::CheckForFirstFinishedPlayer))->Start();
}

bool RaceView::BuildLevel() {
    const Ref<SceneObject> level = RaceWorld::GenerateLevel();
    if (!level) {
        Log::Info("Error loading Level..");
        return false;
    }
    level->SetParent(GetObject());
    parallax->Init(Themes::GetBackground(RaceWorld::Theme));
    PreloadRaceArt(RaceWorld::Theme);

    if (!RaceWorld::LocalPlayer) Log::Info("LocalPlayer is Null!");
    // A level without the player's own racer counts as failed, and OnShow then goes home.
    return static_cast<bool>(RaceWorld::LocalPlayer);
}

void RaceView::OnHide() {
    Notifications::ShiftSideways(0);
    m_raceHasStarted = false;
    // The polls call back into this view. Left running, they would go on working on a race that
    // has been taken down.
    Timer::StopOwnedBy(this);
    RaceWorld::EndRace();
    NetworkManager::Get()->Disconnect();

    if (DeviceInfo::IsLowProfile()) SoundBank::Unload();
    Audio::StopAll();
    Audio::ResetListener();

    parallax->Destroy();
    ReleaseRaceArt();
    Developer::TestSegment = false;
    AssetPool::ReleaseMemoryAsync(AssetPoolItemCategory::GAME);
}

void RaceView::OnApplicationPause(bool paused) {
    if (!paused && IsVisible && GameBoot::IsNetworkTimedout()) RoomService::Disconnect();
}

// Waits for two things that may come in either order: the level, and a raceOrder other than -1 for
// each racer. It is called whenever one of them may have changed, and m_allPlayersSorted lets it
// pass only once. A single racer at -1 ends the attempt until the next event.
void RaceView::Race_CheckIfSorted() {
    if (m_allPlayersSorted || !m_levelLoaded) return;
    for (const auto& view : RaceWorld::Players) {
        if (view && view->GetComponent<Character>()->raceOrder == -1) return Log::Info("NON SORTED!");
    }
    m_allPlayersSorted = true;
    const auto arrange = Timer::Wait(kReadyPollSeconds, Bind(&RaceView::Race_WaitForReadyState));
    arrange->Tag(tagRunWaitForReady)->Unique()->Owner(this)->Start();
}

void RaceView::Race_WaitForReadyState() {
    RaceEvent::Emit(RaceEvent::RACE_ARRANGE);
    RaceEvent::Emit(RaceEvent::RACE_READY);
    // From here on a departing player no longer triggers the order check, and a new master no
    // longer sorts the players.
    m_raceHasStarted = true;
    const auto poll = Timer::Create(kReadyPollSeconds)->Tag(tagWaitForReadyPlayers)->Unique()->Owner(this);
    // The start time is taken once, when the lambda is made, so each poll measures from the same
    // moment.
    poll->OnStep(Bind([this, since = Time::Utc()] { PollReadiness(since); }))->Start();
}

void RaceView::PollReadiness(double waitingSince) {
    if (IsEverybodyReady()) {
        Globals::NETWORK_MASTER_CLIENT_TIMEOUT = kMasterTimeoutInRace;
        const auto announce = Timer::Wait(kReadyPollSeconds, [] { RaceEvent::Emit(RaceEvent::ALL_PLAYERS_READY); });
        announce->Tag(tagAllPlayersReady)->Owner(this)->Start();
        // The poll ends itself, or its next step would announce readiness a second time.
        Timer::StopAll(tagWaitForReadyPlayers);
    }
    // Measured against the clock rather than by counting steps: with waitingSince at 1000, the
    // first poll after 1030 gives up.
    if (Time::Utc() - waitingSince > kLongestReadyWaitSeconds) {
        ShowConnectionError("lobby_photon_timeout");
        Timer::StopAll(tagWaitForReadyPlayers);
    }
}

// Safe to call on any client, as all but the master return at once. The network time goes along,
// which gives all of them one common moment to count from.
void RaceView::SendCountdown() {
    if (!RoomService::IsMaster()) return;
    Log::Info("Sending StartCountdown");
    NetworkManager::Get()->View()->Call("StartCountdown", CallTarget::All, {RoomService::NetworkTime()});
}

void RaceView::OnCountdownStarted() {
    m_countdownStarted = true;
    LevelCamera::Get()->Init();
    LoadingScreen::Hide();
    // Comes after the loading screen is hidden, because that screen is what shows the logo whose
    // page is freed here.
    ReleaseCurtainArt();
}

// The old master may have gone without doing what the others wait for.
void RaceView::OnBecameMaster() {
    // An order is handed out only if none has come yet. The second test covers the later gap, when
    // all are ready but the countdown was never sent; if it has started, nothing is repeated.
    if (!m_raceHasStarted && !m_gotRaceSorted) NetworkManager::SortPlayersInLobby();
    if (m_awaitsCountdown && !m_countdownStarted) SendCountdown();
}

// Every client keeps the time, since any of them may be the master by the next check.
void RaceView::RaceEvent_PlayerFinished(const RaceEvent& e) {
    // Index 0 is the winner, so later finishers do not overwrite the time.
    if (e.finishIndex == 0) firstFinishedTime = e.playerFinishData["time"].As<double>();
}

void RaceView::RaceEvent_LocalPlayerFinished() { SetChildActive("Button_ShowSettings", false); }

void RaceView::CheckForFirstFinishedPlayer() {
    // A negative time means that nobody has finished. m_timeoutStarted keeps a client that becomes
    // master later from starting the time-out again.
    if (!RoomService::IsMaster() || firstFinishedTime < 0 || m_timeoutStarted) return;
    // Sends the time of the finish, not of this check, which may come up to one poll, two seconds,
    // later.
    NetworkManager::Get()->View()->Call("StartRaceTimeout", CallTarget::All, {firstFinishedTime});
    Timer::StopAll(tagWaitForFirstFinished);
}

void RaceView::OnTimeoutExpired() {
    if (!RoomService::IsMaster()) return;
    // The position at an index belongs to the racer at the same index. Finished racers are
    // included, so that a straggler's slot counts them among those ahead.
    const std::vector<RaceWorld::RacerView> racers = RaceWorld::Players;
    std::vector<Vec3> positions;
    for (const auto& racer : racers) positions.push_back(racer->GetTransform()->Position());

    // Sorted by slot, the map yields the foremost straggler first. A multimap keeps both racers
    // should two slots be equal, where a map would drop one.
    std::multimap<int, RaceWorld::RacerView> stragglersBySlot;
    for (size_t i = 0; i < racers.size(); ++i) {
        if (std::ranges::count(RaceWorld::FinishedPlayers, racers[i]) == 0)
            stragglersBySlot.emplace(ResolveFinalPositionFromX(positions, i), racers[i]);
    }

    // Say MAX_PLAYERS is 4, two racers have finished ahead, and two still run at x 400 and 300.
    // Their slots are 2 and 3. If the first free place is 2, the one at 400 gets place 2 and
    // stands 2.5 * (4 - 2) = 5 units beyond the line; the other gets place 3 and stands 2.5 beyond
    // it.
    int place = RaceWorld::GetFirstFreePlaceIndex();
    for (const auto& [slot, racer] : stragglersBySlot) {
        const Vec3 beyond{kStragglerSpacing * static_cast<float>(Globals::MAX_PLAYERS - slot), 0, 0};
        racer->Call("TeleportToFinishLine", CallTarget::AllInRoomOrder,
                    {place++, RaceWorld::FinishLine->Position() + beyond});
    }
}

// With x at 10, 10 and 12, index 0 ties with index 1, drops to 9.9999 and has 2 ahead. The change
// stays in the list, so index 1 then meets no tie and has 1 ahead. At x 5000 neighbouring floats
// lie about 0.0005 apart and subtracting 0.0001 changes nothing; there nextafter takes the step.
int RaceView::ResolveFinalPositionFromX(std::vector<Vec3>& positions, size_t index) {
    float& x = positions[index].x;
    int ahead = 0;
    for (size_t other = 0; other < positions.size(); ++other) {
        if (other == index) continue;
        // Far along the level, a float is too coarse for the tie break alone.
        if (x == positions[other].x) x = std::min(x - kTieBreak, std::nextafter(x, -INFINITY));
        if (x < positions[other].x) ++ahead;
    }
    return ahead;
}

// Leaving waits until the player confirms the dialog.
void RaceView::ShowConnectionError(const char* term) {
    ViewManager::ShowErrorDialog(L::T(term), L::T("button_ok"), Bind([this] { Quit(kHomeScreen); }));
}

void RaceView::OnButton_Close() {
    const Ref<Character> racer = RaceWorld::LocalCharacter();
    // The cards are burnt before Quit, while the racer still exists. Without a racer or a weapon
    // there is nothing to burn, and the player just leaves.
    if (racer && racer->Weapon) racer->Weapon->BurnSkillCards();
    Quit(kHomeScreen);
}

void RaceView::OnButton_Home() { QuitAfterUsernameOffer(kHomeScreen); }

void RaceView::OnButton_Race() {
    switch (NetworkManager::raceType) {
        case RaceType::FRIEND_RACE: return Rematch();
        case RaceType::OFFLINE_PRACTICE: return PractiseAgain();
        default: return QuitAfterUsernameOffer("Lobby");
    }
}

void RaceView::QuitAfterUsernameOffer(const std::string& transitionTo) {
    // An exact match, so the offer comes at one count only: were the setting 3, players with 2 or
    // 4 games would leave at once.
    if (User::Current->analytics->games_played != Globals::SHOW_USERNAME_CHANGE_AFTER_X_GAMES)
        return Quit(transitionTo);
    ViewManager::Show(kUsernameOffer);
    Once<UIEvent>(UIEvent::VIEW_HIDING, [this, transitionTo](const UIEvent& e) {
        if (e.viewName == kUsernameOffer) Quit(transitionTo);
    });
}

void RaceView::Quit(const std::string& transitionTo) {
    // Comes first, so that the events that leaving causes, such as the disconnect in OnHide, no
    // longer reach this view and open an error dialog.
    UnsubscribeAll();
    Log::Info("Quit Race");
    m_isQuiting = true;
    RaceEvent::Emit(RaceEvent::PLAYER_QUIT_RACE);
    LoadingScreen::Show(true, false);
    ViewManager::TransitionTo(transitionTo);
}

// Everybody in the room derives the same new name, so all who ask for a rematch meet again.
void RaceView::Rematch() {
    Log::Info("Rematch Race");
    // Unlike Quit, this keeps the subscriptions, so the flag alone holds back the dialog when the
    // room is left.
    m_isQuiting = true;
    RaceEvent::Emit(RaceEvent::PLAYER_QUIT_RACE);
    const std::string oldName = NetworkManager::FriendRacePassword;
    const std::string seed = std::to_string(RaceWorld::LevelSeed);
    // The seed replaces as many characters at the end of the name as it has itself: "race1234"
    // with seed 5678 becomes "race5678", so names do not grow with each rematch of equal seed
    // length. The min keeps the length from wrapping below zero: "ab" with seed 123 becomes "123".
    const std::string newName = oldName.substr(0, oldName.size() - std::min(oldName.size(), seed.size())) + seed;
    UserRequests::UpdateGameID(oldName, newName);
    ViewManager::TransitionTo("Lobby", newName);
}

void RaceView::PractiseAgain() {
    Close();
    LoadingScreen::Show(true, true);
    Analytics::SendActionEvent(AnalyticsGlobals::OfflinePractice);
    // The old room is left and the race type set before Connect begins the next race.
    NetworkManager::Get()->Disconnect();
    NetworkManager::SetRaceOptions(RaceType::OFFLINE_PRACTICE);
    NetworkManager::Get()->Connect();
}

} // namespace Trevalon
