/*
 * Marks the caster so that BEHAVIOUR_MOVEMENT_PARABOLA stops moving it. If the hit collider is
 * ground, a task then sets the caster on the surface and links it to what it struck. OnDeactivate
 * removes the modifier and the link.
 */
#include "game/skills/kinds/BEHAVIOUR_MOVEMENT_DISABLE.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "game/core/timing/TimerTask.h"
#include "game/shell/Globals.h"
#include "game/skills/AttachToTransform.h"
#include "game/skills/SkillSystem.h"

namespace Trevalon {
namespace {

/// How far above and below the ground is looked for.
constexpr Vec3 kGroundOffset{0, 2, 0};

} // namespace

REFLECT(BEHAVIOUR_MOVEMENT_DISABLE, SkillBehaviour).Field("collider", &BEHAVIOUR_MOVEMENT_DISABLE::collider);

void BEHAVIOUR_MOVEMENT_DISABLE::OnCast() {
    if (!caster) return LateDeactivate();
    SkillSystem::AddModifier(caster, SkillConstants::MODIFIER_MOVEMENT_DISABLE);
    // Without a ground hit the modifier alone does the work, and link stays null.
    if (!collider || collider->Tag() != Globals::TAG_GROUND) return;
    // Put off through a timer of zero seconds, so AdjustGroundPos has to test the caster again.
    // The caster's id as tag keeps the tasks of different casters apart.
    After(0, Keeping(&BEHAVIOUR_MOVEMENT_DISABLE::AdjustGroundPos))
        ->Tag(std::to_string(caster.Id()))
        ->Unique()
        ->Start();
}

void BEHAVIOUR_MOVEMENT_DISABLE::AdjustGroundPos() {
    if (!caster) return;
    link = caster->GetComponent<AttachToTransform>();
    if (!link) link = caster->AddComponent<AttachToTransform>();

    const Vec3 position = caster->GetTransform()->Position();
    // A caster at height 5 is tested from 7 down to 3, so ground is found even if the caster has
    // sunk a little into it.
    const auto hit =
        Physics::Linecast(position + kGroundOffset, position - kGroundOffset, Layer(Globals::LAYER_NAME_GROUND));
    if (hit && hit->collider->Tag() == Globals::TAG_GROUND) {
        // Depth stays the caster's own; only x and y come from the hit.
        caster->GetTransform()->SetPosition({hit->point.x, hit->point.y, position.z});
        link->AttachTo(hit->collider->GetTransform());
    } else if (collider) {
        // The line found no ground, so the caster keeps its position and follows the collider from
        // the original hit.
        link->AttachTo(collider->GetTransform());
    }
}

void BEHAVIOUR_MOVEMENT_DISABLE::OnDeactivate() {
    SkillSystem::RemoveModifier(caster, SkillConstants::MODIFIER_MOVEMENT_DISABLE);
    if (link) link->Detach();
}

} // namespace Trevalon
