#pragma once

#include "engine/scene/Component.h"
#include "game/core/Prelude.h"

namespace Trevalon {

/// Lets the back key end a scene that has no screens.
class QuitOnEscapeOrBack : public Component {
private:
    void OnUpdate() override;
};

} // namespace Trevalon
