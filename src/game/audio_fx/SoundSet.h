#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "game/core/events/IGameEvent.h"

namespace Trevalon {

class SoundSetEntry;
class SoundSetModel;

/// Plays the steps, jumps and calls of a hero or a pet. It must be on the same object as the component that sends the
/// AnimationActionEvents.
class SoundSet : public Component, public IGameEvent {
public:
    std::shared_ptr<SoundSetModel> model;
    /// Keeps it silent.
    bool Bypass = false;

    /// `id` is a hero's id or a pet's type. When there is no such set, the present one stays.
    SoundSet* Load(const std::string& id, bool forceReload = false);
    void LoadEvents();
    void SetupEntry(const SoundSetEntry& entry);
    void UnloadEvents() { UnsubscribeAll(); }

private:
    void OnDestroy() override { UnloadEvents(); }
};

} // namespace Trevalon
