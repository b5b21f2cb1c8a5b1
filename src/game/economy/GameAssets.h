#pragma once

#include <filesystem>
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

    // Two steps of preparing a build, for developers; the game never runs them. `assetFolder` is where the content is
    // written, by default the game's own content folder.

    /// Scrambles `assetFolder`/skill-cards.lua into the card catalogue that ships with the game, replacing it.
    static void Update_SkillCards(const std::filesystem::path& assetFolder, const std::filesystem::path& shippedFolder);
    /// Joins the scripts of `assetFolder`/Skills, by name, into `assetFolder`/Skills.lua, and scrambles the whole into
    /// the skill system's definitions file. Companion files whose name holds ".meta" are left out. Without the folder
    /// nothing is written.
    static void Update_Skills(const std::filesystem::path& assetFolder);

private:
    static const GameAssets& Loaded();

    static inline std::shared_ptr<GameAssets> s_instance;
};

} // namespace Trevalon
