#pragma once

#include <string>

#include "game/skills/SkillBehaviour.h"

namespace Trevalon {

/// Once a second, for each of its parent's targets that carries a tag, casts its "Call" list at all of those targets.
class BEHAVIOUR_ON_ADD_MODIFIER : public SkillBehaviour {
public:
    /// The tag.
    std::string Type;
    Definitions Call;

    bool CanStandAlone() const override { return false; }

private:
    void OnInit(const Value& data) override;
    void OnCast() override;

    void Scan();
};

} // namespace Trevalon
