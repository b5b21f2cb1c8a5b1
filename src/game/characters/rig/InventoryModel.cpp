/*
 * Looks up character models by id on one shelf that the whole process shares. Load searches the
 * loaded models first and reads a file just when that finds nothing, while GetSupported can
 * replace the shelf's content with the whole folder. Whether the shelf has been started steers
 * that choice, so an earlier Load changes what a later GetSupported(false) gives. Create leaves
 * the shelf alone and builds its model from a scene object.
 */
#include "game/characters/rig/InventoryModel.h"

#include <algorithm>

#include "engine/app/Log.h"
#include "engine/reflect/Reflect.h"
#include "game/characters/rig/ModelShelf.h"
#include "game/shell/Globals.h"

namespace Trevalon {

REFLECT(InventorySet).Field("id", &InventorySet::id).Field("items", &InventorySet::items);
REFLECT(InventoryModel)
    .Field("id", &InventoryModel::id)
    .Field("items", &InventoryModel::items)
    .Field("switchStates", &InventoryModel::switchStates)
    .Field("AllowFaceAnimation", &InventoryModel::AllowFaceAnimation)
    .Field("UseDefaultBody", &InventoryModel::UseDefaultBody)
    .Field("IsPet", &InventoryModel::IsPet);

namespace {

constexpr std::string_view kPlaceholderId = "Empty";

ModelShelf<InventoryModel>& SupportedModels() {
    static ModelShelf<InventoryModel> shelf(Globals::PATH_CHARACTER_INVENTORY);
    return shelf;
}

} // namespace

bool InventoryModel::ContainsPart(std::string_view partName) const {
    return std::ranges::any_of(items, [&](const InventorySet& set) {
        return std::ranges::any_of(set.items, [&](const Template& part) { return part && part.Name() == partName; });
    });
}

const InventoryModel::List& InventoryModel::GetSupported(bool refresh) {
    auto& shelf = SupportedModels();
    if (refresh || !shelf.IsStarted()) {
        // FetchAll returns the shelf's own list, so erasing here takes the placeholder off the
        // shelf itself.
        std::erase_if(shelf.FetchAll(), [](const auto& model) { return model->id == kPlaceholderId; });
    }
    // The caller gets the live list, which a later Load may grow and a refresh replaces.
    return shelf.Models();
}

std::shared_ptr<InventoryModel> InventoryModel::Load(std::string_view id) {
    auto& shelf = SupportedModels();
    // Starts the shelf even if the load then fails, after which GetSupported(false) no longer
    // reads the folder.
    shelf.Start();
    if (auto model = shelf.Find(id)) return model;
    auto model = shelf.Fetch(id);
    if (!model) Log::Error(fmt::format("Could not load inventory model: {}", id));
    return model;
}

void InventoryModel::Reload(std::string_view id) { SupportedModels().Fetch(id); }

bool InventoryModel::IsSupported(std::string_view id) { return SupportedModels().Find(id) != nullptr; }

std::shared_ptr<InventoryModel> InventoryModel::Create(Ref<SceneObject> target) {
    auto model = std::make_shared<InventoryModel>();
    model->target = target;
    if (!target) return model;
    for (const auto& object : target->Descendants()) {
        // The text may stand anywhere in the name, so "left_bone_hand" counts as well.
        if (object->Name().find("bone_") != std::string::npos) model->items.push_back({object->Name(), {}});
    }
    return model;
}

} // namespace Trevalon
