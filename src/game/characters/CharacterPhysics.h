#pragma once

#include <memory>

#include "game/characters/CharacterBehaviour.h"
#include "game/characters/CharacterPrefs.h"

namespace Trevalon {

/// Runs a racer to the right, and lets it jump and fall. Every client does this for every racer.
class CharacterPhysics : public CharacterBehaviour {
public:
    std::shared_ptr<CharacterPrefs> Prefs;
    Vec2 Velocity{0};
    /// The velocity as the animation sees it, in this frame and the last.
    Vec2 motionVelocity{0};
    Vec2 lastMotionVelocity{0};
    bool HasJumpedThisFrame = false;
    /// 0 on the ground, 2 after the double jump.
    int JumpCount = 0;
    bool AllowJump = true;

    /// One fixed step.
    void Move();
    /// What the jump call does on arrival; to make a racer jump, use `CharacterNetwork::SendRPC_Jump`.
    /// A positive timestamp marks another client's jump, whose position then counts as a sync.
    void Jump(Vec3 jumpPosition, bool forceSingleJump, double timestampInSec);
    void SetToDefault();
    void SetToZero() { Velocity = Vec2(0); }
    bool HasReachedTopSpeed() const;

private:
    float NextVerticalSpeed() const;
    void ReturnFromFall();

    Vec2 m_moveOffset{0};
};

} // namespace Trevalon
