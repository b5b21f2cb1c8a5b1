#pragma once

#include <string>

#include "game/shell/ui/View.h"

namespace Trevalon {

/// Reminds a player of the controls in their first race, each as it comes to matter.
class FirstRaceHints : public View {
private:
    void OnViewShow() override;
    void EnableTutorialHints();
    /// A hint that asks for something goes as soon as the player has done it.
    void ShowUntil(const std::string& hint, const char* done);
};

} // namespace Trevalon
