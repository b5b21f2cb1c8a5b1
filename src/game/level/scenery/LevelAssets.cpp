/*
 * Sorts decorations and obstacles onto shelves by theme and size, then draws at random from the
 * shelf asked for. Init must run before any draw, and again after a list changes, because the
 * themed draws read copies made there. Their results point into those copies, so they hold only
 * until the next Init.
 */
#include "game/level/scenery/LevelAssets.h"

#include <filesystem>

#include "engine/app/Log.h"
#include "engine/app/Random.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "game/core/DataAttributes.h"

namespace Trevalon {

REFLECT_ENUM(DecorationType, {"DECORATIONS", DecorationType::DECORATIONS}, {"OBSTACLES", DecorationType::OBSTACLES});
REFLECT_ENUM(DecorationSize, {"XSMALL", DecorationSize::XSMALL}, {"SMALL", DecorationSize::SMALL},
             {"MEDIUM", DecorationSize::MEDIUM}, {"LARGE", DecorationSize::LARGE}, {"COUNT", DecorationSize::COUNT});

REFLECT(LevelAsset)
    .Field("theme", &LevelAsset::theme)
    .Field("size", &LevelAsset::size)
    .Field("path", &LevelAsset::path)
    .Mark(AssetPathAttribute{"Prefab", &TypeOf<SceneObject>(), true})
    .Field("isCollapsed", &LevelAsset::isCollapsed);

REFLECT(LevelAssets).Field("decorations", &LevelAssets::decorations).Field("obstacles", &LevelAssets::obstacles);

// Drops the folders and the last extension: props/palm.prefab gives palm.
std::string LevelAsset::GetName() const { return std::filesystem::path(path).stem(); }

void LevelAssets::Init() {
    const auto shelve = [](const std::vector<LevelAsset>& list) {
        Shelves shelves;
        // A shelf is made when its theme and size first turn up. Duplicates are kept, so an asset
        // listed twice takes two places.
        for (const LevelAsset& asset : list) shelves[{asset.theme, asset.size}].push_back(asset);
        return shelves;
    };
    decorationsCache = shelve(decorations);
    obstaclesCache = shelve(obstacles);
    isInited = true;
}

const LevelAsset* LevelAssets::GetRandomDecoration(LevelTheme theme, DecorationSize size) const {
    return DrawFrom(decorationsCache, theme, size);
}

const LevelAsset* LevelAssets::GetRandomObstacle(LevelTheme theme, DecorationSize size) const {
    return DrawFrom(obstaclesCache, theme, size);
}

const LevelAsset* LevelAssets::DrawFrom(const Shelves& cache, LevelTheme theme, DecorationSize size) const {
    // Stands in for a shelf that does not exist, so that such a draw still passes the Init check
    // and ends in null.
    static const std::vector<LevelAsset> kNone;
    const auto shelf = cache.find({theme, size});
    return GetRandomAsset(shelf == cache.end() ? kNone : shelf->second);
}

// The result points into the list passed in, which must outlive it.
const LevelAsset* LevelAssets::GetRandomAsset(const std::vector<LevelAsset>& list) const {
    if (!isInited) {
        Log::Info("Level Assets not Inited..");
        return nullptr;
    }
    return list.empty() ? nullptr : &Random::Pick(list);
}

} // namespace Trevalon
