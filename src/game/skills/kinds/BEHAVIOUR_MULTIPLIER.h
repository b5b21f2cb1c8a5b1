#pragma once

#include <string>

#include "game/skills/SkillBehaviour.h"

namespace Trevalon {

/// Holds a factor for its caster's durations or stars, by one of the MULTIPLIER_ constants.
class BEHAVIOUR_MULTIPLIER : public SkillBehaviour {
public:
    std::string Type;
    float Multiplier = 1;

    /// Scales the value by all of the caster's multipliers of that type.
    static void ApplyMultiplier(Ref<SceneObject> caster, std::string_view multiplierType, float& value);

private:
    void OnInit(const Value& data) override;
};

} // namespace Trevalon
