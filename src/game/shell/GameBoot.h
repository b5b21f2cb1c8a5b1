#pragma once

#include "game/core/events/ClientEvent.h"
#include "game/core/events/IGameEvent.h"
#include "game/core/timing/ControlFlow.h"
#include "platform/room/NetworkComponent.h"

namespace Trevalon {

class Achievements;
struct GameBalanceData;
class LevelAssets;
class Backgrounds;
class LevelSegmentList;

/// The game's entry point, on the boot object of data/Scenes/Main.lua. It starts the services, finds out whether the
/// backend is there, logs the player in and opens the first screen. Every attempt ends in a screen or in a dialog.
class GameBoot : public platform::NetworkComponent, public IGameEvent {
public:
    /// While set, a long stay in the background does not reload the game.
    static inline bool IGNORE_BACKGROUND_CHECK = false;

    std::shared_ptr<GameBalanceData> m_gameBalanceData;
    std::shared_ptr<Achievements> m_achievements;
    std::shared_ptr<LevelAssets> assets;
    std::shared_ptr<Backgrounds> levelBackgrounds;
    std::shared_ptr<LevelSegmentList> levelSegmentList;

    static Ref<GameBoot> Get() { return s_instance; }

    static void Init();
    /// Runs the whole start-up again in this process, so every service must accept a second `Init`.
    static void ReloadApp();

    /// The server no longer knows the saved player, who has been told and chose to play on offline until the next
    /// start.
    static inline bool s_toldOfLostAccount = false;

    static bool IsBackgroundTooLong();
    /// Whether the last stay in the background was too long for a networked race, but too short for a reload.
    static bool IsNetworkTimedout();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    static void InitSubSystems(const StepReporter& step);
    static void InitEvents(const StepReporter& step);
    void InitPlayerServices() const;
    static void InitEffectServices();
    void InitLevelServices() const;

    static void InitOffline();
    /// The server no longer knows the saved player, and would not make the account anew.
    static void OfferFreshStart();
    static void PerformLatestVersionCheck();
    static void ClientEvent_UserLoginSucess();
    static void ClientEvent_UserLoginError(const ClientEvent& e);
    static void OnAccountData(const std::string& userData);
    static void StartAccountServices(const std::string& userData);
    static void OpenFirstScreen();

    static inline Ref<GameBoot> s_instance;
};

} // namespace Trevalon
