#include "game/skills/kinds/BEHAVIOUR_DODGE.h"

#include "engine/reflect/Reflect.h"

namespace Trevalon {

REFLECT(BEHAVIOUR_DODGE, Protection);

bool BEHAVIOUR_DODGE::CanProtectAgainstWeapon(const std::string& weapon, Ref<SceneObject> other) {
    if (!Stops(weapon)) return false;
    CastOnProtect(other);
    return true;
}

void BEHAVIOUR_DODGE::CastOnProtect(Ref<SceneObject> overrideCaster) {
    // Only one client asks a dodge, the one that saw the hit.
    CastChildrenAtTargets(OnProtect, overrideCaster ? overrideCaster : caster, Reach::ThisClient);
}

} // namespace Trevalon
