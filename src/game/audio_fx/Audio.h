#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/audio_fx/ISoundBank.h"
#include "game/audio_fx/SoundID.h"

namespace engine {
class AudioMixer;
struct AudioMixerGroup;
} // namespace engine

namespace Trevalon {

/// The one way to play a sound. Every failure, such as a call before Init, gives the empty bank.
class Audio {
public:
    /// Null before Init.
    static inline std::shared_ptr<AudioMixer> mixer;
    static inline bool IsInitialized = false;
    /// The object "Sounds", parent of a container for each mixer group.
    static inline Ref<SceneObject> AudioSourceContainer;

    /// Later calls do nothing.
    static void Init();

    /// Made anew when it was destroyed with what it was attached to.
    static Ref<SceneObject> Listener();
    static void AttachListener(Ref<SceneObject> target);
    static void ResetListener();

    static ISoundBank* Play(SoundID id);
    /// Not started yet.
    static ISoundBank* Create(SoundID id);
    static ISoundBank* PlayDelayed(SoundID id, float time);

    /// These two look for a bank's tag, not for a sound's name.
    static ISoundBank* GetSoundBankBySoundID(const std::string& role);
    static bool IsPlaying(const std::string& role);
    static void StopAll();

    /// Calls `iterator` with the container of each mixer group that matches the path `id`.
    static std::vector<const AudioMixerGroup*> ForEachChildGroup(const std::string& id,
                                                                 const std::function<void(SceneObject&)>& iterator);
    /// Ends the group's sounds and keeps new ones from starting. Un-muting brings none of them back.
    static void MuteGroup(const std::string& id);
    static void UnMuteGroup(const std::string& id);
    static void FadeInGroup(const std::string& id, float time);
    static void FadeOutGroup(const std::string& id, float time);

private:
    static inline Ref<SceneObject> m_listener;
};

} // namespace Trevalon
