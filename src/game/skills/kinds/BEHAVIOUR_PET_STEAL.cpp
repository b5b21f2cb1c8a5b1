/*
 * Ends the pet skill of its first target and, after a short timer, casts the skill with the same
 * ID for the caster, then emits ON_STEAL_PET once for each of the two racers. A mounted caster, a
 * target without a pet, a caster that is no racer or a passed protection roll stops it before the
 * pet is touched.
 */
#include "game/skills/kinds/BEHAVIOUR_PET_STEAL.h"

#include "engine/reflect/Reflect.h"
#include "game/core/timing/Timer.h"
#include "game/level/RaceWorld.h"
#include "game/skills/SkillEvent.h"
#include "game/skills/SkillSystem.h"
#include "game/skills/kinds/BEHAVIOUR_DEACTIVATE.h"
#include "game/skills/kinds/BEHAVIOUR_PET.h"
#include "game/skills/kinds/BEHAVIOUR_PET_STEAL_PROTECT.h"

namespace Trevalon {
namespace {

constexpr float kHandOverSeconds = 0.1f;

bool IsGuarded(Ref<SceneObject> rider) {
    const auto guard = SkillSystem::GetBehaviour<BEHAVIOUR_PET_STEAL_PROTECT>(rider);
    return guard && guard->CanProtect();
}

} // namespace

REFLECT(BEHAVIOUR_PET_STEAL, SkillBehaviour);

void BEHAVIOUR_PET_STEAL::OnCast() {
    if (SkillSystem::HasModifier(caster, SkillConstants::MODIFIER_MOUNTED)) return;
    LateDeactivate();
    const auto pet = SkillSystem::GetBehaviour<BEHAVIOUR_PET>(FirstTarget());
    // IsGuarded comes last because it rolls a chance, so the roll is made only when there is a pet
    // to take and a racer to take it.
    if (!pet || !CasterRacer() || IsGuarded(pet->caster)) return;

    Timer::Wait(kHandOverSeconds,
                [pet, thief = caster] {
                    if (!RaceWorld::GetCharacterByGO(thief)) return;
                    SkillSystem::Cast(pet->parent->ID, thief);
                    for (const auto& party : {pet->caster, thief})
                        SkillEvent::Emit(SkillEvent::ON_STEAL_PET, {}, {.caster = party});
                })
        ->Owner(this)
        ->Start();
    BEHAVIOUR_DEACTIVATE::EndEverywhere(*pet->parent, caster);
}

} // namespace Trevalon
