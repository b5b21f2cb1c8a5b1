/*
 * Reads 16-bit samples through libsndfile, which counts in frames of one sample per channel, while
 * the vectors count single samples.
 */
#include "engine/audio/SoundFile.h"

#include <sndfile.h>

namespace engine {

SoundFile::SoundFile(const std::filesystem::path& path) : m_file(nullptr, sf_close) {
    SF_INFO info{};
    m_file.reset(sf_open(path.c_str(), SFM_READ, &info));
    // The defaults stay: no frames, and one channel and a rate of 1.
    if (!m_file) return;
    m_frames = info.frames;
    m_channels = info.channels;
    m_rate = info.samplerate;
}

void SoundFile::Seek(std::int64_t frame) {
    if (m_file) sf_seek(m_file.get(), frame, SEEK_SET);
}

std::vector<std::int16_t> SoundFile::Read(std::int64_t frames, bool loop) {
    if (!m_file) return {};
    std::vector<std::int16_t> samples(frames * m_channels);
    std::int64_t done = sf_readf_short(m_file.get(), samples.data(), frames);
    while (loop && done < frames) {
        Seek(0);
        const std::int64_t more = sf_readf_short(m_file.get(), samples.data() + done * m_channels, frames - done);
        // A file that gives nothing even from its start would otherwise loop forever.
        if (more == 0) break;
        done += more;
    }
    samples.resize(done * m_channels);
    return samples;
}

} // namespace engine
