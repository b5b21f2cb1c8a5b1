#include "engine/audio/AudioClip.h"

#include <map>

#include "engine/app/Resources.h"
#include "engine/audio/Voice.h"

namespace engine {
namespace {

constexpr float kLongestKeptSeconds = 6;

std::map<std::string, std::filesystem::path> IndexBakedSounds() {
    std::map<std::string, std::filesystem::path> index;
    std::error_code noFolder;
    for (const auto& entry : std::filesystem::directory_iterator(Resources::BakedFolder() / "sound", noFolder)) {
        if (entry.path().extension() == ".flac") index[entry.path().stem()] = entry.path();
    }
    return index;
}

} // namespace

AudioClip* AudioClip::Find(const std::string& name) {
    static const auto index = IndexBakedSounds();
    static std::map<std::string, AudioClip> clips;
    const auto file = index.find(name);
    return file == index.end() ? nullptr : &clips.try_emplace(name, file->second).first->second;
}

AudioClip::AudioClip(std::filesystem::path path) : m_path(std::move(path)) {
    const SoundFile file(m_path);
    m_length = static_cast<float>(file.Frames()) / static_cast<float>(file.Rate());
}

bool AudioClip::IsStreamed() const { return m_length > kLongestKeptSeconds; }

std::shared_ptr<SampleBuffer> AudioClip::Samples() {
    if (!m_samples) {
        SoundFile file(m_path);
        m_samples = std::make_shared<SampleBuffer>();
        m_samples->Fill(file, file.Frames(), false);
    }
    return m_samples;
}

Value ValueTraits<AudioClip*>::To(const AudioClip* clip) { return clip ? clip->Path().stem().string() : Value(); }

AudioClip* ValueTraits<AudioClip*>::From(const Value& value) {
    if (value.IsNil()) return nullptr;
    AudioClip* clip = AudioClip::Find(value.Text());
    if (!clip) throw ValueError("there is no sound \"" + value.Text() + "\"");
    return clip;
}

} // namespace engine
