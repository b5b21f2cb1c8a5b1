#pragma once

#include "engine/motion/Tween.h"
#include "game/skills/SkillBehaviour.h"

namespace Trevalon {

struct SkillEvent;

/// Floats a dead racer to its respawn point and brings it back, briefly invincible. The racer counts as dead until this
/// has ended, a step after the revival.
class BEHAVIOUR_REVIVE_WISP : public SkillBehaviour {
public:
    Vec3 RespawnPosition{0};
    float RespawnTime = 0;
    Tween ReviveTween;

    void Revive(Vec3 respawnPosition, float invicibleForTime);
    bool CanStandAlone() const override { return false; }

private:
    void OnCast() override;
    void OnDeactivate() override;

    void Arrive();
    void OnRespawnPointChanged(const SkillEvent& e);
    Vec3 GroundUnder(Vec3 position) const;

    Ref<Character> casterCharacter;
};

} // namespace Trevalon
