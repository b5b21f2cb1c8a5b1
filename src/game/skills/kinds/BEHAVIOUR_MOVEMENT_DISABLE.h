#pragma once

#include "engine/physics/Collider.h"
#include "game/skills/SkillBehaviour.h"

namespace Trevalon {

class AttachToTransform;

/// Stops its caster's flight. After a hit on the ground it also pins it there, so that it rides along with a platform.
class BEHAVIOUR_MOVEMENT_DISABLE : public SkillBehaviour {
public:
    /// What was hit; the projectile sets it.
    Ref<Collider> collider;

private:
    void OnCast() override;
    void OnDeactivate() override;

    void AdjustGroundPos();

    Ref<AttachToTransform> link;
};

} // namespace Trevalon
