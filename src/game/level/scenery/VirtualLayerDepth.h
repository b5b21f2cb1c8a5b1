#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/core/Prelude.h"

namespace Trevalon {

/// Draws everything on and below its object further back, from its first frame on.
class VirtualLayerDepth : public Component {
public:
    int VirtualLayer = 0;
    /// A sorting layer for its sprites; empty keeps theirs.
    std::string MoveToLayer;

private:
    void OnStart() override;
};

} // namespace Trevalon
