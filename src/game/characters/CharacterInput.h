#pragma once

#include "game/characters/CharacterBehaviour.h"

namespace Trevalon {

/// Turns a tap into a jump. Only the local player's racer has one.
class CharacterInput : public CharacterBehaviour {
public:
    /// The race controls take their own taps.
    static bool IsTouchOverUI(Vec2 screenPosition);

private:
    void OnUpdate() override;
};

} // namespace Trevalon
