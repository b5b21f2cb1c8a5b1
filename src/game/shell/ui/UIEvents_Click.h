#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"
#include "game/core/Prelude.h"

#include <string>

namespace Trevalon {

/// Announces a press on its object at once, without waiting for the release, unless a button there is switched off.
class UIEvents_Click : public Component, public IPointerPressHandler {
public:
    std::string eventName = "CLICK";

    void OnPointerDown(const PointerEvent& event) override;
};

} // namespace Trevalon
