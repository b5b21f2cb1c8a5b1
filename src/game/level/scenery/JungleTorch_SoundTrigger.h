#pragma once

#include "engine/scene/Component.h"
#include "game/core/Prelude.h"

namespace Trevalon {

/// Asks for a torch's crackle on its first frame.
class JungleTorch_SoundTrigger : public Component {
private:
    void OnStart() override;
};

} // namespace Trevalon
