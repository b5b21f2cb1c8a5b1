#pragma once

#include "engine/scene/Component.h"
#include "game/core/Prelude.h"
#include "game/level/ProgressCheckpoint.h"

namespace Trevalon {

/// Switches its object off, on its first frame, unless every human in the race has reached the checkpoint.
class HideOnLevel : public Component {
public:
    ProgressCheckpoint progressCheckpoint = ProgressCheckpoint::PROGRESS_START;

private:
    void OnStart() override;
};

} // namespace Trevalon
