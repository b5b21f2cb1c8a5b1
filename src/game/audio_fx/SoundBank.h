#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/audio_fx/ISoundBank.h"
#include "game/audio_fx/SoundID.h"

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine

namespace Trevalon {

class SoundListModel;
struct SoundBankModel;

/// The pooled object behind a playing sound; the game reaches it through `Audio`. It holds each sound to its limit,
/// silences loops that are out of earshot and returns to the pool by itself when a one-shot ends.
class SoundBank : public Component, public ISoundBank {
public:
    static ISoundBank* const EMPTY_SOUND_BANK;
    static inline std::vector<Ref<SoundBank>> pool;
    /// By sound name.
    static inline std::map<std::string, int> PlayingInstances;
    static inline std::shared_ptr<SoundListModel> SoundModels;

    std::string id;
    std::string soundTag;
    /// A loop that is silent for its distance. It does not count as playing meanwhile.
    bool IsCulled = false;
    /// One is picked at each start.
    std::vector<AudioClip*> samples;
    Ref<AudioSource> audioSource;
    bool CullOutsideMaxDistance = true;
    Ref<Transform> targetTransform;
    int MaxInstances = 0;

    static void Preload();
    /// A bank that is set up for the sound but not started.
    static ISoundBank* Create(SoundID id);
    /// The first bank tagged `role`, even a stopped one.
    static ISoundBank* GetBySoundID(const std::string& role);
    static void StopAll();
    /// Destroys the pool and frees the clips' samples.
    static void Unload();

    static Ref<SceneObject> GetContainerByMixerGroup(const std::string& mixerGroup);
    static void PlaceInMixerGroup(AudioSource& source);
    /// Returns every bank under a muted group's container to the pool: muting has stopped their sources.
    static void ReleaseAllIn(const SceneObject& container);
    static void CopyProperties(const AudioSource& source, AudioSource& destination);

    ISoundBank* Play() override;
    void Stop() override;
    ISoundBank* Tag(std::string tag) override;
    ISoundBank* PlayDelayed(float time) override;
    ISoundBank* Positional(Ref<Transform> target) override;
    ISoundBank* Positional(Vec3 position) override;
    bool IsPlaying() const override { return m_IsPlaying; }
    void FadeOutAndStop(float time) override;
    void FadeIn(float time) override;

    SoundBank* Init();
    bool IsMaxInstanceExceeded() const;
    bool IsMaxInstanceReached() const;
    void CullLoopSounds();

private:
    static Ref<SoundBank> TakeFromPool(const SoundBankModel& entry);

    void OnLateUpdate() override;
    void Configure(const SoundBankModel& entry, const SoundBank& original);
    void Release();
    void SetCounted(bool counted);

    bool m_IsPlaying = false;
    bool m_isCounted = false;
};

} // namespace Trevalon
