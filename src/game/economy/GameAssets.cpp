#include "game/economy/GameAssets.h"

#include <algorithm>

#include "engine/app/Files.h"
#include "engine/app/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Template.h"
#include "game/characters/rig/InventoryModel.h"
#include "game/core/GameGuard.h"
#include "game/shell/Globals.h"
#include "game/skills/SkillSystem.h"

namespace Trevalon {

REFLECT(GameAssets)
    .Field("CharactertInventories", &GameAssets::CharactertInventories)
    .Field("PetInventories", &GameAssets::PetInventories)
    .StaticMethod(
        "Update_SkillCards", +[] { GameAssets::Update_SkillCards(Globals::AssetPath(), Globals::AssetPath()); })
    .StaticMethod(
        "Update_Skills", +[] { GameAssets::Update_Skills(Globals::AssetPath()); });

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

void GameAssets::Update_SkillCards(const std::filesystem::path& assetFolder,
                                   const std::filesystem::path& shippedFolder) {
    const auto source = Files::Read(assetFolder / "skill-cards.lua");
    if (!source) return Log::Error(" skill-cards.lua missing in Data folder!");
    // A catalogue that an earlier run scrambled in place is read as the text it holds, so a second run changes nothing.
    Files::Write(shippedFolder / "skill-cards.lua", GameGuard::Encode(GameGuard::Decode(*source)));
}

void GameAssets::Update_Skills(const std::filesystem::path& assetFolder) {
    std::vector<std::filesystem::path> scripts;
    std::error_code unreadable;
    std::filesystem::directory_iterator folder(assetFolder / "Skills", unreadable);
    // Joining nothing would empty the player's skill definitions.
    if (unreadable) return Log::Error(" Skills folder missing in Data folder!");
    for (const auto& entry : folder) {
        const std::filesystem::path& file = entry.path();
        if (file.extension() == ".lua" && file.filename().string().find(".meta") == std::string::npos)
            scripts.push_back(file);
    }
    // By name rather than in the folder's own order, so that every machine joins them alike.
    std::ranges::sort(scripts);

    std::string whole;
    for (const auto& script : scripts) whole += Files::Read(script).value_or("") + '\n';
    std::filesystem::remove(assetFolder / "Skills.lua", unreadable);
    Files::Write(assetFolder / "Skills.lua", whole);
    Files::Write(SkillSystem::DEFINITIONS_FILE(), GameGuard::Encode(whole));
}

} // namespace Trevalon
