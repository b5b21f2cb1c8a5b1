/*
 * Adds rotation.z to the local angle each fixed step; fmod keeps it within one turn, so 350 plus
 * 20 gives 10.
 */
#include "game/level/scenery/ZRotate.h"

#include <cmath>

#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"

namespace Trevalon {

REFLECT(ZRotate, Component).Field("rotation", &ZRotate::rotation);

void ZRotate::OnFixedUpdate() {
    GetTransform()->SetLocalRotation(std::fmod(GetTransform()->LocalRotation() + rotation.z, 360.f));
}

} // namespace Trevalon
