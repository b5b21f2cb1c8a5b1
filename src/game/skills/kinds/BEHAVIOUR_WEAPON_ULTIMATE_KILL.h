#pragma once

#include "engine/motion/Tween.h"
#include "game/skills/kinds/Death.h"

namespace Trevalon {

/// How "WEAPON_ULTIMATE" kills: two giant fists hold the victim, slam shut, and fly apart again.
class BEHAVIOUR_WEAPON_ULTIMATE_KILL : public Death {
    struct Fist {
        Ref<Transform> transform;
        Vec3 rest{0};
    };

    void OnCast() override;
    void OnDeactivate() override;

    bool IsStoppedByShield();
    bool SummonFists();
    /// `offset` is how far each stands back from its rest.
    void MoveFists(float offset);
    Tween SweepFists(float from, float to, float seconds);
    void Crash();
    void KillTarget();

    Ref<SceneObject> fists;
    Fist fistAbove;
    Fist fistBelow;
    Ref<Character> casterCharacter;
    Tween crashTween;
};

} // namespace Trevalon
