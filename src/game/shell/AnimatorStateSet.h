#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/core/Prelude.h"

namespace engine {
class Animator;
}

namespace Trevalon {

/// Starts a state on its object's animator. For studying the clip, the keys 1, 2 and 3 slow, replay and stop it.
class AnimatorStateSet : public Component {
public:
    Ref<Animator> anim;
    std::string animationState;
    /// Seconds from the component's start.
    float Delay = 0;
    float Speed = 1;

    Ref<Animator> GetAnimator() const { return anim; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void StartState();
};

} // namespace Trevalon
