#pragma once

#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "game/core/Prelude.h"

namespace Trevalon {

/// Whether one part is shown in a switch state.
struct InventoryStateItem {
    Template part;
    /// The attached copy of `part`. Only a rig's own clones have one, since many rigs share a model.
    Ref<SceneObject> target;
    bool IsVisible = true;

    InventoryStateItem& ApplyChanges();
    /// Takes `instance` for the target when it has the part's name.
    InventoryStateItem& MapPart(Ref<SceneObject> instance);
    /// Without the target.
    InventoryStateItem Clone() const;

    bool operator==(const InventoryStateItem&) const = default;
};

/// A named choice of parts to show and hide, such as "HAND_OPEN_LEFT".
struct InventoryState {
    std::string id;
    std::vector<InventoryStateItem> items;

    InventoryState& ApplyChanges();
    InventoryState& MapPart(Ref<SceneObject> instance);
    /// Appends the item unless it is there already.
    InventoryState& Add(const InventoryStateItem& item);
    InventoryState& Remove(const InventoryStateItem& item);
    /// Without the targets.
    InventoryState Clone() const;

    bool operator==(const InventoryState&) const = default;
};

} // namespace Trevalon
