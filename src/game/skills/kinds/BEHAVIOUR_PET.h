#pragma once

#include <string>

#include "game/skills/SkillBehaviour.h"

namespace engine {
class Animator;
}

namespace Trevalon {

/// Seats its caster on a pet. To end a ride, end its `parent`, the pet's skill.
class BEHAVIOUR_PET : public SkillBehaviour {
public:
    /// The pet's id.
    std::string Type;
    Ref<engine::Animator> Animator;

    bool CanStandAlone() const override { return false; }

private:
    void OnInit(const Value& data) override;
    void OnCast() override;
    void OnDeactivate() override;

    void SpawnUnder(Character& racer);

    Ref<SceneObject> spawnedPet;
    Ref<Transform> petMountTransform;
};

} // namespace Trevalon
