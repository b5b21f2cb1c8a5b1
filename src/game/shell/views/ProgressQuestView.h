#pragma once

#include "game/shell/views/CelebrationView.h"

namespace Trevalon {

class DailyQuest;

/// Celebrates the daily quest that is its show data, and shows the quest's first reward without paying it.
class ProgressQuestView : public CelebrationView {
private:
    void OnShow(const Value& data) override;
    void FillReward(const DailyQuest& quest);
};

} // namespace Trevalon
