#include "engine/audio/AudioClip.h"

#include <map>
#include <set>

#include "engine/app/Resources.h"
#include "engine/audio/Voice.h"

namespace engine {
namespace {

constexpr float kLongestKeptSeconds = 6;

/// The names of the baked sounds. A path holds its folder's components over again, each a string of its own: for a
/// hundred sounds, kept twice, that came to 90 kB of small blocks for as long as the game ran.
std::set<std::string, std::less<>> IndexBakedSounds() {
    std::set<std::string, std::less<>> index;
    std::error_code noFolder;
    for (const auto& entry : std::filesystem::directory_iterator(Resources::BakedFolder() / "sound", noFolder)) {
        if (entry.path().extension() == ".flac") index.insert(entry.path().stem().string());
    }
    return index;
}

} // namespace

AudioClip* AudioClip::Find(const std::string& name) {
    static const auto index = IndexBakedSounds();
    static std::map<std::string, AudioClip, std::less<>> clips;
    if (!index.contains(name)) return nullptr;
    return &clips.try_emplace(name, name).first->second;
}

AudioClip::AudioClip(std::string name) : m_name(std::move(name)) {
    const SoundFile file(Path());
    m_length = static_cast<float>(file.Frames()) / static_cast<float>(file.Rate());
}

std::filesystem::path AudioClip::Path() const { return Resources::BakedFolder() / "sound" / (m_name + ".flac"); }

bool AudioClip::IsStreamed() const { return m_length > kLongestKeptSeconds; }

std::shared_ptr<SampleBuffer> AudioClip::Samples() {
    if (!m_samples) {
        SoundFile file(Path());
        m_samples = std::make_shared<SampleBuffer>();
        m_samples->Fill(file, file.Frames(), false);
    }
    return m_samples;
}

Value ValueTraits<AudioClip*>::To(const AudioClip* clip) { return clip ? Value(clip->Name()) : Value(); }

AudioClip* ValueTraits<AudioClip*>::From(const Value& value) {
    if (value.IsNil()) return nullptr;
    AudioClip* clip = AudioClip::Find(value.Text());
    if (!clip) throw ValueError("there is no sound \"" + value.Text() + "\"");
    return clip;
}

} // namespace engine
