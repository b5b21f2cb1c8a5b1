#pragma once

#include <string>

#include "game/skills/SkillBehaviour.h"
#include "game/skills/SkillConstants.h"

namespace Trevalon {

/// Sends a skill event, for sounds, effects and notifications.
class BEHAVIOUR_EMIT : public SkillBehaviour {
public:
    std::string Type;
    /// Who the event is about: "TARGET_CASTER", "TARGET_PRODUCT" (the parent's projectile) or "CURRENT_TARGET".
    std::string Target = SkillConstants::TARGET_CASTER;

private:
    void OnInit(const Value& data) override;
    void OnCast() override;

    Ref<SceneObject> Subject() const;
};

} // namespace Trevalon
