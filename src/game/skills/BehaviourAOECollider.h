#pragma once

#include "engine/physics/Collider.h"
#include "game/core/Prelude.h"

namespace Trevalon {

class BEHAVIOUR_AOE;
class SkillBehaviour;

/// The trigger of an AOE. What is inside it is offered to the AOE's parent in every step, and withdrawn on leaving.
class BehaviourAOECollider : public Component, public ITriggerListener {
public:
    void SetBehaviour(const std::shared_ptr<BEHAVIOUR_AOE>& aoe);

private:
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerStay(Ref<Collider> other) override { OnTriggerEnter(other); }
    void OnTriggerExit(Ref<Collider> other) override;

    /// Null unless the collider is of a sort that can be a target.
    std::shared_ptr<SkillBehaviour> GathererOf(const Collider& other) const;

    std::weak_ptr<BEHAVIOUR_AOE> behaviour;
};

} // namespace Trevalon
