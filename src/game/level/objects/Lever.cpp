/*
 * Flips its state on each accepted toggle, turns the handle to match and passes the toggle on to
 * its targets.
 */
#include "game/level/objects/Lever.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "game/core/events/LevelDesignEvent.h"
#include "game/level/objects/LeverTarget.h"

namespace Trevalon {
namespace {

constexpr float kOnDegrees = -80;

} // namespace

REFLECT(Lever, ColliderTrigger)
    .Field("handle", &Lever::handle)
    .Field("IsReversable", &Lever::IsReversable)
    .Field("targets", &Lever::targets)
    .Field("handleRotation", &Lever::handleRotation);

// A lever without a sprite still works its targets but emits no switch event.
void Lever::OnEnable() {
    const auto picture = GetComponentInChildren<SpriteRenderer>();
    IsVisible = picture && picture->sprite;
}

void Lever::Toggle() {
    // Without IsReversable the lever stays on after its first throw. With it, the handle goes from
    // 0 to -80 degrees and back.
    if (targets.empty() || (IsEnabled && !IsReversable)) return;
    IsEnabled = !IsEnabled;
    handleRotation.z = IsEnabled ? kOnDegrees : 0;
    if (handle) handle->SetRotation(handleRotation.z);

    if (IsVisible) LevelDesignEvent::Emit(LevelDesignEvent::LEVER_SWITCH, this);
    for (const auto& target : targets) {
        if (target) target->Toggle();
    }
}

} // namespace Trevalon
