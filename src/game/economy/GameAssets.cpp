#include "game/economy/GameAssets.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Template.h"
#include "game/characters/rig/InventoryModel.h"

namespace Trevalon {

REFLECT(GameAssets)
    .Field("CharactertInventories", &GameAssets::CharactertInventories)
    .Field("PetInventories", &GameAssets::PetInventories);

void GameAssets::Init() {
    if (!s_instance) s_instance = Assets::Load<GameAssets>("Data/GameAssets");
}

const GameAssets& GameAssets::Loaded() {
    static const GameAssets none;
    Init();
    return s_instance ? *s_instance : none;
}

const std::vector<std::string>& GameAssets::GetCharacterInventories() { return Loaded().CharactertInventories; }

const std::vector<std::string>& GameAssets::GetPetInventories() { return Loaded().PetInventories; }

void GameAssets::Fill_InventoryModels() {
    CharactertInventories.clear();
    PetInventories.clear();
    for (const auto& model : InventoryModel::GetSupported(true)) {
        if (model->id != "Empty") (model->IsPet ? PetInventories : CharactertInventories).push_back(model->id);
    }
}

} // namespace Trevalon
