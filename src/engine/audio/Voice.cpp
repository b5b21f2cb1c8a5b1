/*
 * Plays a clip through an OpenAL source, in one of two ways. A short clip is one shared buffer
 * that OpenAL loops by itself; a streamed one is a queue of chunks that each Update refills from
 * the file. The constructor only sets the source up, and the first Update starts it.
 */
#include "engine/audio/Voice.h"

#include <AL/al.h>

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"

namespace engine {
namespace {

// Three seconds in hand carry the music over the loading of a level.
constexpr std::int64_t kChunkFrames = AudioDevice::kRate / 4;
constexpr std::size_t kChunksAhead = 12;

ALint Query(ALuint source, ALenum what) {
    ALint value = 0;
    alGetSourcei(source, what, &value);
    return value;
}

} // namespace

SampleBuffer::SampleBuffer() { alGenBuffers(1, &m_id); }

SampleBuffer::~SampleBuffer() {
    if (AudioDevice::IsOpen()) alDeleteBuffers(1, &m_id);
}

bool SampleBuffer::Fill(SoundFile& file, std::int64_t frames, bool loop) {
    const std::vector<std::int16_t> samples = file.Read(frames, loop);
    if (samples.empty()) return false;
    alBufferData(m_id, file.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(samples[0])), file.Rate());
    return true;
}

Voice::Voice(AudioClip& clip, float startSeconds, bool loop) : m_loop(loop) {
    alGenSources(1, &m_source);
    // The position set in Update is thus an offset from the listener.
    alSourcei(m_source, AL_SOURCE_RELATIVE, AL_TRUE);
    if (clip.IsStreamed()) {
        m_stream.emplace(clip.Path());
        m_stream->Seek(std::llround(startSeconds * m_stream->Rate()));
        return;
    }
    m_whole = clip.Samples();
    alSourcei(m_source, AL_BUFFER, static_cast<ALint>(m_whole->Id()));
    alSourcei(m_source, AL_LOOPING, loop);
    alSourcef(m_source, AL_SEC_OFFSET, startSeconds);
}

// The source goes before the member buffers do, since OpenAL refuses to delete a buffer that a
// source still uses.
Voice::~Voice() {
    if (AudioDevice::IsOpen()) alDeleteSources(1, &m_source);
}

void Voice::Update(const Mix& mix) {
    if (!AudioDevice::IsOpen()) return;
    alSourcef(m_source, AL_GAIN, mix.gain);
    alSourcef(m_source, AL_PITCH, mix.pitch);
    // Keeps the sound at distance 1, on an arc in front of the listener: a pan of 0.6 gives a
    // depth of -0.8.
    alSource3f(m_source, AL_POSITION, mix.pan, 0, -std::sqrt(1 - mix.pan * mix.pan));

    // A stream that ran dry has stopped by itself, and is started again.
    const bool due = m_stream ? FeedStream() && Query(m_source, AL_SOURCE_STATE) != AL_PLAYING : !m_started;
    if (due) alSourcePlay(m_source);
    m_started = true;
}

// Swaps played chunks for new ones. False once the file has run out and every chunk has been
// played, so that Update does not start the source again.
bool Voice::FeedStream() {
    for (ALint played = Query(m_source, AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint id = 0;
        alSourceUnqueueBuffers(m_source, 1, &id);
        // OpenAL hands buffers back oldest first, which is the front of the queue. Erasing deletes
        // the buffer, so it must be unqueued by then.
        m_queue.erase(m_queue.begin());
    }
    while (m_queue.size() < kChunksAhead) {
        auto chunk = std::make_unique<SampleBuffer>();
        // At the end of an unlooped file the unused chunk is freed, and those already queued play
        // out.
        if (!chunk->Fill(*m_stream, kChunkFrames, m_loop)) break;
        const ALuint id = chunk->Id();
        alSourceQueueBuffers(m_source, 1, &id);
        m_queue.push_back(std::move(chunk));
    }
    return !m_queue.empty();
}

} // namespace engine
