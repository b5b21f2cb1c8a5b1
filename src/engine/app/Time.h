#pragma once

#include <cstdint>

namespace engine {

/// The only clock that game code reads, so that a test can run the game faster than real time.
class Time {
public:
    /// Seconds of game time at the start of this frame.
    static double Now();
    /// Seconds covered by the current pass: the fixed step inside one, the frame's duration otherwise.
    static float Delta();
    static float FrameDelta();
    static std::int64_t FrameCount();

    static float FixedStep();
    static void SetFixedStep(float seconds);

    /// The device's clock, in seconds since 1970, plus `Skipped`.
    static double Utc();
    /// Seconds that never run backwards and go on while the game is paused, plus `Skipped`.
    static double Realtime();

    /// Pushes `Utc` and `Realtime` ahead, for whoever runs frames faster than they would pass.
    static void Skip(double seconds);
    static double Skipped();
    /// From now on those two move by `Skip` alone, so that a run is the same on a slow machine as on a fast one.
    static void StopRealClocks();

private:
    friend class Loop;
    static void BeginFrame(float seconds);
    static void SetInFixedStep(bool inside);
};

} // namespace engine
