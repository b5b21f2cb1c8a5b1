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

    explicit AudioClip(std::filesystem::path path);

    const std::filesystem::path& Path() const { return m_path; }
    /// In seconds.
    float Length() const { return m_length; }
    bool IsStreamed() const;

    /// Needs an open AudioDevice.
    std::shared_ptr<SampleBuffer> Samples();
    /// Frees the decoded samples once nothing plays them. They come back when needed.
    void UnloadAudioData() { m_samples.reset(); }

private:
    std::filesystem::path m_path;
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
