#pragma once

#include "game/shell/ui/View.h"

namespace Trevalon {

/// Reminds a player of the controls in their first race, each as it comes to matter.
class FirstRaceHints : public View {
private:
    void OnViewShow() override;
    void EnableTutorialHints();
};

} // namespace Trevalon
