/*
 * Gathers stateless helpers that query, move, redraw, empty and fill scene objects. The two
 * CharacterController lookups accept null, but the trigger, collectable, child and sprite helpers
 * use their object at once, so callers must pass a live one. Attaching by path loads the template
 * and hands it to the overload that places the copy.
 */
#include "game/core/ExtensionMethods.h"
#include "game/characters/Character.h"

#include <ranges>

#include <fmt/format.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/core/localization/ErrorMap.h"
#include "game/core/pools/AssetPool.h"
#include "game/level/Collectable.h"
#include "game/level/RaceWorld.h"
#include "game/level/triggers/BaseTrigger.h"
#include "game/shell/Globals.h"
#include "platform/room/NetworkView.h"

namespace Trevalon {

std::string ExtensionMethods::ExpiringString(double seconds) {
    // For 93909 seconds, 93909 / 3600 is 26, 1565 % 60 is 5 and 93909 % 60 is 9, which gives
    // "26:05:09".
    const auto whole = Value(seconds).As<int64_t>();
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

std::string ExtensionMethods::Message(ErrorCode code) { return ErrorMap::Message(code); }

Ref<Character> ExtensionMethods::CharacterController(Ref<SceneObject> object) {
    return object ? object->GetComponent<Character>() : nullptr;
}

Ref<Character> ExtensionMethods::CharacterController(Ref<platform::NetworkView> view) {
    if (!view) return nullptr;
    // Goes by the view's id in the race's table and not by component, so a racer that is not
    // entered there gives null.
    const auto racer = RaceWorld::Characters.find(view->ViewId());
    return racer == RaceWorld::Characters.end() ? nullptr : racer->second;
}

TriggerType ExtensionMethods::GetTriggerType(Ref<SceneObject> object) {
    const Ref<BaseTrigger> trigger = object->GetComponent<BaseTrigger>();
    return trigger && trigger->IsEnabled() ? trigger->type : TriggerType::NONE;
}

Ref<Collectable> ExtensionMethods::IsCollectableType(Ref<SceneObject> object, CollectableType type) {
    const Ref<Collectable> collectable = object->GetComponent<Collectable>();
    return collectable && collectable->Type() == type ? collectable : nullptr;
}

void ExtensionMethods::DestroyChildren(Ref<SceneObject> parent) {
    // Goes from the last child to the first, so that removing one does not shift those still to
    // come.
    for (const auto children = parent->Children(); const auto& child : children | std::views::reverse) child->Destroy();
}

void ExtensionMethods::RecycleChildren(Ref<SceneObject> parent) {
    for (const auto children = parent->Children(); const auto& child : children | std::views::reverse)
        AssetPool::Recycle(child);
}

void ExtensionMethods::SetY(Transform* transform, float value) {
    const Vec3 position = transform->Position();
    transform->SetPosition({position.x, value, position.z});
}

void ExtensionMethods::SetZ(Transform* transform, float value) {
    const Vec3 position = transform->Position();
    transform->SetPosition({position.x, position.y, value});
}

void ExtensionMethods::UpdateSpriteLayer(Ref<SceneObject> object, std::string_view layer) {
    // Inactive sprites are included, so they are on the right layer when they are shown later.
    for (const auto& sprite : object->GetComponentsInChildren<SpriteRenderer>(Search::IncludeInactive))
        sprite->SetSortingLayer(layer);
}

void ExtensionMethods::UpdateSpriteSortOrder(Ref<SceneObject> target, int layerID) {
    for (const auto& renderer : target->GetComponentsInChildren<Renderer>(Search::IncludeInactive)) {
        // Each renderer moves by the same amount, which keeps their order among themselves. A
        // second call with the negated layerID undoes the first.
        renderer->sortingOrder -= layerID * Globals::DEPTH_RANGE_PER_VIRTUAL_LAYER;
    }
}

Ref<SceneObject> ExtensionMethods::AttachUIPrefab(Ref<SceneObject> parent, std::string_view path) {
    // A missing path ends here with null, before any attempt to load it.
    return Assets::Exists(path) ? AttachUIPrefab(parent, Template::Load(path)) : nullptr;
}

Ref<SceneObject> ExtensionMethods::AttachUIPrefab(Ref<SceneObject> parent, const Template& prefab) {
    const auto centre = [](SceneObject& copy) {
        copy.GetTransform()->SetLocalRotation(0);
        // An object with a RectTransform is placed by its anchored position, and any other by its
        // local position.
        if (RectTransform* rect = RectTransform::Of(&copy)) {
            rect->SetAnchoredPosition(Vec2(0));
        } else {
            copy.GetTransform()->SetLocalPosition(Vec3(0));
        }
    };
    return prefab.Instantiate({.parent = parent, .prepare = centre});
}

} // namespace Trevalon
