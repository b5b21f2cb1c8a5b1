/*
 * Finds the Character on the same object at creation; an override of OnCreate must call this one.
 */
#include "game/characters/CharacterBehaviour.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "game/characters/Character.h"

namespace Trevalon {

REFLECT(CharacterBehaviour, platform::NetworkComponent);

void CharacterBehaviour::OnCreate() {
    m_character = GetComponent<Character>();
    m_transform = GetTransform();
}

} // namespace Trevalon
