#pragma once

#include <string>

#include "game/skills/SkillBehaviour.h"

namespace Trevalon {

/// The stages of a death, each with the victim as its caster, and what one hands on to the next. Every client runs them
/// by itself after a DAMAGE, so none is ever sent.
class Death : public SkillBehaviour {
public:
    /// The weapon.
    std::string Reason;
    std::string Die;
    std::string Revive;
    float RespawnTime = 0;
    Vec3 RespawnPosition{0};
    Ref<SceneObject> killer;

    bool CanStandAlone() const override { return false; }

protected:
    void HandOn(const std::shared_ptr<Death>& nextStage) const;
};

} // namespace Trevalon
