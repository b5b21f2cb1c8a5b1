#pragma once

#include <string>

#include "game/skills/SkillBehaviour.h"

namespace Trevalon {

/// Casts another skill: once for each of its targets, or once when it has none. A replica casts nothing, since that
/// skill travels by itself.
class BEHAVIOUR_CAST : public SkillBehaviour {
public:
    std::string Skill;
    /// The target becomes the skill's caster, which is how a skill puts an effect on a rival.
    bool CastAsTarget = false;
    bool CastAsParentCaster = false;

private:
    void OnInit(const Value& data) override;
    void OnCast() override;

    Ref<SceneObject> ParentCaster() const { return parent ? parent->caster : caster; }
    void CastSkillFor(Ref<SceneObject> object);
};

} // namespace Trevalon
