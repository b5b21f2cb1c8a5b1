#pragma once

#include "game/skills/SkillBehaviour.h"

namespace Trevalon {

/// Sends a wisp, its target, back to the nearest obstacle behind it. Once for each death.
class BEHAVIOUR_CHANGE_RESPAWN_POINT : public SkillBehaviour {
public:
    Vec3 RespawnPosition{0};

private:
    void OnCast() override;

    bool ChoosePoint(Ref<SceneObject> victim);
};

} // namespace Trevalon
