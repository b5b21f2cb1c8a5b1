#pragma once

namespace engine {

/// How a change is spread over its time. `In` starts slowly, `Out` ends slowly; `Back` and `Elastic` overshoot.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
};

/// The share of the change that is done after the share `t` of the time: exactly 0 at 0 and 1 at 1.
float Eased(Ease ease, float t);

} // namespace engine
