/*
 * Maps a share of time to a share of change. The basic curves are the `In` forms, running from 0
 * to 1; Out and InOut build the others by mirroring them, and Eased picks one. An Ease without a
 * case in its switch runs as linear.
 */
#include "engine/motion/Ease.h"

#include <cmath>
#include <numbers>

#include "engine/reflect/Reflect.h"

namespace engine {
namespace {

using std::numbers::pi_v;

float Sine(float t) { return 1 - std::cos(t * pi_v<float> / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return t * t * t * t; }

float Back(float t) {
    constexpr float kTenPercentOvershoot = 1.70158f;
    // Dips to about -0.1 near t = 0.42 before it climbs to 1.
    return t * t * ((kTenPercentOvershoot + 1) * t - kTenPercentOvershoot);
}

float Elastic(float t) {
    // The odd quarter ends the sine on a peak, so that the curve reaches 1 at t = 1.
    constexpr float kSwings = 3.25f;
    return std::exp2(10 * (t - 1)) * std::sin(t * kSwings * 2 * pi_v<float>);
}

/// Half an arc of full height at the end, and before it arcs that are each half as long and a quarter as high.
float Bounce(float t) {
    // The widths of the half arc and the three before it, 1, 1, 0.5 and 0.25, add up to this, so
    // the run starts at height 0.
    constexpr float kFallsPerRun = 2.75f;
    float sincePeak = (1 - t) * kFallsPerRun;
    float halfWidth = 1;
    while (sincePeak > halfWidth) {
        // Between two peaks lie half of this arc and half of the next, smaller one. At t = 0.5,
        // 1.375 becomes -0.125, and the height is about 0.234.
        sincePeak -= 1.5f * halfWidth;
        halfWidth /= 2;
    }
    return halfWidth * halfWidth - sincePeak * sincePeak;
}

float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
// Two half-size runs that meet at 0.5: Quad gives 0.125 at 0.25 and 0.875 at 0.75.
float InOut(float (*in)(float), float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

} // namespace

REFLECT_ENUM(Ease, {"Linear", Ease::Linear}, {"InSine", Ease::InSine}, {"OutSine", Ease::OutSine},
             {"InOutSine", Ease::InOutSine}, {"InQuad", Ease::InQuad}, {"OutQuad", Ease::OutQuad},
             {"InOutQuad", Ease::InOutQuad}, {"InCubic", Ease::InCubic}, {"OutCubic", Ease::OutCubic},
             {"InOutCubic", Ease::InOutCubic}, {"InQuart", Ease::InQuart}, {"OutQuart", Ease::OutQuart},
             {"InOutQuart", Ease::InOutQuart}, {"InBack", Ease::InBack}, {"OutBack", Ease::OutBack},
             {"InOutBack", Ease::InOutBack}, {"OutElastic", Ease::OutElastic}, {"OutBounce", Ease::OutBounce});

float Eased(Ease ease, float t) {
    // Fixes the ends, where rounding in the formulas could miss 0 or 1, and holds them for times
    // outside.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InSine: return Sine(t);
        case Ease::OutSine: return Out(Sine, t);
        case Ease::InOutSine: return InOut(Sine, t);
        case Ease::InQuad: return Quad(t);
        case Ease::OutQuad: return Out(Quad, t);
        case Ease::InOutQuad: return InOut(Quad, t);
        case Ease::InCubic: return Cubic(t);
        case Ease::OutCubic: return Out(Cubic, t);
        case Ease::InOutCubic: return InOut(Cubic, t);
        case Ease::InQuart: return Quart(t);
        case Ease::OutQuart: return Out(Quart, t);
        case Ease::InOutQuart: return InOut(Quart, t);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return Out(Back, t);
        case Ease::InOutBack: return InOut(Back, t);
        case Ease::OutElastic: return Out(Elastic, t);
        case Ease::OutBounce: return Out(Bounce, t);
    }
    return t;
}

} // namespace engine
