/*
 * Follows another transform by adding its movement since AttachTo to a remembered start position.
 */
#include "game/skills/AttachToTransform.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"

namespace Trevalon {

REFLECT(AttachToTransform, Component);

void AttachToTransform::AttachTo(Ref<Transform> followed) {
    attachTo = followed;
    attachPosition = followed->Position();
    localPosition = GetTransform()->LocalPosition();
}

void AttachToTransform::OnUpdate() {
    // If the followed x goes from 2 to 5, a remembered 10 becomes 13.
    if (attachTo) GetTransform()->SetPosition(localPosition + attachTo->Position() - attachPosition);
}

} // namespace Trevalon
