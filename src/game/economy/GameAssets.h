#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Trevalon {

/// The ids of all heroes and pets (data/Data/GameAssets.lua), for code that lists them without loading their models.
class GameAssets {
public:
    std::vector<std::string> CharactertInventories;
    std::vector<std::string> PetInventories;

    /// Loads the asset, once.
    static void Init();
    /// Both load the asset when need be, and are empty when it is missing.
    static const std::vector<std::string>& GetCharacterInventories();
    static const std::vector<std::string>& GetPetInventories();

    /// Lists the models that lie in the inventory folder. A test holds the shipped asset against this.
    void Fill_InventoryModels();

private:
    static const GameAssets& Loaded();

    static inline std::shared_ptr<GameAssets> s_instance;
};

} // namespace Trevalon
