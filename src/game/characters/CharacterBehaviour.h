#pragma once

#include "game/core/Prelude.h"
#include "platform/room/NetworkComponent.h"

namespace Trevalon {

class Character;

/// The base of the components that stand beside a `Character` on a racer.
class CharacterBehaviour : public platform::NetworkComponent {
public:
    /// The racer calls this once, on its first frame, when it knows who it is.
    virtual void OnAwake() {}

protected:
    void OnCreate() override;

    Ref<Character> m_character;
    Ref<Transform> m_transform;
};

} // namespace Trevalon
