/*
 * Forwards trigger entries to the behaviour it was given, held weakly, and ignores them once that
 * behaviour is gone.
 */
#include "game/skills/BehaviourContactCollider.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "game/skills/kinds/BEHAVIOUR_COLLIDE.h"

namespace Trevalon {

REFLECT(BehaviourContactCollider, Component);

void BehaviourContactCollider::OnTriggerEnter(Ref<Collider> other) {
    if (const auto collide = behaviour.lock()) collide->OnContact(other);
}

} // namespace Trevalon
