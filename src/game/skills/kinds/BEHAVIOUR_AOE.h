#pragma once

#include "game/skills/SkillBehaviour.h"

namespace Trevalon {

/// A circle around its caster that offers what is inside it to its parent as targets. A replica has none.
class BEHAVIOUR_AOE : public SkillBehaviour {
public:
    /// Lasts about three frames.
    bool OneShot = false;
    /// The caster's scale counts twice.
    float Radius = 0;
    Vec3 Offset{0};

    bool CanStandAlone() const override { return false; }

private:
    void OnInit(const Value& data) override;
    void OnCast() override;
    void OnDeactivate() override;

    Ref<SceneObject> proxy;
};

} // namespace Trevalon
