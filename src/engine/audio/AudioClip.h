#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/reflect/Value.h"

namespace engine {

class SampleBuffer;

/// A baked sound. A short one is decoded when it is first heard and then kept; a long one is streamed each time.
class AudioClip {
public:
    /// The clip of that recipe in data/sound/, or null. Clips last as long as the process.
    static AudioClip* Find(const std::string& name);

    /// Of the baked sound of that name.
    explicit AudioClip(std::string name);

    const std::string& Name() const { return m_name; }
    std::filesystem::path Path() const;
    /// In seconds.
    float Length() const { return m_length; }
    bool IsStreamed() const;

    /// Needs an open AudioDevice.
    std::shared_ptr<SampleBuffer> Samples();
    /// Frees the decoded samples once nothing plays them. They come back when needed.
    void UnloadAudioData() { m_samples.reset(); }

private:
    std::string m_name;
    float m_length;
    std::shared_ptr<SampleBuffer> m_samples;
};

/// A template writes a clip as its name.
template <>
struct ValueTraits<AudioClip*> : CustomTraits<AudioClip*> {
    static Value To(const AudioClip* clip);
    static AudioClip* From(const Value& value);
};

} // namespace engine
