/*
 * Goes through its targets once and, for those that are mounted and have a pet skill, emits
 * ON_PET_SCARED and then ends the pet's parent skill, here and through EndEverywhere. Other
 * targets are passed over, and the behaviour ends itself afterwards.
 */
#include "game/skills/kinds/BEHAVIOUR_PET_UNMOUNT.h"

#include "engine/reflect/Reflect.h"
#include "game/skills/SkillEvent.h"
#include "game/skills/SkillSystem.h"
#include "game/skills/kinds/BEHAVIOUR_DEACTIVATE.h"
#include "game/skills/kinds/BEHAVIOUR_PET.h"

namespace Trevalon {

REFLECT(BEHAVIOUR_PET_UNMOUNT, SkillBehaviour);

void BEHAVIOUR_PET_UNMOUNT::OnCast() {
    ForEachTarget([this](Ref<SceneObject> rider) {
        const auto pet = SkillSystem::GetBehaviour<BEHAVIOUR_PET>(rider);
        if (!pet || !SkillSystem::HasModifier(rider, SkillConstants::MODIFIER_MOUNTED)) return;
        SkillEvent::Emit(SkillEvent::ON_PET_SCARED, {}, {.caster = rider});
        pet->parent->LateDeactivate();
        BEHAVIOUR_DEACTIVATE::EndEverywhere(*pet->parent, caster);
    });
    LateDeactivate();
}

} // namespace Trevalon
