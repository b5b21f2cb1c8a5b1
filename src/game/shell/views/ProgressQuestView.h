#pragma once

#include "game/shell/views/CelebrationView.h"

namespace Trevalon {

/// Celebrates the daily quest that is its show data, and shows the quest's first reward without paying it.
class ProgressQuestView : public CelebrationView {
private:
    void OnShow(const Value& data) override;
    void Celebrate(std::string questTitle);
};

} // namespace Trevalon
