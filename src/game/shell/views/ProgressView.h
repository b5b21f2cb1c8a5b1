#pragma once

#include "game/shell/views/CelebrationView.h"

namespace Trevalon {

/// Celebrates a new "level" or "league", as its show data says. Every show also pays the reward for it.
class ProgressView : public CelebrationView {
public:
    Ref<SceneObject> cupIcon;
    Ref<SceneObject> leagueIcon;

    static std::string GetTitle(const std::string& id);
    static std::string GetInfo(const std::string& id);

private:
    void OnShow(const Value& data) override;
    void FillReward(const std::string& id);
};

} // namespace Trevalon
