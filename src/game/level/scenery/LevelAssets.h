#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/core/LevelTheme.h"

namespace Trevalon {

enum class DecorationType { DECORATIONS, OBSTACLES };
enum class DecorationSize { XSMALL, SMALL, MEDIUM, LARGE, COUNT };

/// A template that can fill a slot.
struct LevelAsset {
    LevelTheme theme = LevelTheme::JUNGLE;
    DecorationSize size = DecorationSize::XSMALL;
    std::string path;
    /// For authoring tools.
    bool isCollapsed = true;

    std::string GetName() const;
};

/// The catalogue of decorations and obstacles, data/Data/LevelAssets.lua. Clients draw from it independently, so its
/// templates may hold looks only.
class LevelAssets {
public:
    std::vector<LevelAsset> decorations;
    std::vector<LevelAsset> obstacles;

    void Init();
    /// Null when there is none to draw.
    const LevelAsset* GetRandomDecoration(LevelTheme theme, DecorationSize size) const;
    const LevelAsset* GetRandomObstacle(LevelTheme theme, DecorationSize size) const;
    const LevelAsset* GetRandomAsset(const std::vector<LevelAsset>& list) const;

private:
    using Shelves = std::map<std::pair<LevelTheme, DecorationSize>, std::vector<LevelAsset>>;

    const LevelAsset* DrawFrom(const Shelves& cache, LevelTheme theme, DecorationSize size) const;

    Shelves decorationsCache;
    Shelves obstaclesCache;
    bool isInited = false;
};

} // namespace Trevalon
