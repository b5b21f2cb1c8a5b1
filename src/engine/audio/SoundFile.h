#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

struct sf_private_tag;

namespace engine {

/// A sound file opened for reading, piece by piece.
class SoundFile {
public:
    /// A file that cannot be read is one of no frames.
    explicit SoundFile(const std::filesystem::path& path);

    std::int64_t Frames() const { return m_frames; }
    int Channels() const { return m_channels; }
    int Rate() const { return m_rate; }

    void Seek(std::int64_t frame);
    /// Interleaved samples: fewer than asked for at the end of the file, unless `loop` carries on from its start.
    std::vector<std::int16_t> Read(std::int64_t frames, bool loop = false);

private:
    std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> m_file;
    std::int64_t m_frames = 0;
    int m_channels = 1;
    int m_rate = 1;
};

} // namespace engine
