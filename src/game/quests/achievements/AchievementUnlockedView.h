#pragma once

#include "game/shell/views/CelebrationView.h"

namespace Trevalon {

class AchievementLevel;

/// Celebrates the achievement level that is its show data, and claims it.
class AchievementUnlockedView : public CelebrationView {
private:
    void OnShow(const Value& data) override;
    void FillReward(AchievementLevel& level);
};

} // namespace Trevalon
