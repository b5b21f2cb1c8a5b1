#pragma once

#include "game/shell/ui/ModalView.h"

namespace Trevalon {

/// The player's own race statistics.
class UserStatsView : public ModalView {
private:
    void OnShow(const Value&) override { Update_StatsGUI(); }
    void Update_StatsGUI();
};

} // namespace Trevalon
