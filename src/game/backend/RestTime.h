#pragma once

#include <functional>

namespace Trevalon {

/// The backend's clock, for whatever a player must not hurry by setting the device's date before the game starts.
class RestTime {
public:
    /// `onSync` also runs after a failure; `IsSynced` tells which it was.
    static void Sync(std::function<void()> onSync = {});
    /// Seconds since 1970, UTC. While not synced, it is the device's time.
    static double Now();
    static bool IsSynced() { return m_synced; }

private:
    static inline double m_localLastSyncedUTC = 0;
    static inline double m_serverTimeUTC = 0;
    static inline bool m_synced = false;
};

} // namespace Trevalon
