#pragma once

#include <string>

#include "game/characters/CharacterBehaviour.h"

namespace Trevalon {

/// Starts and ends a racer's ride on its pet.
class CharacterPet : public CharacterBehaviour {
public:
    std::string petID;

    /// Free of charge; `Character::Mount` is the way that costs the stars.
    void MountSkill();
    /// Only for a mounted racer that this client controls.
    void Unmount();
};

} // namespace Trevalon
