#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/characters/rig/InventoryState.h"

namespace Trevalon {

/// The parts that hang on one bone.
struct InventorySet {
    /// The bone's name.
    std::string id;
    std::vector<Template> items;
};

/// What a hero or a pet looks like: a file in Prefabs/Inventory/, shared by every rig that wears it.
struct InventoryModel {
    using List = std::vector<std::shared_ptr<InventoryModel>>;

    std::string id;
    std::vector<InventorySet> items;
    std::vector<InventoryState> switchStates;
    /// The rig that `Create` made the model from.
    Ref<SceneObject> target;
    bool AllowFaceAnimation = true;
    /// Whether the rig's own "body_" parts stay visible.
    bool UseDefaultBody = true;
    bool IsPet = false;

    bool ContainsPart(std::string_view partName) const;

    /// Without `refresh`, only the models loaded so far, unless none has been asked for yet.
    static const List& GetSupported(bool refresh);
    /// Logs and gives null for an unknown id. Safe for an id that a peer sent.
    static std::shared_ptr<InventoryModel> Load(std::string_view id);
    static void Reload(std::string_view id);
    /// Whether the model has been loaded.
    static bool IsSupported(std::string_view id);
    /// A model with an empty set for each bone of `target`.
    static std::shared_ptr<InventoryModel> Create(Ref<SceneObject> target);

    /// The game never writes its content, so these do nothing.
    static bool Exists(std::string_view /*id*/) { return false; }
    static bool Save(const InventoryModel&) { return false; }
    static void Delete(const InventoryModel&) {}
};

} // namespace Trevalon
