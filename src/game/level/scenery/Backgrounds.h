#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/core/LevelTheme.h"
#include "game/core/Prelude.h"

namespace Trevalon {

struct BackgroundLayer {
    /// One is drawn at random.
    std::vector<std::string> spritePaths;
    bool isWrapping = false;
    /// At 0 the layer stands in the level; at 300 it moves with the camera.
    int depth = 0;
    Vec3 offset{0};
    float scale = 1;
    /// For authoring tools.
    bool isCollapsed = true;
    bool isHidden = false;
    bool isFlipped = false;
    bool disableVerticalParallax = false;
};

struct Background {
    LevelTheme theme = LevelTheme::JUNGLE;
    std::string name;
    std::vector<BackgroundLayer> layers;
};

/// The worlds' backgrounds, data/Data/Backgrounds.lua.
class Backgrounds {
public:
    std::vector<Background> backgroundList;

    Ref<SceneObject> CreateBackground(int idx) const;
};

} // namespace Trevalon
