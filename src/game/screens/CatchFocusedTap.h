#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"
#include "game/core/Prelude.h"

namespace Trevalon {

/// Goes on a control that a tutorial may point at: it ends the FocusControl's focus when that control is tapped.
class CatchFocusedTap : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(const PointerEvent& event) override;
};

} // namespace Trevalon
