/*
 * Drives the start-up as a chain of events. OnCreate and OnStart prepare the process once, then
 * Init brings up the services in stages, subscribes to the outcome events and probes the
 * connection. An online answer leads through the version check, log-in and account data to the
 * first screen, while an offline one opens the Shop with saved data. Failures along the way offer
 * a dialog, often one that leads to ReloadApp, which enters the chain again at Init. The
 * subscriptions fire once per attempt, so later connection changes do not restart the log-in.
 */
#include "game/shell/GameBoot.h"

#include "engine/app/Device.h"
#include "engine/app/Input.h"
#include "engine/app/Log.h"
#include "engine/app/Preferences.h"
#include "engine/app/Time.h"
#include "engine/reflect/Reflect.h"
#include "game/ads_analytics/AnalyticsService.h"
#include "game/ads_analytics/Heatmap.h"
#include "game/ads_analytics/ads/Ads.h"
#include "game/ads_analytics/ads/AdsMap.h"
#include "game/audio_fx/Audio.h"
#include "game/audio_fx/ParticlesMap.h"
#include "game/backend/Account.h"
#include "game/backend/PushNotificationsProvider.h"
#include "game/backend/RemoteSettings.h"
#include "game/backend/RestAPI.h"
#include "game/backend/User.h"
#include "game/backend/UserStatusService.h"
#include "game/core/events/UIEvent.h"
#include "game/core/localization/ErrorMap.h"
#include "game/core/localization/L.h"
#include "game/core/pools/AssetPool.h"
#include "game/core/timing/Timer.h"
#include "game/devtools/Developer.h"
#include "game/economy/GameAssets.h"
#include "game/economy/GameBalance.h"
#include "game/economy/GoodsChanges.h"
#include "game/economy/UserEconomy.h"
#include "game/economy/cards/SkillCards.h"
#include "game/economy/cards/UserCards.h"
#include "game/economy/gear/Gear.h"
#include "game/economy/promotions/PromotionView.h"
#include "game/economy/promotions/Promotions.h"
#include "game/level/LevelSegmentList.h"
#include "game/level/RaceWorld.h"
#include "game/level/scenery/Backgrounds.h"
#include "game/level/scenery/LevelAssets.h"
#include "game/level/scenery/Themes.h"
#include "game/quests/achievements/Achievements.h"
#include "game/quests/daily/DailyQuestMap.h"
#include "game/race/network/NetworkManager.h"
#include "game/screens/HeroSelectView.h"
#include "game/shell/ConnectionIntegrity.h"
#include "game/shell/DeviceInfo.h"
#include "game/shell/Globals.h"
#include "game/shell/VersionManager.h"
#include "game/shell/ui/ViewManager.h"
#include "game/shell/views/GenericDialogView.h"
#include "game/shell/views/LanguageSwitchView.h"
#include "game/shell/views/LogoView.h"
#include "game/skills/SkillSystem.h"
#include "game/social/NotificationPopup.h"
#include "game/social/Notifications.h"
#include "game/social/chat/ChatSystem.h"
#include "game/social/news/NewsSystem.h"
#include "platform/ads/HouseAd.h"

namespace Trevalon {

namespace {

// Tags the start-up subscriptions, so that InitEvents and InitOffline can drop them all together.
constexpr auto kObserver = "GameManager";
constexpr auto kBundleID = "com.game.trevalon";
constexpr int kFrameRate = 60;
constexpr int kNetworkViewID = 2;
/// Lets the logo be drawn before the work begins.
constexpr float kStartDelay = 0.1f;

/// The tag of the timer that keeps the bar moving while the backend is asked.
constexpr auto login_loading = "login_loading";
// The bar's value after the last service stage, and also where the creeping starts, so the bar
// does not jump back.
constexpr float kServicesStarted = 0.8f;
constexpr float kCreepInterval = 0.25f;
constexpr float kCreepStep = 0.005f;
// From 0.8 in steps of 0.005 every 0.25 seconds, the bar takes about 30 steps, or 7.5 seconds, to
// get here. Then the timer stops itself and the bar rests just below 0.95 until the log-in is
// answered.
constexpr float kCreepLimit = 0.95f;

void ReportProgress(float progress) { ClientEvent::Emit(ClientEvent::LOADING_PROGRESS, {}, {.eventParam1 = progress}); }

void StartCreepingProgress() {
    // The lambda keeps its own progress between steps, which is why it is mutable. A reload builds
    // a new one that starts from 0.8 again.
    const auto creep = [progress = kServicesStarted]() mutable {
        progress += kCreepStep;
        if (progress >= kCreepLimit) return Timer::StopAll(login_loading);
        ReportProgress(progress);
    };
    Timer::Create(kCreepInterval)->Tag(login_loading)->Unique()->OnStep(creep)->Start();
}

/// The boot goes no further, so the offer waits for a dialog that is still closing in place of being lost.
void OfferReload(const std::string& message) { GenericDialogView::OpenOrWait(message, GameBoot::ReloadApp, "OK"); }

void OfferReloadAfter(ErrorCode code) { OfferReload(ErrorMap::Message(code)); }

void OfferUpdate(const PlatformManifest& manifest) {
    const std::string changes = manifest.changes == PlatformManifest::CHANGES_NONE ? "" : manifest.changes;
    // Copies the address out, since the button may be pressed long after the manifest reference
    // has ended.
    const auto openStore = [url = manifest.updateURL] { Device::OpenUrl(url); };
    ViewManager::ShowNotificationDialog("New version available: " + manifest.version() + "\n\n" + changes,
                                        L::T("button_get", "GET"), openStore, false, false);
}

std::string StartLanguage() {
    return Globals::ISDEVELOPER ? NameOf(Developer::Language())
                                : Preferences::GetString(LanguageSwitchView::kPreference, "English");
}

// Counts from the last recorded pause up to now, so it goes on growing after the player returns.
// Ask it right on return if the length of the stay is wanted.
double SecondsInBackground() { return Time::Utc() - Globals::TIME_ENTERED_BACKGROUND; }

} // namespace

// These names are how the scene's data reaches the members, which the player and level stages then
// hand to their services.
REFLECT(GameBoot, Component)
    .Field("m_gameBalanceData", &GameBoot::m_gameBalanceData)
    .Field("m_achievements", &GameBoot::m_achievements)
    .Field("assets", &GameBoot::assets)
    .Field("levelBackgrounds", &GameBoot::levelBackgrounds)
    .Field("levelSegmentList", &GameBoot::levelSegmentList);

// The instance is stored first because the static start-up steps call the member stages through
// it.
void GameBoot::OnCreate() {
    s_instance = this;
    Globals::BUNDLE_ID = kBundleID;
    Globals::APP_VERSION = VersionManager::GetLocalManifest().version();
    Device::SetTargetFrameRate(kFrameRate);
    Device::SetScreenSleep(false);
    // Starts the clock that the device profile is judged by, so work moved ahead of this line no
    // longer counts as start-up time.
    DeviceInfo::Init();

    GetObject()->AddComponent<ViewManager>();
    GetObject()->AddComponent<NetworkManager>();
    GetObject()->AddComponent<platform::NetworkView>()->SetFixedViewId(kNetworkViewID);
}

void GameBoot::OnStart() {
    L::Init();
    RestAPI::Init(DEPLOYMENT_TYPE::PRODUCTION);
    Developer::Init();
    // Comes after Developer::Init, because a developer build takes its language from there and not
    // from the saved preference.
    L::SetLanguage(StartLanguage());

    Timer::Wait(kStartDelay, Init)->Start();
    ViewManager::Show("Loading");
    LogoView::Show();
}

void GameBoot::OnUpdate() {
    if (Input::BackPressed() && !platform::HouseAd::IsShowing()) UIEvent::Emit(UIEvent::BACK_BUTTON);
}

void GameBoot::OnApplicationPause(bool isPaused) {
    ClientEvent::Emit(isPaused ? ClientEvent::APPLICATION_PAUSE : ClientEvent::APPLICATION_UNPAUSE);
    // The events above go out even when the check is ignored, but the time of the pause is then
    // not recorded either.
    if (IGNORE_BACKGROUND_CHECK) return;

    // Only a logged-in player is reloaded on return; a start-up still under way is left to finish
    // by itself.
    if (isPaused) {
        Globals::TIME_ENTERED_BACKGROUND = Time::Utc();
    } else if (User::Current && User::Current->HasLoggedIn && IsBackgroundTooLong()) {
        ReloadApp();
    }
}

void GameBoot::OnApplicationQuit() { ClientEvent::Emit(ClientEvent::APP_IS_QUITING); }

void GameBoot::OnDestroy() { UnsubscribeAll(); }

bool GameBoot::IsBackgroundTooLong() { return SecondsInBackground() > Globals::TIME_BACKGROUND_TOO_LONG; }

// True between two limits: above the network timeout, yet not above the limit for a reload.
// Offline practice has no network race to lose, so it never times out.
bool GameBoot::IsNetworkTimedout() {
    return !IsBackgroundTooLong() && NetworkManager::raceType != RaceType::OFFLINE_PRACTICE &&
           SecondsInBackground() > Globals::NETWORK_IN_BACKGROUND_TIMEOUT;
}

// Quiets what the last session left running, returns to the loading screen and enters at Init.
// OnCreate and OnStart do not run again, so the language, the REST set-up and the components stay
// as they are.
void GameBoot::ReloadApp() {
    UserStatusService::StopPolling();
    Notifications::ClearAll();
    NetworkManager::ReloadApp();
    // An offer still queued from the attempt being left would otherwise have nothing to do with
    // the new one.
    GenericDialogView::DropWaiting();
    ViewManager::HideAllModal();
    ViewManager::TransitionTo("Loading");
    Init();
}

// The order matters: the probe comes last, because its ONLINE or OFFLINE event would be lost if
// InitEvents had not subscribed yet.
void GameBoot::Init() {
    ControlFlow::Create().Add(InitSubSystems).Add(InitEvents).Start([](ControlFlow) {
        ConnectionIntegrity::CheckConnection();
    });
}

void GameBoot::InitSubSystems(const StepReporter& step) {
    // Wraps plain work as a flow step that moves the bar only once the work is done, then lets the
    // flow go on.
    const auto stage = [](Action work, float progress) {
        return [=](const StepReporter& current) {
            work();
            ReportProgress(progress);
            current.SuccessNext();
        };
    };
    // An inner flow with a frame between stages, so the bar can be redrawn at 0.3 and 0.6 while
    // the work blocks. The outer step is captured by value, as this function returns before the
    // stages end, and is completed only after the last one.
    ControlFlow::Create()
        .Add(stage([] { s_instance->InitPlayerServices(); }, 0.3f))
        .WaitAFrame()
        .Add(stage(InitEffectServices, 0.6f))
        .WaitAFrame()
        .Add(stage([] { s_instance->InitLevelServices(); }, kServicesStarted))
        .Start([step](ControlFlow) {
            StartCreepingProgress();
            step.SuccessNext();
        });
}

void GameBoot::InitPlayerServices() const {
    Gear::Init();
    RemoteSettings::Init();
    GameAssets::Init();
    SkillCards::Init();
    Promotions::Init();
    PromotionView::Init();
    UserEconomy::Init();
    User::Init();
    DailyQuestMap::Init();
    Achievements::Init(m_achievements);
    GameBalance::Init(m_gameBalanceData);
    NotificationPopup::Init();
    AnalyticsService::Init();
}

void GameBoot::InitEffectServices() {
    AssetPool::Init();
    ParticlesMap::Init();
    Audio::Init();
    SkillSystem::Init();
    // Follows SkillSystem::Init, so the developer's skill script is loaded on top of a system that
    // is already set up.
    if (Developer::UseDevSkillData()) SkillSystem::LoadRemoteSource(Developer::ProjectScript("skills"));
}

void GameBoot::InitLevelServices() const {
    Themes::Init(assets, levelBackgrounds);
    LevelSegmentList::Init(levelSegmentList);
    RaceWorld::Init();
}

void GameBoot::InitEvents(const StepReporter& step) {
    // Clears what an earlier attempt left unfired. Without this, a reload could run the same
    // handler twice for one event.
    GameEvent::UnsubscribeAll(kObserver);
    GameEvent::Once<ClientEvent>(kObserver, ClientEvent::ONLINE, PerformLatestVersionCheck);
    GameEvent::Once<ClientEvent>(kObserver, ClientEvent::OFFLINE, InitOffline);
    GameEvent::Once<ClientEvent>(kObserver, ClientEvent::USER_LOGIN_SUCCESS, ClientEvent_UserLoginSucess);
    GameEvent::Once<ClientEvent>(kObserver, ClientEvent::USER_LOGIN_ERROR, ClientEvent_UserLoginError);
    step.SuccessNext();
}

// Also reached when the account is gone although the backend answered. That is why the flag is set
// to false here, and why the other subscriptions are dropped, so that a later ONLINE cannot start
// a log-in under a running game.
void GameBoot::InitOffline() {
    GameEvent::UnsubscribeAll(kObserver);
    Globals::IsOnline = false;
    // Offline play needs a saved player; with none there is nothing to open, and only another
    // attempt can help.
    if (!User::Current) return OfferReload(L::T("no_user_on_boot"));

    RemoteSettings::Ready();
    UserEconomy::CompileLocal();
    UserEconomy::Ready();
    ViewManager::TransitionTo("Shop");
}

void GameBoot::PerformLatestVersionCheck() {
    const auto logInOrUpdate = [](const PlatformManifest& manifest) {
        // Any difference from the local manifest stops the start-up at the update dialog, and
        // Account::Init is not reached.
        if (manifest != VersionManager::GetLocalManifest()) return OfferUpdate(manifest);
        Account::Init();
    };
    // Whatever the actual error was, the player is told that there is no internet access.
    VersionManager::IsNewVersionAvailable(logInOrUpdate,
                                          [](ErrorCode) { OfferReloadAfter(ErrorCode::NO_INTERNET_ACCESS); });
}

void GameBoot::ClientEvent_UserLoginSucess() {
    // Stopped before the bar is set to full, or the next step would pull it back to something like
    // 0.9.
    Timer::StopAll(login_loading);
    ReportProgress(1);
    if (Developer::UseHeatmap()) Heatmap::Init();
    ChatSystem::Init();
    RestAPI::GetCurrentAccountData(OnAccountData, OfferReloadAfter);
}

void GameBoot::ClientEvent_UserLoginError(const ClientEvent& e) {
    if (e.errorCode != ErrorCode::SUCCESS) Analytics::SendActionEvent("LOGIN_ERRORS", NameOf(e.errorCode));
    Timer::StopAll(login_loading);
    // Checked before the text below, so a lost account gets its choice of two buttons even if the
    // event carries a message.
    if (e.errorCode == ErrorCode::ACCOUNT_GONE) return OfferFreshStart();
    // A refusal for a quota, such as a sign-up beyond its address's new accounts, says why in the backend's own words.
    if (e.eventParam1.IsText() && !e.eventParam1.Text().empty()) return OfferReload(e.eventParam1.Text());
    OfferReloadAfter(e.errorCode);
}

void GameBoot::OfferFreshStart() {
    // Told once: after that, a start plays on offline with what is saved, and asks the server again at the next one.
    if (std::exchange(s_toldOfLostAccount, true)) return InitOffline();
    const auto startAfresh = [] {
        // The saved player goes before the reload, because the new start runs User::Init again.
        User::Forget();
        ReloadApp();
    };
    GenericDialogView::Open(ErrorMap::Message(ErrorCode::ACCOUNT_GONE), startAfresh,
                            L::T("start_afresh", "Start afresh"), &InitOffline, L::T("try_later", "Later"), true);
}

void GameBoot::OnAccountData(const std::string& userData) {
    // Anything but an account would wipe the player's saved progress.
    const User::Ptr account = User::Create(userData);
    if (!account || account->username.empty()) return OfferReloadAfter(ErrorCode::INVALID_JSON_DATA);

    Achievements::FromRemoteUserData(userData);
    User::Current->CopyUserdata(*account);
    if (!account->fbId.empty() && !User::Current->fbIsLinked) {
        // Set and saved before the reload. The next pass then finds the flag true and goes on,
        // where otherwise each start would reload again.
        User::Current->fbIsLinked = true;
        User::SyncLocal();
        return ReloadApp();
    }

    // Account data of the wrong shape can throw in any of the readers. Services started before the
    // throw stay up, and the reload on offer goes through them once more.
    try {
        StartAccountServices(userData);
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return OfferReloadAfter(ErrorCode::INVALID_JSON_DATA);
    }
    Log::Info("Welcome user: " + User::Current->username);
    ClientEvent::Emit(ClientEvent::USER_DATA_UPDATED_AFTER_LOGIN);
    GameBalance::ValidateProgressCurve();
    OpenFirstScreen();
    // Waits until the first screen is open so that the dialog belongs to it. The exchange clears
    // the mark, so the loss is told once.
    if (std::exchange(User::LostRecord, false)) ViewManager::ShowNotificationDialog(L::T("save_lost"));
    RemoteSettings::BootComplete();
    ClientEvent::Emit(ClientEvent::GAME_BOOT_COMPLETE);
}

// May throw, which the caller turns into a reload offer. The balance, cards and gear are read
// before the due rewards are checked, so those work on the account's data and not on leftovers.
void GameBoot::StartAccountServices(const std::string& userData) {
    DailyQuestMap::Ready();
    User::InitServices();
    NewsSystem::Init();
    UserEconomy::BalanceFromJSON(userData);
    UserCards::FromRemoteJSON(userData);
    Gear::FromJSON(userData);
    GoodsChanges::OnAccountRead(userData);
    UserEconomy::CheckDueRewards();
    User::KeepGear();
    AnalyticsService::InitCrashReport();
    PushNotificationsProvider::Init();
    AdsMap::Init();
    Ads::Init();
}

void GameBoot::OpenFirstScreen() {
    if (!HeroSelectView::IsDue()) return ViewManager::TransitionTo("Shop");

    ViewManager::TransitionTo("HeroSelect");
    // The verified mark is saved here and on the server the first time the hero choice is opened,
    // not when a hero is picked.
    if (User::Current->verified) return;
    User::Current->verified = true;
    User::SyncLocal();
    User::SyncRemoteStatuses();
}

} // namespace Trevalon
