#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/SoundFile.h"

namespace engine {

class AudioClip;

/// Samples held by the open AudioDevice.
class SampleBuffer {
public:
    SampleBuffer();
    ~SampleBuffer();
    SampleBuffer(const SampleBuffer&) = delete;
    SampleBuffer& operator=(const SampleBuffer&) = delete;

    /// Takes the file's next frames. False when there were none left.
    bool Fill(SoundFile& file, std::int64_t frames, bool loop);
    unsigned Id() const { return m_id; }

private:
    unsigned m_id = 0;
};

/// One clip sounding on the open AudioDevice, from the first Update until the voice is destroyed.
class Voice {
public:
    struct Mix {
        float gain = 1;
        float pitch = 1;
        float pan = 0; ///< -1 is left, 1 right. Stereo clips ignore it.
    };

    Voice(AudioClip& clip, float startSeconds, bool loop);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    /// Call every frame: it also keeps a long clip's stream fed.
    void Update(const Mix& mix);

private:
    bool FeedStream();

    unsigned m_source = 0;
    bool m_loop;
    bool m_started = false;
    std::shared_ptr<SampleBuffer> m_whole;
    std::optional<SoundFile> m_stream;
    std::vector<std::unique_ptr<SampleBuffer>> m_queue; ///< In playing order.
};

} // namespace engine
