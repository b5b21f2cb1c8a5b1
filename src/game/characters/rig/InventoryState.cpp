/*
 * Shows and hides the parts of a rig by named states. MapPart first ties items to attached objects
 * by name, and ApplyChanges then sets each tied object active or inactive. Items without a target
 * are passed over, so applying before mapping changes nothing.
 */
#include "game/characters/rig/InventoryState.h"

#include <algorithm>

#include "engine/reflect/Reflect.h"

namespace Trevalon {

REFLECT(InventoryStateItem).Field("part", &InventoryStateItem::part).Field("IsVisible", &InventoryStateItem::IsVisible);
REFLECT(InventoryState).Field("id", &InventoryState::id).Field("items", &InventoryState::items);

InventoryStateItem& InventoryStateItem::ApplyChanges() {
    if (target) target->SetActive(IsVisible);
    return *this;
}

InventoryStateItem& InventoryStateItem::MapPart(Ref<SceneObject> instance) {
    // A later instance of the same name replaces the earlier target.
    if (part && part.Name() == instance->Name()) target = instance;
    return *this;
}

InventoryStateItem InventoryStateItem::Clone() const { return {part, nullptr, IsVisible}; }

InventoryState& InventoryState::ApplyChanges() {
    for (InventoryStateItem& item : items) item.ApplyChanges();
    return *this;
}

InventoryState& InventoryState::MapPart(Ref<SceneObject> instance) {
    for (InventoryStateItem& item : items) item.MapPart(instance);
    return *this;
}

InventoryState& InventoryState::Add(const InventoryStateItem& item) {
    // Equality covers the part, target and visibility, so one part can be listed both as shown and
    // as hidden.
    if (std::ranges::find(items, item) == items.end()) items.push_back(item);
    return *this;
}

InventoryState& InventoryState::Remove(const InventoryStateItem& item) {
    std::erase(items, item);
    return *this;
}

InventoryState InventoryState::Clone() const {
    InventoryState clone{id, {}};
    for (const InventoryStateItem& item : items) clone.items.push_back(item.Clone());
    return clone;
}

} // namespace Trevalon
