#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioMixer;

/// The mixer group that a source plays in.
struct AudioOutput {
    std::shared_ptr<AudioMixer> mixer;
    std::string group;
};

/// How a placed sound fades between a source's two distances.
enum class AudioRolloff { Logarithmic, Linear };

/// Plays one clip at a time. It keeps time by the game's clock, so it behaves alike with and without an AudioDevice.
/// Becoming inactive stops it; becoming active never starts it.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    /// These three take effect at the next Play. `time` is the second of the clip to start from.
    AudioClip* clip = nullptr;
    bool loop = false;
    float time = 0;

    AudioOutput output;
    float volume = 1;
    float pitch = 1;
    bool mute = false;

    /// 0 is heard alike everywhere; 1 fades and pans with the object's place.
    float spatialBlend = 0;
    AudioRolloff rolloffMode = AudioRolloff::Linear;
    float minDistance = 4;
    float maxDistance = 30;
    float dopplerLevel = 0;

    /// The sound begins at the end of the frame, so it can still be placed and faded. Does nothing while inactive.
    void Play() { PlayDelayed(0); }
    void PlayDelayed(float seconds);
    void Stop();
    /// Also while a delay runs.
    bool IsPlaying() const { return m_playback != nullptr; }

    /// Moves every playing source on by a frame. The loop calls it.
    static void UpdateAll();

private:
    struct Playback;

    void OnDisable() override { Stop(); }
    void Advance(float seconds);
    void Sound(float seconds);
    float DistanceGain(float distance) const;

    std::unique_ptr<Playback> m_playback;
};

} // namespace engine
