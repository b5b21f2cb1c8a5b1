/*
 * Plays sounds through a pool of banks that are not tied to one sound. Preload caches a template
 * for each name and must run before Create, which takes an idle bank, copies the template's
 * settings into it and hands it out unstarted. Play counts the bank under its sound's name, and
 * the late update then enforces the limit, follows the target, culls distant loops and releases
 * finished one-shots. PlayingInstances is shared by all banks and changes only through SetCounted,
 * so that each bank counts at most once.
 */
#include "game/audio_fx/SoundBank.h"

#include <algorithm>
#include <ranges>

#include "engine/app/Log.h"
#include "engine/app/Random.h"
#include "engine/audio/AudioSource.h"
#include "engine/motion/Tween.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "game/audio_fx/Audio.h"
#include "game/audio_fx/SoundList.h"
#include "game/audio_fx/SoundListModel.h"
#include "game/core/Cache.h"

namespace Trevalon {

REFLECT(SoundBank, Component).Field("samples", &SoundBank::samples);

namespace {

constexpr auto kContainerContext = "mixerGroups";

EmptySoundBank emptyBank;

/// Every name but "NONE", which has no template.
auto PlayableNames() { return SoundList::soundIDS | std::views::drop(1); }

Ref<SoundBank> CachedTemplate(std::string_view name) { return Cache::Get<Ref<SoundBank>>(std::string(name)); }

void UnloadClipOf(const SoundBank& bank) {
    if (bank.audioSource && bank.audioSource->clip) bank.audioSource->clip->UnloadAudioData();
}

} // namespace

ISoundBank* const SoundBank::EMPTY_SOUND_BANK = &emptyBank;

void SoundBank::Preload() {
    SoundModels = SoundListModel::Load("SoundList");
    for (const std::string_view name : PlayableNames()) {
        const Template loaded = Template::Load("Audio/Banks/" + std::string(name));
        const Ref<SoundBank> bank = loaded ? loaded.Root()->GetComponent<SoundBank>() : nullptr;
        if (!bank) continue;
        // Configure reads the template's source through this field, so it has to be set before the
        // template is cached.
        bank->audioSource = bank->GetComponent<AudioSource>();
        Cache::Set(std::string(name), bank);
    }
}

ISoundBank* SoundBank::Create(SoundID id) {
    if (!SoundModels) return EMPTY_SOUND_BANK;
    const auto entry = std::ranges::find(SoundModels->items, SoundList::NameOf(id), &SoundBankModel::id);
    if (entry == SoundModels->items.end()) return EMPTY_SOUND_BANK;
    const Ref<SoundBank> original = CachedTemplate(entry->id);
    if (!original) {
        Log::Info("Missing SoundBank cache: " + entry->id);
        return EMPTY_SOUND_BANK;
    }
    const Ref<SoundBank> bank = TakeFromPool(*entry);
    if (!bank) return EMPTY_SOUND_BANK;
    bank->Configure(*entry, *original);
    return bank->Init();
}

Ref<SoundBank> SoundBank::TakeFromPool(const SoundBankModel& entry) {
    for (const Ref<SoundBank> bank : pool) {
        // A culled loop is silent but still in use, so it is passed over. Any other inactive bank
        // will do, whatever it played last, because Configure overwrites its settings.
        if (bank && !bank->GetObject()->IsActiveInHierarchy() && !bank->IsCulled) return bank;
    }
    const Ref<SceneObject> object = entry.bankTemplate.Instantiate();
    if (!object) return nullptr;
    const Ref<SoundBank> bank = pool.emplace_back(object->GetComponent<SoundBank>());
    bank->audioSource = object->GetComponent<AudioSource>();
    return bank;
}

void SoundBank::Configure(const SoundBankModel& entry, const SoundBank& original) {
    // A bank that was muted while it played still holds its count, and a stopped one may still be fading.
    SetCounted(false);
    Tween::Of(this).Kill();

    // Also brings back the volume, which a fade may have left at 0. The clip is not copied, as
    // PlayDelayed picks one.
    CopyProperties(*original.audioSource, *audioSource);
    // Must follow SetCounted(false), which lowers the count under the old id. The other way round,
    // the old sound would keep a place for good and the new one would lose one.
    id = entry.id;
    soundTag.clear();
    samples = original.samples;
    GetTransform()->SetPosition(original.GetTransform()->Position());
    IsCulled = false;
    CullOutsideMaxDistance = true;
    targetTransform = nullptr;
    MaxInstances = entry.MaxInstances;
}

void SoundBank::CopyProperties(const AudioSource& source, AudioSource& destination) {
    destination.output = source.output;
    destination.volume = source.volume;
    destination.loop = source.loop;
    destination.pitch = source.pitch;
    destination.mute = source.mute;
    destination.minDistance = source.minDistance;
    destination.maxDistance = source.maxDistance;
    destination.rolloffMode = source.rolloffMode;
    destination.spatialBlend = source.spatialBlend;
    destination.time = source.time;
    destination.dopplerLevel = source.dopplerLevel;
}

SoundBank* SoundBank::Init() {
    if (!audioSource) audioSource = GetComponent<AudioSource>();
    // Depends on the output that Configure has just copied.
    PlaceInMixerGroup(*audioSource);
    m_IsPlaying = false;
    return this;
}

ISoundBank* SoundBank::GetBySoundID(const std::string& role) {
    for (const Ref<SoundBank> bank : pool) {
        if (bank && bank->soundTag == role) return bank.Get();
    }
    return EMPTY_SOUND_BANK;
}

void SoundBank::StopAll() {
    for (const Ref<SoundBank> bank : pool) {
        if (bank) bank->Stop();
    }
}

void SoundBank::Unload() {
    // The pool is emptied first, so nothing can find a bank that is about to be destroyed.
    for (const Ref<SoundBank> bank : std::exchange(pool, {})) {
        if (!bank) continue;
        // The source is stopped before its clip's data is unloaded.
        bank->Release();
        UnloadClipOf(*bank);
        bank->GetObject()->Destroy();
    }
    for (const std::string_view name : PlayableNames()) {
        const Ref<SoundBank> original = CachedTemplate(name);
        // A pooled bank holds just the clip it last picked, so the templates are used to reach the
        // rest of the samples.
        if (original) std::ranges::for_each(original->samples, &AudioClip::UnloadAudioData);
    }
}

Ref<SceneObject> SoundBank::GetContainerByMixerGroup(const std::string& mixerGroup) {
    if (mixerGroup.empty()) return Audio::AudioSourceContainer;
    if (const auto container = Cache::Get<Ref<SceneObject>>(mixerGroup, kContainerContext)) return container;
    return Cache::Set(mixerGroup, SceneObject::Create(mixerGroup, Audio::AudioSourceContainer), kContainerContext);
}

void SoundBank::PlaceInMixerGroup(AudioSource& source) {
    source.GetObject()->SetParent(GetContainerByMixerGroup(source.output.group));
}

void SoundBank::ReleaseAllIn(const SceneObject& container) {
    for (const Ref<SoundBank> bank : container.GetComponentsInChildren<SoundBank>(Search::IncludeInactive)) {
        bank->Release();
    }
}

ISoundBank* SoundBank::Play() { return PlayDelayed(0); }

ISoundBank* SoundBank::PlayDelayed(float time) {
    if (samples.empty()) {
        Log::Info("No sound samples found for: " + id);
        return this;
    }
    if (!audioSource) Init();
    GetObject()->SetActive(true);
    audioSource->clip = samples.size() == 1 ? samples.front() : Random::Pick(samples);
    // Under an inactive parent the source cannot play, and the bank must not take up a place in
    // the count.
    if (audioSource->IsActiveAndEnabled()) {
        audioSource->PlayDelayed(time);
        SetCounted(true);
    }
    return this;
}

void SoundBank::Stop() {
    if (m_IsPlaying) Release();
}

void SoundBank::Release() {
    // A fade that is left running would later call Stop on a bank that may by then play another
    // sound.
    Tween::Of(this).Kill();
    audioSource->Stop();
    GetObject()->SetActive(false);
    SetCounted(false);
    IsCulled = false;
    m_IsPlaying = false;
}

void SoundBank::SetCounted(bool counted) {
    // Only a change of state moves the count: two calls with true add 1, not 2.
    if (std::exchange(m_isCounted, counted) != counted) PlayingInstances[id] += counted ? 1 : -1;
}

ISoundBank* SoundBank::Tag(std::string tag) {
    soundTag = std::move(tag);
    return this;
}

ISoundBank* SoundBank::Positional(Ref<Transform> target) {
    if (!target) return this;
    targetTransform = target;
    return Positional(target->Position());
}

ISoundBank* SoundBank::Positional(Vec3 position) {
    GetTransform()->SetPosition(position);
    return this;
}

void SoundBank::FadeOutAndStop(float time) {
    if (audioSource) Tween::Field(this, audioSource->volume, 0, time).OnComplete(Bind(&SoundBank::Stop));
}

void SoundBank::FadeIn(float time) {
    // The exchange yields the old volume as the goal and leaves 0 as the start: a source at 0.8
    // drops to 0 and climbs back to 0.8.
    if (audioSource) Tween::Field(this, audioSource->volume, std::exchange(audioSource->volume, 0), time);
}

void SoundBank::OnLateUpdate() {
    if (audioSource && !audioSource->loop) {
        // A sound that is over its limit gives up its older banks, never the one that has just started.
        if (!audioSource->IsPlaying() || (m_IsPlaying && IsMaxInstanceExceeded())) return Release();
    }
    if (targetTransform) GetTransform()->SetPosition(targetTransform->Position());
    CullLoopSounds();
    m_IsPlaying = true;
}

bool SoundBank::IsMaxInstanceExceeded() const { return MaxInstances != 0 && PlayingInstances[id] > MaxInstances; }

// For a bank that is not counted yet and wants to join. With a limit of 2 and 2 playing, the limit
// is reached but not exceeded. In both tests 0 means no limit.
bool SoundBank::IsMaxInstanceReached() const { return MaxInstances != 0 && PlayingInstances[id] >= MaxInstances; }

void SoundBank::CullLoopSounds() {
    if (!CullOutsideMaxDistance || !audioSource || !audioSource->loop || !targetTransform) return;
    const float distance = glm::distance(targetTransform->Position(), Audio::Listener()->GetTransform()->Position());
    if (distance > audioSource->maxDistance) {
        if (!audioSource->IsPlaying() || IsCulled) return;
        audioSource->Stop();
        // Gives up its place, so another bank of the same sound may play meanwhile.
        SetCounted(false);
        IsCulled = true;
    } else if (IsCulled && !IsMaxInstanceReached() && m_IsPlaying && !audioSource->IsPlaying()) {
        audioSource->Play();
        SetCounted(true);
        IsCulled = false;
    }
}

} // namespace Trevalon
