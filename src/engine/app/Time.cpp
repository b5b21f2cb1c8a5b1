/*
 * Keeps game time, which advances only as a frame begins, apart from the wall clock and the steady
 * clock, which run by themselves until stopped. Skipped seconds are added to both of those on
 * reading, and never to game time.
 */
#include "engine/app/Time.h"

#include <chrono>
#include <optional>

namespace engine {
namespace {

double now = 0;
double skipped = 0;
float fixedStep = 1.f / 60;
float frameDelta = fixedStep;
bool inFixedStep = false;
std::int64_t frameCount = 0;

/// One of the machine's clocks, which can be stopped.
template <class Clock>
struct RealClock {
    std::optional<double> stoppedAt;

    double Seconds() const {
        return stoppedAt ? *stoppedAt : std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
    }
};

RealClock<std::chrono::system_clock> wallClock;
RealClock<std::chrono::steady_clock> steadyClock;

} // namespace

double Time::Now() { return now; }
float Time::Delta() { return inFixedStep ? fixedStep : frameDelta; }
float Time::FrameDelta() { return frameDelta; }
std::int64_t Time::FrameCount() { return frameCount; }
float Time::FixedStep() { return fixedStep; }
void Time::SetFixedStep(float seconds) { fixedStep = seconds; }
double Time::Utc() { return wallClock.Seconds() + skipped; }

double Time::Realtime() {
    // Taken at the first call, so the count starts there and not at program start.
    static const double start = steadyClock.Seconds();
    return steadyClock.Seconds() - start + skipped;
}

void Time::Skip(double seconds) { skipped += seconds; }
double Time::Skipped() { return skipped; }

void Time::StopRealClocks() {
    // Each clock freezes at its present reading, so there is no jump, and a second call changes
    // nothing.
    wallClock.stoppedAt = wallClock.Seconds();
    steadyClock.stoppedAt = steadyClock.Seconds();
}

void Time::BeginFrame(float seconds) {
    frameDelta = seconds;
    // Advances before any pass runs, so all fixed steps of a frame read the same Now.
    now += seconds;
    ++frameCount;
}

void Time::SetInFixedStep(bool inside) { inFixedStep = inside; }

} // namespace engine
