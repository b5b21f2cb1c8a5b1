/*
 * Adds an adjustable offset to a steady clock; the offset and the running flag are changed under
 * m_mutex, which SecondsLocked expects its caller to hold.
 */
#include "server/Clock.h"

#include <algorithm>

namespace server {
namespace {

using FractionalSeconds = std::chrono::duration<double>;

/// The game takes a time of zero or less to mean "never".
constexpr double kSecondsAtStart = 100;

} // namespace

double Clock::Seconds() const {
    const std::lock_guard lock(m_mutex);
    return SecondsLocked();
}

double Clock::Date() const {
    return FractionalSeconds(std::chrono::system_clock::now().time_since_epoch()).count() + Seconds() - RealSeconds();
}

void Clock::Advance(double seconds) {
    const std::lock_guard lock(m_mutex);
    m_base += std::max(seconds, 0.0);
}

void Clock::SetRunning(bool running) {
    const std::lock_guard lock(m_mutex);
    if (running == m_running) return;
    // Keeps the reading unbroken: stopping at real time 130 with a lead of 5 makes m_base 135, and
    // restarting at 150 makes it -15, again 135 in sum.
    m_base += running ? -RealSeconds() : RealSeconds();
    m_running = running;
}

double Clock::RealSeconds() const {
    return kSecondsAtStart + FractionalSeconds(std::chrono::steady_clock::now() - m_start).count();
}

double Clock::SecondsLocked() const { return m_base + (m_running ? RealSeconds() : 0); }

} // namespace server
