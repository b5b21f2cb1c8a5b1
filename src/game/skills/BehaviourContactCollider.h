#pragma once

#include "engine/physics/Collider.h"
#include "game/core/Prelude.h"

namespace Trevalon {

class BEHAVIOUR_COLLIDE;

/// Passes its object's contacts on to a COLLIDE.
class BehaviourContactCollider : public Component, public ITriggerListener {
public:
    std::weak_ptr<BEHAVIOUR_COLLIDE> behaviour;

private:
    void OnTriggerEnter(Ref<Collider> other) override;
};

} // namespace Trevalon
