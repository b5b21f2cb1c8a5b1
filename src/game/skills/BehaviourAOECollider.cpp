/*
 * Turns trigger contacts into targets for the AOE's parent behaviour. SetBehaviour must run first,
 * since it creates the circle trigger; entering and leaving colliders then pass the tag filter in
 * GathererOf before the parent gains or loses them.
 */
#include "game/skills/BehaviourAOECollider.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "game/shell/Globals.h"
#include "game/skills/kinds/BEHAVIOUR_AOE.h"

namespace Trevalon {

REFLECT(BehaviourAOECollider, Component);

void BehaviourAOECollider::SetBehaviour(const std::shared_ptr<BEHAVIOUR_AOE>& aoe) {
    behaviour = aoe;
    const auto circle = GetObject()->AddComponent<CircleCollider>();
    circle->SetTrigger(true);
    // The radius is read once here, so a later change of Radius does not resize the trigger.
    circle->SetRadius(aoe->Radius);
}

SkillBehaviour::Ptr BehaviourAOECollider::GathererOf(const Collider& other) const {
    const std::string& tag = other.Tag();
    const bool canBeTarget = tag == Globals::TAG_COLLECTABLES || tag == Globals::TAG_WEAPON_DROPPED ||
                             tag == Globals::TAG_WEAPON || tag == Globals::TAG_PLAYERS || tag == Globals::TAG_WISP;
    // The AOE is held weakly, so once it is gone contacts find no gatherer.
    const auto aoe = behaviour.lock();
    return canBeTarget && aoe ? aoe->parent : nullptr;
}

void BehaviourAOECollider::OnTriggerEnter(Ref<Collider> other) {
    if (const auto gatherer = GathererOf(*other)) gatherer->AddTarget(other->GetObject());
}

void BehaviourAOECollider::OnTriggerExit(Ref<Collider> other) {
    if (const auto gatherer = GathererOf(*other)) gatherer->RemoveTarget(other->GetObject());
}

} // namespace Trevalon
