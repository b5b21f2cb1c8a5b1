#pragma once

#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "game/core/ErrorCode.h"
#include "game/core/Prelude.h"
#include "game/core/SeededRandom.h"

namespace platform {
class NetworkView;
}

namespace Trevalon {

class Character;
class Collectable;
enum class CollectableType;
enum class TriggerType;

/// Small operations on scene objects, lists and time spans.
class ExtensionMethods {
public:
    /// Equal lists and seeds give the same order on every client.
    template <class List>
    static void ShuffleWithSeed(List& list, int32_t seed) {
        SeededRandom random(seed);
        for (auto n = static_cast<int32_t>(std::size(list)); n > 1; --n)
            std::ranges::swap(list[random.Below(n)], list[n - 1]);
    }

    /// "26:05:09": days stay in the hours.
    static std::string ExpiringString(double seconds);
    /// What the player reads for the code.
    static std::string Message(ErrorCode code);

    /// The racer on that object; none for anything else.
    static Ref<Character> CharacterController(Ref<SceneObject> object);
    static Ref<Character> CharacterController(Ref<platform::NetworkView> view);
    /// NONE unless the object has a level trigger that is enabled.
    static TriggerType GetTriggerType(Ref<SceneObject> object);
    /// The object's collectable, if it is of that type.
    static Ref<Collectable> IsCollectableType(Ref<SceneObject> object, CollectableType type);

    static void DestroyChildren(Ref<SceneObject> parent);
    /// Returns every child to the AssetPool.
    static void RecycleChildren(Ref<SceneObject> parent);

    /// These three change the world position.
    static void SetY(Transform* transform, float value);
    static void SetZ(Transform* transform, float value);
    static void DiscardZ(Transform* transform) { SetZ(transform, 0); }

    /// Moves every sprite on or under the object to a sorting layer.
    static void UpdateSpriteLayer(Ref<SceneObject> object, std::string_view layer);
    /// Pushes everything drawn on or under the object back by that many virtual layers. Calls add up.
    static void UpdateSpriteSortOrder(Ref<SceneObject> target, int layerID);

    /// A copy of the template at the parent's origin, or none for a missing template.
    static Ref<SceneObject> AttachUIPrefab(Ref<SceneObject> parent, std::string_view path);
    static Ref<SceneObject> AttachUIPrefab(Ref<SceneObject> parent, const Template& prefab);

    /// Of the direct children only.
    template <class T>
    static std::vector<Ref<T>> GetOnlyComponentsInChildren(Ref<SceneObject> go) {
        std::vector<Ref<T>> found;
        for (const SceneObject* child : go->ChildList()) {
            if (const Ref<T> component = child->GetComponent<T>()) found.push_back(component);
        }
        return found;
    }
};

} // namespace Trevalon
