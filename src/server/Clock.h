#pragma once

#include <chrono>
#include <mutex>

namespace server {

/// The server's time, which a test or the driver may stop and push ahead. Safe from any thread.
class Clock {
public:
    /// The rooms' shared clock: positive, never going back, and small enough to stay exact in the game's sums.
    double Seconds() const;
    /// Seconds since 1970, UTC.
    double Date() const;

    void Advance(double seconds);
    void SetRunning(bool running);

private:
    double RealSeconds() const;
    double SecondsLocked() const;

    const std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
    mutable std::mutex m_mutex;
    bool m_running = true;
    /// The clock's lead over real time while it runs, and its whole reading while it is stopped.
    double m_base = 0;
};

} // namespace server
