#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/core/Prelude.h"

namespace engine {
class Animator;
}

namespace Trevalon {

/// Freezes the first animator below it, for a figure that only poses.
class AnimatorPreview : public Component {
public:
    /// Notes for whoever posed the figure; the game reads neither.
    std::string animationName;
    float position = 0;
    Ref<Animator> anim;

    void SetAnimation(std::string a) { animationName = std::move(a); }

private:
    void OnEnable() override;
    void OnStart() override;
    void Freeze();
};

} // namespace Trevalon
