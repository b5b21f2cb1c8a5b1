/*
 * Gives the caster's racer the reward of a pick-up through a PlayerEvent, then returns the object
 * to its pool. Nothing is handed over when the target has no Collectable or the caster is no
 * racer.
 */
#include "game/skills/kinds/BEHAVIOUR_COLLECT.h"

#include "engine/reflect/Reflect.h"
#include "game/characters/Character.h"
#include "game/core/events/PlayerEvent.h"
#include "game/core/lua/LuaReader.h"
#include "game/core/pools/AssetPool.h"
#include "game/level/Collectable.h"
#include "game/skills/SkillSystem.h"

namespace Trevalon {

REFLECT(BEHAVIOUR_COLLECT, SkillBehaviour)
    .Property("Multiplier", &BEHAVIOUR_COLLECT::Multiplier)
    .Property("Resource", &BEHAVIOUR_COLLECT::Resource);

void BEHAVIOUR_COLLECT::OnInit(const Value& data) { LuaReader::ReadClassData(this, data); }

void BEHAVIOUR_COLLECT::OnCast() {
    LateDeactivate();
    const auto target = FirstTarget();
    const auto racer = CasterRacer();
    const auto pickUp = target ? target->GetComponent<Collectable>() : nullptr;
    if (!pickUp || !racer) return;
    pickUp->Owner = nullptr;
    // A bot leaves a player-only pick-up in the level, though its Owner has been cleared by now.
    if (pickUp->IsPlayerOnly && racer->IsBot) return;

    PlayerEvent::Emit(
        Resource, caster,
        {.target = target, .character = racer, .CurrentWeapon = pickUp->RewardID, .Multiplier = Multiplier});
    // Both target lists let go of the object before the pool takes it back, since a recycled
    // object may be used again.
    parent->RemoveTarget(target);
    SkillSystem::RemoveTarget(target);
    AssetPool::Recycle(target);
}

} // namespace Trevalon
