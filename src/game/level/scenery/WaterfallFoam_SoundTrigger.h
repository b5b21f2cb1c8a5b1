#pragma once

#include "engine/scene/Component.h"
#include "game/core/Prelude.h"

namespace Trevalon {

/// Asks for a waterfall's rush on its first frame.
class WaterfallFoam_SoundTrigger : public Component {
private:
    void OnStart() override;
};

} // namespace Trevalon
