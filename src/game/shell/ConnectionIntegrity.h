#pragma once

namespace Trevalon {

/// Decides whether the game is online. It probes the backend at the start, and again every few seconds while an offline
/// player is on the home screen. Each answer sets `Globals::IsOnline` and comes as "ONLINE_MODE" or "OFFLINE_MODE".
class ConnectionIntegrity {
public:
    /// The player asked for a race while offline and gets a practice race, which should say why.
    static inline bool RevertToOffline = false;

    static void Init();
    /// A probe that is under way answers for this call too.
    static void CheckConnection();
    static void StartPolling();
    static void StopPolling();

    static bool IsOnline();
    /// The same, but tells an offline player why nothing happens.
    static bool IsOnlineWithDialog();

private:
    static constexpr auto timerTag = "ConnectionIntegrity";

    static void InitEvents();
    static void OnAnswer(bool isOnline);

    static inline bool IsInitialized = false;
    static inline bool IsChecking = false;
};

} // namespace Trevalon
