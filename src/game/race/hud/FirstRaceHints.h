#pragma once

#include "game/shell/ui/View.h"

namespace Trevalon {

/// Reminds a player of the controls in their first race, each as it comes to matter. Each hint is a toast that stays
/// its whole time, also once the player has done what it asks.
class FirstRaceHints : public View {
private:
    void OnViewShow() override;
    void EnableTutorialHints();
};

} // namespace Trevalon
