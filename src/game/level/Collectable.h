#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/core/LevelTheme.h"
#include "game/core/Prelude.h"

namespace Trevalon {

enum class CollectableType { WEAPON, STAR, STARPACK };

/// A star or a weapon orb: either the one that stands in the level, or one racer's own pick-up of it.
class Collectable : public Component {
public:
    /// Keeps the look that its segment gave it.
    bool IsCustom = false;
    float width = 2;
    float height = 2;
    /// Bots get nothing from it.
    bool IsPlayerOnly = false;
    std::string RewardID;
    /// The racer that a pick-up belongs to.
    Ref<SceneObject> Owner;
    LevelTheme theme = LevelTheme::JUNGLE;

    CollectableType Type() const { return m_type; }
    void SetType(CollectableType type) { m_type = type; }
    bool IsHidden() const { return m_isHidden; }

    /// Gives it its look, from the pool.
    void ApplyTheme(LevelTheme levelTheme);
    /// Destroys its look.
    void Clear();
    void UpdateColliderSize();

private:
    friend struct CollectableReflection;

    void OnDestroy() override;

    CollectableType m_type = CollectableType::WEAPON;
    bool m_isHidden = false;
    Ref<SceneObject> m_look;
};

} // namespace Trevalon
