/*
 * Holds the process's one OpenAL device and context, either a real output or a loopback that mixes
 * into memory on request. Both ways of opening go through Start, and Close undoes either one.
 * Whether there is a context decides what counts as open.
 */
#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cmath>
#include <cstdlib>

namespace engine {
namespace {

ALCdevice* device = nullptr;
ALCcontext* context = nullptr;
bool isLoopback = false;

bool Start(ALCdevice* opened, std::vector<ALCint> attributes) {
    if (!opened) return false;
    device = opened;
    // The limiter keeps a pile-up of explosions from clipping.
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
    context = alcCreateContext(device, attributes.data());
    if (!context || !alcMakeContextCurrent(context)) {
        // The device is already stored at this point, so Close also frees a start that got only
        // halfway.
        AudioDevice::Close();
        return false;
    }
    // AudioSource works out the fading by distance itself, so OpenAL must not add its own.
    alDistanceModel(AL_NONE);
    std::atexit(AudioDevice::Close);
    return true;
}

} // namespace

bool AudioDevice::Open() { return IsOpen() || Start(alcOpenDevice(nullptr), {}); }

bool AudioDevice::OpenLoopback() {
    if (IsOpen()) return false;
    isLoopback = Start(alcLoopbackOpenDeviceSOFT(nullptr),
                 {ALC_FREQUENCY, kRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    return isLoopback;
}

void AudioDevice::Close() {
    if (!device) return;
    // A context has to stop being current before it is destroyed.
    alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    context = nullptr;
    device = nullptr;
    isLoopback = false;
}

bool AudioDevice::IsOpen() { return context != nullptr; }

void AudioDevice::SetPaused(bool paused) {
    // A loopback device moves on only when Render asks, so there is nothing to hold.
    if (!IsOpen() || isLoopback) return;
    if (paused) {
        alcDevicePauseSOFT(device);
    } else {
        alcDeviceResumeSOFT(device);
    }
}

std::vector<float> AudioDevice::Render(float seconds) {
    const auto frames = static_cast<ALCsizei>(std::lround(seconds * kRate));
    // Two floats a frame: 0.5 seconds is 22050 frames and 44100 floats, which stay zero without a
    // loopback device.
    std::vector<float> mix(2 * frames);
    if (isLoopback) alcRenderSamplesSOFT(device, mix.data(), frames);
    return mix;
}

} // namespace engine
