#pragma once

#include <string>

#include "engine/physics/Collider.h"
#include "game/skills/SkillBehaviour.h"

namespace Trevalon {

struct SkillEvent;

/// Throws or lays a weapon's pooled object, its `castProduct`, which is the caster of the children in its own lists.
/// Every client flies its own copy, but hits on racers are decided by the thrower's client and reported to the rest.
class BEHAVIOUR_PROJECTILE : public SkillBehaviour {
public:
    Definitions Move;
    Definitions OnExpire;
    Definitions OnGroundHit;
    Definitions OnObstacleHit;
    Definitions OnPlayerHit;
    /// An area around the object, whose finds get the parent's "OnTarget" children.
    std::shared_ptr<SkillBehaviourDefinition> AOE;
    /// Also the pool id. "{SETTING}" in it stands for the world's name.
    std::string Weapon;
    bool DestroyOnPlayerHit = false;
    /// Offers the racers that it hits to the parent.
    bool TargetOnPlayerHit = true;
    /// In seconds; 0 for no limit.
    float Life = 0;
    /// From the caster, unless the skill has a `Position`.
    float OffsetX = 0;
    bool CollisionOverNetworkEnabled = true;

    bool CanStandAlone() const override { return false; }

private:
    void OnInit(const Value& data) override;
    void OnCast() override;
    void OnDeactivate() override;

    Ref<SceneObject> CreateProjectile();
    void Launch();
    void CastOnExpire();

    void ResolveCollision(Ref<Collider> collider);
    void CastOnGroundHit(Ref<Collider> collider);
    void CastOnObstacleHit(Ref<Collider> collider);
    void CastOnPlayerHit(Ref<Collider> collider);
    void CastOnHit(const Definitions& definitions, Ref<Collider> collider);
    bool IsDodgedBy(Ref<SceneObject> racer) const;
    bool ReflectOff(Ref<SceneObject> racer);

    void EmitCollisionOverNetwork(Ref<Collider> collider);
    void SetupCollisionOverNetwork();
    void OnHitReported(const SkillEvent& e);
};

} // namespace Trevalon
