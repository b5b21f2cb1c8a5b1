/*
 * Answers lookups for a level's look from two shared catalogues that Init stores once. Decorations
 * are drawn from the level assets and loaded through a cache keyed by path, while a background is
 * created from the first list entry of its theme. Until Init has run, both lookups come back
 * empty.
 */
#include "game/level/scenery/Themes.h"

#include <utility>

#include "engine/app/Log.h"
#include "game/core/Helpers.h"

namespace Trevalon {

void Themes::Init(std::shared_ptr<LevelAssets> assetsData, std::shared_ptr<Backgrounds> levelBg) {
    // The exchange sets the flag and returns its old value, so a second call leaves both
    // catalogues alone, even if the first brought null.
    if (std::exchange(isInitialized, true)) return;
    if (!assetsData) Log::Error("ThemeManager received null Level Assets Data");
    levelBackgrounds = std::move(levelBg);
    assets = std::move(assetsData);
    if (assets) assets->Init();
}

Template Themes::GetDecor(DecorationType type, DecorationSize size, LevelTheme theme) {
    if (!assets) return {};
    const LevelAsset* asset = type == DecorationType::OBSTACLES ? assets->GetRandomObstacle(theme, size)
                                                                : assets->GetRandomDecoration(theme, size);
    if (!asset) return {};

    if (const auto cached = decorationsCache.find(asset->path); cached != decorationsCache.end()) return cached->second;
    if (!Assets::Exists(asset->path)) {
        Log::Error("Could not find Decoration: " + asset->path);
        return {};
    }
    // A path that fails the check above is not stored, so it is checked and logged again on its
    // next draw.
    return decorationsCache[asset->path] = Template::Load(asset->path);
}

Ref<SceneObject> Themes::GetBackground(LevelTheme theme) {
    if (!levelBackgrounds) return nullptr;
    for (int idx = 0; idx < std::ssize(levelBackgrounds->backgroundList); ++idx) {
        if (levelBackgrounds->backgroundList[idx].theme == theme) return levelBackgrounds->CreateBackground(idx);
    }
    return nullptr;
}

const Sprite* Themes::GetFromTextureCache(const std::string& path) {
    // A picture that was not found stays in the map as null and is not searched for again.
    const auto [entry, isNew] = textureCache.try_emplace(path);
    if (isNew) entry->second = Sprite::Find(path);
    return entry->second;
}

const Sprite* Themes::GetIcon(const std::string& id) { return Sprite::Find("Textures/GUI/" + id); }

std::string Themes::GetThemeName(LevelTheme theme) { return Helpers::GetEnumName(theme); }

std::string Themes::GetDecorSizeName(DecorationSize size) { return Helpers::GetEnumName(size); }

} // namespace Trevalon
