/*
 * Listens from its cast on for the event that the derived class names, and passes on a meeting
 * only when the caster is its first character and is neither reviving nor stunned.
 */
#include "game/skills/kinds/Encounter.h"

#include "engine/reflect/Reflect.h"
#include "game/characters/Character.h"
#include "game/core/events/PlayerEvent.h"
#include "game/skills/SkillConstants.h"

namespace Trevalon {

REFLECT(Encounter, SkillBehaviour);

void Encounter::OnCast() { Listen(EventName(), &Encounter::OnMet); }

void Encounter::OnMet(const PlayerEvent& e) {
    if (!e.character || !e.targetCharacter || caster != e.character->GetObject()) return;
    if (CarriesAny(caster, {SkillConstants::MODIFIER_REVIVING, SkillConstants::MODIFIER_STUNNED})) return;
    const Ref<SceneObject> rival = e.targetCharacter->GetObject();
    parent->AddTarget(rival);
    parent->RemoveTarget(rival);
}

} // namespace Trevalon
