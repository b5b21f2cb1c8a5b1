#pragma once

#include <vector>

#include "game/core/events/IGameEvent.h"
#include "game/level/Collectable.h"

namespace Trevalon {

/// The box that racers meet in place of a collectable. It hands each of them a pick-up of their own, once.
class CollectablePlaceholder : public Component, public IGameEvent {
public:
    CollectableType Type = CollectableType::WEAPON;
    /// The instance ids of the racers served so far.
    std::vector<int> ShouldSpawnForCaster;

    /// Takes the item's place in the level, with the item below it as its look.
    static Ref<CollectablePlaceholder> FromCollectable(Ref<Collectable> item);

    /// A pooled pick-up for that racer; none the second time, and for an object that is no racer.
    Ref<SceneObject> Spawn(Ref<SceneObject> caster);

private:
    Ref<Collectable> m_template;
};

} // namespace Trevalon
