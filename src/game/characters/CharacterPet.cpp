/*
 * Starts a ride by casting the skill named after the pet, and ends it by deactivating the parent
 * of the ride's behaviour.
 */
#include "game/characters/CharacterPet.h"

#include "engine/reflect/Reflect.h"
#include "game/characters/Character.h"
#include "game/skills/SkillSystem.h"
#include "game/skills/kinds/BEHAVIOUR_PET.h"

namespace Trevalon {

REFLECT(CharacterPet, CharacterBehaviour);

// A petID of "fox" casts "skill_pet_fox".
void CharacterPet::MountSkill() { SkillSystem::Cast("skill_pet_" + petID, GetObject()); }

void CharacterPet::Unmount() {
    if (!m_character->IsMine() || !m_character->IsMounted()) return;
    const auto ride = SkillSystem::GetBehaviour<BEHAVIOUR_PET>(GetObject());
    if (ride && ride->parent) ride->parent->Deactivate();
}

} // namespace Trevalon
