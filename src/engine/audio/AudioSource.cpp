/*
 * Keeps each playing source's place in its clip by the frame clock and, while a device is open,
 * turns its settings into a mix for a Voice. PlayDelayed makes a Playback and lists the source.
 * Once a frame UpdateAll drops stopped sources, then Advance moves the time on and Sound works out
 * gain, pan and pitch. Without a device the timing is the same, but no voice is made.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/app/Loop.h"
#include "engine/app/Time.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/Voice.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"

namespace engine {

REFLECT_ENUM(AudioRolloff, {"Logarithmic", AudioRolloff::Logarithmic}, {"Linear", AudioRolloff::Linear});

REFLECT(AudioOutput).Field("mixer", &AudioOutput::mixer).Field("group", &AudioOutput::group);

REFLECT(AudioSource, Component)
    .Field("clip", &AudioSource::clip)
    .Field("loop", &AudioSource::loop)
    .Field("time", &AudioSource::time)
    .Field("output", &AudioSource::output)
    .Field("volume", &AudioSource::volume)
    .Field("pitch", &AudioSource::pitch)
    .Field("mute", &AudioSource::mute)
    .Field("spatialBlend", &AudioSource::spatialBlend)
    .Field("rolloffMode", &AudioSource::rolloffMode)
    .Field("minDistance", &AudioSource::minDistance)
    .Field("maxDistance", &AudioSource::maxDistance)
    .Field("dopplerLevel", &AudioSource::dopplerLevel);

namespace {

constexpr float kSpeedOfSound = 343;
/// Keeps a teleport from being heard as a shriek.
constexpr float kLargestDopplerShift = 0.2f;
/// A sound at the edge of the view, this far to one side, is panned as far as any.
constexpr float kPanDistance = 14;
constexpr float kWidestPan = 0.6f;

// Stop leaves its entry here until the next UpdateAll clears it out.
std::vector<Ref<AudioSource>> playing;

const LoopHook updateHook(Phase::Late, &AudioSource::UpdateAll);
const LoopHook pauseHook(Phase::Pause, [] { AudioDevice::SetPaused(true); });
const LoopHook resumeHook(Phase::Resume, [] { AudioDevice::SetPaused(false); });

} // namespace

// The state of one Play call. Clip and loop are copies, so changing the source's fields leaves a
// running sound alone.
struct AudioSource::Playback {
    AudioClip* clip;
    bool loop;
    float position;
    float delay;
    /// The frame of the Play call had passed before it, and does not count.
    bool isFirstFrame = true;
    std::optional<Voice> voice;
    std::optional<float> lastDistance;
};

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::PlayDelayed(float seconds) {
    if (!clip || !IsActiveAndEnabled()) return;
    // A sound still running from this source is replaced, and its voice ends with it.
    m_playback = std::make_unique<Playback>();
    m_playback->clip = clip;
    m_playback->loop = loop;
    m_playback->position = time;
    m_playback->delay = seconds;
    // A second entry would advance the source twice a frame.
    if (std::ranges::find(playing, Ref(this)) == playing.end()) playing.emplace_back(this);
}

void AudioSource::Stop() { m_playback.reset(); }

void AudioSource::UpdateAll() {
    // Advance dereferences m_playback, so stopped sources have to go first.
    std::erase_if(playing, [](Ref<AudioSource> source) { return !source || !source->IsPlaying(); });
    for (const Ref<AudioSource> source : playing) source->Advance(Time::FrameDelta());
}

void AudioSource::Advance(float seconds) {
    Playback& playback = *m_playback;
    if (!std::exchange(playback.isFirstFrame, false)) {
        if (playback.delay > 0) {
            playback.delay -= seconds;
        } else {
            playback.position += seconds * pitch;
        }
    }
    // Stop destroys the Playback that the reference above names, so nothing may use it afterwards.
    if (!playback.loop && playback.position >= playback.clip->Length()) return Stop();
    if (playback.delay <= 0 && AudioDevice::IsOpen()) Sound(seconds);
}

void AudioSource::Sound(float seconds) {
    Playback& playback = *m_playback;
    Voice::Mix mix{.gain = mute ? 0 : volume, .pitch = pitch};
    if (output.mixer) mix.gain *= output.mixer->GainOf(output.group);

    if (spatialBlend > 0) {
        const Vec2 offset = Vec2(GetTransform()->Position()) - AudioListener::Position();
        const float distance = glm::length(offset);
        // At a blend of 0.5, a distance gain of 0.4 becomes 0.7.
        mix.gain *= Lerp(1.f, DistanceGain(distance), spatialBlend);
        // An offset of 7 to the right at full blend pans by 7 / 14 * 0.6 = 0.3.
        mix.pan = std::clamp(offset.x / kPanDistance, -1.f, 1.f) * kWidestPan * spatialBlend;

        // Positive while the two draw closer. The first time there is no earlier distance, so the
        // current one stands in and the shift is 0.
        const float approach = seconds > 0 ? (playback.lastDistance.value_or(distance) - distance) / seconds : 0;
        // Closing at 34.3 units a second, with level and blend at 1, raises the pitch by a tenth.
        const float shift = dopplerLevel * spatialBlend * approach / kSpeedOfSound;
        mix.pitch *= 1 + std::clamp(shift, -kLargestDopplerShift, kLargestDopplerShift);
        playback.lastDistance = distance;
    }

    // Made only once the delay is over and a device is open, so it starts from the place the clock
    // has reached.
    if (!playback.voice) playback.voice.emplace(*playback.clip, playback.position, playback.loop);
    playback.voice->Update(mix);
}

// With distances 4 and 30, a sound 17 away gets 13 / 26 = 0.5 when linear and 4 / 17, about 0.24,
// when logarithmic. Both are cut to 0 at maxDistance, and the early returns keep the linear
// divisor above zero.
float AudioSource::DistanceGain(float distance) const {
    if (distance <= minDistance) return 1;
    if (distance >= maxDistance) return 0;
    if (rolloffMode == AudioRolloff::Logarithmic) return minDistance / distance;
    return (maxDistance - distance) / (maxDistance - minDistance);
}

} // namespace engine
