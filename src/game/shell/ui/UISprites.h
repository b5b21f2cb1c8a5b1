#pragma once

#include "engine/render/Sprite.h"
#include "game/core/Prelude.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Trevalon {

/// The sprites of one category: data/Data/Sprites/<category>Sprites.lua.
struct UISpritesData {
    std::vector<const Sprite*> sprites;
    std::map<std::string, const Sprite*, std::less<>> spritesByName;

    const Sprite* Get(std::string_view id) const;
    /// Of two with one name, the later counts.
    void SetupSpritesByName();
};

/// The icons that code picks by category and name: `UISprites::Get("Skills", "icon_" + skillID)`.
class UISprites {
public:
    /// Null for an unknown category or name.
    static const Sprite* Get(const std::string& category, std::string_view id);
    static void LoadData(const std::string& category);
    static void ReleaseAll() { spritesData.clear(); }

private:
    /// Null stands for a category that has no table.
    static inline std::map<std::string, std::shared_ptr<UISpritesData>> spritesData;
};

} // namespace Trevalon
