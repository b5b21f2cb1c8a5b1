/*
 * Holds a figure still by setting its animator's speed to zero, on enabling and again on start.
 */
#include "game/shell/AnimatorPreview.h"

#include "engine/motion/Animator.h"
#include "engine/reflect/Reflect.h"

namespace Trevalon {

REFLECT(AnimatorPreview, Component)
    .Field("animationName", &AnimatorPreview::animationName)
    .Field("position", &AnimatorPreview::position);

void AnimatorPreview::OnEnable() {
    anim = GetComponentInChildren<Animator>(Search::IncludeInactive);
    Freeze();
}

// Overrides a speed that was set after OnEnable had run.
void AnimatorPreview::OnStart() { Freeze(); }

void AnimatorPreview::Freeze() {
    if (anim) anim->SetSpeed(0);
}

} // namespace Trevalon
