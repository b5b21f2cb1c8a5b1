#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "game/core/Prelude.h"

namespace Trevalon {

/// The button of every screen: it announces its click, for the sound tables, and answers it with a little punch.
class UI_Button : public Button {
public:
    std::string eventName = "CLICK";
    bool animateClick = true;
    Vec3 originalScale{1};

    void OnPointerClick(const PointerEvent& event) override;
    void AnimateClick();

protected:
    /// The scale is taken as it was made: a button first shown in the middle of a punch would keep that size.
    void OnCreate() override;
};

} // namespace Trevalon
