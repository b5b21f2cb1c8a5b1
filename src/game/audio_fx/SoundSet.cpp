/*
 * Subscribes to the animation actions named in a loaded sound set and plays the matching sound
 * when its own object performs one.
 */
#include "game/audio_fx/SoundSet.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "game/audio_fx/Audio.h"
#include "game/audio_fx/SoundSetModel.h"

namespace Trevalon {

REFLECT(SoundSet, Component).Field("Bypass", &SoundSet::Bypass);

SoundSet* SoundSet::Load(const std::string& id, bool forceReload) {
    if (model && model->id == id && !forceReload) return this;
    SoundSetModel::Ptr loaded = SoundSetModel::Load(id);
    if (!loaded) return this;
    // The old handlers go only after the new set has loaded. If they stayed, both sets would
    // answer the same action.
    if (model) UnloadEvents();
    model = std::move(loaded);
    LoadEvents();
    return this;
}

void SoundSet::LoadEvents() {
    if (!model) return;
    for (const SoundSetEntry& entry : model->sets) SetupEntry(entry);
}

void SoundSet::SetupEntry(const SoundSetEntry& entry) {
    const auto answer = [this, sound = entry.Sound()](const AnimationActionEvent& e) {
        const Ref<Component> sender = e.sender.AsObject<Component>();
        // Every set hears every object's actions, so those of other objects are dropped here.
        // Bypass is read per event and can be switched at any time.
        if (Bypass || !sender || sender->GetObject() != GetObject()) return;
        ISoundBank* bank = Audio::Play(sound);
        if (e.playPositional) bank->Positional(GetTransform());
    };
    On<AnimationActionEvent>(AnimationActionEvent::TypeToString(entry.actionID), answer);
}

} // namespace Trevalon
