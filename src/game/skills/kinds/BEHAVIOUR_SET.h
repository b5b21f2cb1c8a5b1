#pragma once

#include <string>

#include "game/skills/SkillBehaviour.h"

namespace Trevalon {

/// Changes a vector of the flight of its target, a projectile, and lets its parent take that target again.
class BEHAVIOUR_SET : public SkillBehaviour {
public:
    /// These two are read but play no part.
    std::string Find;
    std::string Type;
    /// "Velocity" or "AngularVelocity".
    std::string Parameter;
    /// "MULTIPLY", "ADD", "SUBTRACT" or "DIVIDE", axis by axis. Dividing by 0 leaves that axis alone.
    std::string Operation;
    Vec3 Value{0};

    void ApplyOperation(Vec3& vector) const;
    bool CanStandAlone() const override { return false; }

private:
    void OnInit(const engine::Value& data) override;
    void OnCast() override;
};

} // namespace Trevalon
