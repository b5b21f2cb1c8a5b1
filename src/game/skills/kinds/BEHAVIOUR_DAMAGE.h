#pragma once

#include <string>

#include "game/skills/SkillBehaviour.h"

namespace Trevalon {

/// Hits its targets on every client. A pet, a shield or being a ghost takes the hit; otherwise it kills.
class BEHAVIOUR_DAMAGE : public SkillBehaviour {
public:
    std::string Weapon;
    float RespawnTime = 0;
    /// Zero for where the target is.
    Vec3 RespawnPosition{0};
    std::string Die;
    std::string Revive;
    /// Nothing absorbs it.
    bool IsInstant = false;

private:
    void OnInit(const Value& data) override;
    void OnCast() override;

    void Hit(Ref<SceneObject> target);
    /// These three say whether the hit is absorbed.
    bool TestPet(Ref<SceneObject> target);
    bool TestShield(Ref<SceneObject> target);
    bool TestGhost(Ref<SceneObject> target);
    void BounceOffObstacle(Ref<SceneObject> target);
    void KillTarget(Ref<SceneObject> target);
};

} // namespace Trevalon
