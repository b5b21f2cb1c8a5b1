#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/Prelude.h"

namespace Trevalon {

/// When the button on its object is switched on or off, gives the group there the alpha of the button's new colour.
class TransferAlphaToGroup : public Component {
private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<CanvasGroup> canvasGroup;
    Ref<Button> button;
    bool lastButtonState = true;
};

} // namespace Trevalon
