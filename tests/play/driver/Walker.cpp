#include "engine/app/Time.h"
#include "engine/motion/Animator.h"
#include "engine/physics/CapsuleController.h"
#include "engine/reflect/Reflect.h"

using namespace engine;

namespace play {

/// Walks the capsule of the engine's sample scene to the right.
class Walker : public Component {
    void OnStart() override { GetComponentInChildren<Animator>()->Play("character_run"); }

    void OnFixedUpdate() override {
        const Vec2 velocity{8, -10};
        GetComponent<CapsuleController>()->Move(velocity * Time::Delta());
    }
};

REFLECT(Walker, Component);

} // namespace play
