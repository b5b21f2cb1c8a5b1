#pragma once

#include <functional>

#include "engine/physics/Collider.h"
#include "game/skills/SkillBehaviour.h"

namespace Trevalon {

/// Hears the contacts of its caster's own collider with racers, pick-ups, ground and the level's triggers.
class BEHAVIOUR_COLLIDE : public SkillBehaviour {
public:
    /// Offers each to the parent. In the script, any value turns it on, false too.
    bool AddAsTarget = false;
    std::function<void(Ref<Collider>)> OnCollide;

    void OnContact(Ref<Collider> other);
    bool CanStandAlone() const override { return false; }

private:
    void OnInit(const Value& data) override;
    void OnCast() override;
    void OnDeactivate() override;

    bool Notices(const Collider& other) const;

    Ref<Component> contact;
};

} // namespace Trevalon
