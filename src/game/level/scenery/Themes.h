#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "game/core/Prelude.h"
#include "game/level/scenery/Backgrounds.h"
#include "game/level/scenery/LevelAssets.h"

namespace Trevalon {

/// What each world looks like: its decorations, obstacles and background.
class Themes {
public:
    /// Only the first call counts. A missing catalogue counts as an empty one.
    static void Init(std::shared_ptr<LevelAssets> assetsData, std::shared_ptr<Backgrounds> levelBg);

    /// Drawn at random; empty when the world has none of that size.
    static Template GetDecor(DecorationType type, DecorationSize size, LevelTheme theme);
    /// A new background for LevelParallax; none for a world without one.
    static Ref<SceneObject> GetBackground(LevelTheme theme);
    /// Null for a missing picture.
    static const Sprite* GetFromTextureCache(const std::string& path);
    static const Sprite* GetIcon(const std::string& id);

    /// "Jungle", "Small".
    static std::string GetThemeName(LevelTheme theme);
    static std::string GetDecorSizeName(DecorationSize size);

    static void Dispose() { decorationsCache.clear(); }

private:
    static inline std::map<std::string, const Sprite*> textureCache;
    static inline std::map<std::string, Template> decorationsCache;
    static inline std::shared_ptr<Backgrounds> levelBackgrounds;
    static inline std::shared_ptr<LevelAssets> assets;
    static inline bool isInitialized = false;
};

} // namespace Trevalon
