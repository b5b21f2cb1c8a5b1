/*
 * Starts sounds through SoundBank and mutes or fades whole mixer groups. Init has to run first: it
 * finds or makes the container that Create tests for, and loads the mixer that the group methods
 * search. Muting works on the scene objects that hold a group's sounds, fading on the mixer
 * parameter named after the group, so neither undoes the other.
 */
#include "game/audio_fx/Audio.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "game/audio_fx/SoundBank.h"
#include "game/audio_fx/SoundMap.h"

namespace Trevalon {
namespace {

void FadeParameter(const std::string& parameter, float from, float to, float seconds) {
    const auto set = [parameter](float value) { Audio::mixer->SetFloat(parameter, value); };
    set(from);
    // The parameter's name is also the tween's id, by which a later fade of the same group finds
    // and ends this one.
    Tween::Number(from, to, seconds, set).Id(parameter);
}

} // namespace

void Audio::Init() {
    if (IsInitialized) return;
    AudioSourceContainer = Scene::Find("Sounds");
    if (!AudioSourceContainer) AudioSourceContainer = SceneObject::Create("Sounds");
    mixer = Assets::Load<AudioMixer>("Audio/Master");
    SoundBank::Preload();
    SoundMap::Init();
    ResetListener();
    IsInitialized = true;
}

Ref<SceneObject> Audio::Listener() {
    if (!m_listener) {
        m_listener = SceneObject::Create("AudioListener");
        m_listener->AddComponent<AudioListener>();
    }
    return m_listener;
}

void Audio::AttachListener(Ref<SceneObject> target) {
    const Ref<SceneObject> listener = Listener();
    listener->SetActive(true);
    listener->SetParent(target);
    // Set after the parenting, since both values are relative to the parent: the listener ends up
    // exactly on the target.
    listener->GetTransform()->SetLocalPosition(Vec3(0));
    listener->GetTransform()->SetLocalRotation(0);
}

void Audio::ResetListener() {
    if (AudioSourceContainer) AttachListener(AudioSourceContainer);
}

ISoundBank* Audio::Play(SoundID id) { return Create(id)->Play(); }

ISoundBank* Audio::Create(SoundID id) {
    return AudioSourceContainer ? SoundBank::Create(id) : SoundBank::EMPTY_SOUND_BANK;
}

ISoundBank* Audio::PlayDelayed(SoundID id, float time) { return Create(id)->PlayDelayed(time); }

ISoundBank* Audio::GetSoundBankBySoundID(const std::string& role) { return SoundBank::GetBySoundID(role); }

bool Audio::IsPlaying(const std::string& role) { return GetSoundBankBySoundID(role)->IsPlaying(); }

void Audio::StopAll() { SoundBank::StopAll(); }

std::vector<const AudioMixerGroup*> Audio::ForEachChildGroup(const std::string& id,
                                                             const std::function<void(SceneObject&)>& iterator) {
    if (!mixer) return {};
    const auto groups = mixer->FindMatchingGroups(id);
    for (const AudioMixerGroup* group : groups) iterator(*SoundBank::GetContainerByMixerGroup(group->Name()));
    return groups;
}

void Audio::MuteGroup(const std::string& id) {
    ForEachChildGroup(id, [](SceneObject& container) { container.SetActive(false); });
}

void Audio::UnMuteGroup(const std::string& id) {
    ForEachChildGroup(id, [](SceneObject& container) {
        // Tests the container's own flag, so that un-muting a group that is not muted cuts no
        // sounds. The release comes before the activation, or the old sounds would become active
        // again with their container.
        if (!container.IsActiveSelf()) SoundBank::ReleaseAllIn(container);
        container.SetActive(true);
    });
}

void Audio::FadeInGroup(const std::string& id, float time) {
    if (!mixer) return;
    const std::string parameter = id + "Volume";
    // Or the level half-way through an earlier fade would become the group's level for good.
    Tween::WithId(parameter).CompleteAndKill();
    // If an earlier fade-in to 0.8 has reached 0.4, completing it restores 0.8, and this one runs
    // from 0 to 0.8.
    if (const auto level = mixer->GetFloat(parameter)) FadeParameter(parameter, 0, *level, time);
}

void Audio::FadeOutGroup(const std::string& id, float time) {
    if (!mixer) return;
    const std::string parameter = id + "Volume";
    // Unlike the completion in FadeInGroup, this leaves the level where the earlier fade had
    // brought it, so the fade-out starts from there without a jump.
    Tween::WithId(parameter).Kill();
    if (const auto level = mixer->GetFloat(parameter)) FadeParameter(parameter, *level, 0, time);
}

} // namespace Trevalon
