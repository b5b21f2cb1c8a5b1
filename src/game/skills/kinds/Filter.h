#pragma once

#include "game/skills/SkillBehaviour.h"

namespace Trevalon {

/// What FILTER and CAST_FILTER share: a chance, and the children that take the place of what was caught.
class Filter : public SkillBehaviour {
public:
    int FilterChance = 0;
    Definitions OnFilter;

protected:
    void OnInit(const Value& data) override;

    void CastOnFilter() { CastChildrenAtTargets(OnFilter, caster); }
};

} // namespace Trevalon
