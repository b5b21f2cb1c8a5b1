#include <benchmark/benchmark.h>

#include "bench/QuietGame.h"
#include "engine/app/Time.h"
#include "game/level/LevelSegmentList.h"
#include "game/shell/Globals.h"
#include "support/game/TestRace.h"

using namespace Trevalon;

namespace {

/// Four bots race without drawing, on a level of the usual length times the argument.
/// Wanted: many times real time, and a step that costs about the same however long the level is.
void FourRacers(benchmark::State& state) {
    const QuietGame game;
    const auto lengthFactor = static_cast<float>(state.range(0));
    const float usualLength = std::exchange(Globals::LEVEL_LENGTH, Globals::LEVEL_LENGTH * lengthFactor);
    // A level takes each segment once, so a long one needs a long catalogue.
    auto& segments = Assets::Load<LevelSegmentList>("Data/LevelSegmentList")->m_segments;
    const auto usualSegments = segments;
    for (int copy = 1; copy < state.range(0); ++copy)
        segments.insert(segments.end(), usualSegments.begin(), usualSegments.end());
    {
        support::TestRace race({.seed = 3, .level = 50});
        race.Start();
        const double start = Time::Now();
        for (auto _ : state) {
            if (!race.RunUntilFinished(180 * lengthFactor)) state.SkipWithError("The bots did not finish");
        }
        const double seconds = Time::Now() - start;
        using benchmark::Counter;
        state.counters["race_seconds"] = seconds;
        state.counters["times_real_time"] = Counter(seconds, Counter::kIsRate);
        state.counters["per_step"] = Counter(seconds / Time::FixedStep(), Counter::kIsRate | Counter::kInvert);
    }
    segments = usualSegments;
    Globals::LEVEL_LENGTH = usualLength;
}

} // namespace

BENCHMARK(FourRacers)->Arg(1)->Arg(10)->Iterations(1)->Unit(benchmark::kMillisecond);
