#pragma once

#include "game/shell/views/CelebrationView.h"

namespace Trevalon {

/// Celebrates the world that the player's level has unlocked, and makes the next race a lone one there.
class ProgressSettingView : public CelebrationView {
private:
    void OnShow(const Value& data) override;
};

} // namespace Trevalon
