#pragma once

#include <algorithm>
#include <cmath>

#include "engine/app/Time.h"
#include "engine/audio/AudioDevice.h"
#include "support/engine/EngineTest.h"

namespace support {

/// The highest sample that each ear heard; full scale is 1.
struct Peaks {
    float left = 0;
    float right = 0;

    float Loudest() const { return std::max(left, right); }
    bool IsSilent() const { return Loudest() < 1e-4f; }
};

/// Runs frames while rendering the loopback device's mix.
inline Peaks Listen(float seconds) {
    Peaks peaks;
    for (float heard = 0; heard < seconds; heard += engine::Time::FixedStep()) {
        RunFrames(1);
        const std::vector<float> mix = engine::AudioDevice::Render(engine::Time::FixedStep());
        for (std::size_t i = 0; i < mix.size(); i += 2) {
            peaks.left = std::max(peaks.left, std::abs(mix[i]));
            peaks.right = std::max(peaks.right, std::abs(mix[i + 1]));
        }
    }
    return peaks;
}

} // namespace support
