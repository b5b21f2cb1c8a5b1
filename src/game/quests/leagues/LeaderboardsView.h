#pragma once

#include "engine/scene/Template.h"
#include "game/core/ErrorCode.h"
#include "game/shell/ui/BaseView.h"

namespace Trevalon {

struct ClientEvent;
enum class LeaderboardsType;

/// The league screen: where the player stands on the ladder, beside the best of their league or their friends.
class LeaderboardsView : public BaseView {
public:
    /// One child for each master league, in order.
    Ref<SceneObject> m_leagueProgressionPanel;
    /// Holds the division's badge.
    Ref<SceneObject> m_leagueDivIconBg;
    /// For the rows, which find them in the Cache. Each is named by its master league's term and "Icon".
    std::vector<Template> leagueIcons;

    /// Tells of a failed request, unless the player has left the screen meanwhile, and then goes home.
    static void LeaveAfterError(ErrorCode code);

    void OnViewInit() override;
    void OnButton_Top10();
    void OnButton_Friends();
    void OnButton_Social();
    void OnButton_Close() override;

private:
    void InitGUI() override;
    void SubscribeEvents() override;
    void OnShow(const Value& data) override;

    void UpdateGUI();
    void ShowLadder(int master);
    void ShowDivision(int division);
    void ShowPlace();
    void SelectTab(LeaderboardsType board, std::string_view button, std::string_view otherButton);
    void OnSocialUserLinked(const ClientEvent& e);
};

} // namespace Trevalon
