#include "engine/app/Time.h"

#include <chrono>

namespace engine {
namespace {

double now = 0;
double skipped = 0;
float fixedStep = 1.f / 60;
float frameDelta = fixedStep;
bool inFixedStep = false;
std::int64_t frameCount = 0;

template <class Clock>
double SecondsOf() {
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

} // namespace

double Time::Now() { return now; }
float Time::Delta() { return inFixedStep ? fixedStep : frameDelta; }
float Time::FrameDelta() { return frameDelta; }
std::int64_t Time::FrameCount() { return frameCount; }
float Time::FixedStep() { return fixedStep; }
void Time::SetFixedStep(float seconds) { fixedStep = seconds; }
double Time::Utc() { return SecondsOf<std::chrono::system_clock>() + skipped; }

double Time::Realtime() {
    static const double start = SecondsOf<std::chrono::steady_clock>();
    return SecondsOf<std::chrono::steady_clock>() - start + skipped;
}

void Time::Skip(double seconds) { skipped += seconds; }
double Time::Skipped() { return skipped; }

void Time::BeginFrame(float seconds) {
    frameDelta = seconds;
    now += seconds;
    ++frameCount;
}

void Time::SetInFixedStep(bool inside) { inFixedStep = inside; }

} // namespace engine
