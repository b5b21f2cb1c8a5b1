#pragma once

#include "engine/scene/Component.h"
#include "game/core/Prelude.h"

namespace Trevalon {

/// Rebuilds its object's terrain on its first frame.
class TerrainRedraw : public Component {
private:
    void OnStart() override;
};

} // namespace Trevalon
