/*
 * Loads a category's sprite table on the first request for it and answers later ones from the
 * cache. LoadData stores a null for a category without a table, so the lookup is not repeated on
 * each Get until ReleaseAll empties the cache.
 */
#include "game/shell/ui/UISprites.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Template.h"

namespace Trevalon {

REFLECT(UISpritesData).Field("sprites", &UISpritesData::sprites);

const Sprite* UISpritesData::Get(std::string_view id) const {
    const auto found = spritesByName.find(id);
    return found == spritesByName.end() ? nullptr : found->second;
}

void UISpritesData::SetupSpritesByName() {
    for (const Sprite* sprite : sprites) {
        if (sprite) spritesByName[sprite->Name()] = sprite;
    }
}

const Sprite* UISprites::Get(const std::string& category, std::string_view id) {
    if (!spritesData.contains(category)) LoadData(category);
    const auto& table = spritesData[category];
    return table ? table->Get(id) : nullptr;
}

void UISprites::LoadData(const std::string& category) {
    // "Skills" becomes "Data/Sprites/SkillsSprites".
    const std::string path = "Data/Sprites/" + category + "Sprites";
    const auto table = Assets::Exists(path) ? Assets::Load<UISpritesData>(path) : nullptr;
    // Get searches only the map, so it must be filled before the table is used.
    if (table) table->SetupSpritesByName();
    spritesData[category] = table;
}

} // namespace Trevalon
