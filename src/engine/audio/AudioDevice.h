#pragma once

#include <vector>

namespace engine {

/// Where the mix goes. Until it is opened, and where there is no sound card, sources keep time in silence.
class AudioDevice {
public:
    static constexpr int kRate = 44100;

    /// False when the machine has no usable sound card, which is no error.
    static bool Open();
    /// Mixes into memory instead, as far as Render asks.
    static bool OpenLoopback();
    static void Close();
    static bool IsOpen();
    /// Holds everything that sounds where it is.
    static void SetPaused(bool paused);

    /// The next stretch of a loopback device's mix: left and right interleaved, full scale at 1.
    static std::vector<float> Render(float seconds);
};

} // namespace engine
