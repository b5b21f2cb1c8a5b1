#pragma once

#include "engine/scene/SceneObject.h"
#include "game/core/Prelude.h"

namespace Trevalon {

/// Snow that falls in front of the race camera, in about half of the races that ask for it.
class Snowfall {
public:
    static void Create();
    static void Destroy();

private:
    static inline Ref<SceneObject> snow;
};

/// The weather of the race's world.
class Weather {
public:
    static void Create();
    static void Destroy();
};

} // namespace Trevalon
