#pragma once

#include "engine/scene/Component.h"
#include "game/core/events/IGameEvent.h"

namespace engine {
class SpriteRenderer;
}

namespace Trevalon {

class Character;

/// The arrow over the local player's racer, from the start line to the finish.
class PlayerMarker : public Component, public IGameEvent {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { UnsubscribeAll(); }

    /// None on a podium copy.
    Ref<Character> m_character;
    Ref<SpriteRenderer> spriteRenderer;
};

} // namespace Trevalon
