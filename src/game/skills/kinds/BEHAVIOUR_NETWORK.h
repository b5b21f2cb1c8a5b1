#pragma once

#include "game/skills/SkillBehaviour.h"

namespace Trevalon {

/// Makes its caster known to the other clients under this behaviour's network id.
class BEHAVIOUR_NETWORK : public SkillBehaviour {
public:
    bool CanStandAlone() const override { return false; }

private:
    void OnInit(const Value& data) override;
    void OnCast() override;
    void OnDeactivate() override;
};

} // namespace Trevalon
