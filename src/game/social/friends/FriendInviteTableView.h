#pragma once

#include "game/shell/ui/TableView.h"

namespace Trevalon {

/// The friends who are online, to be invited from a friend race's lobby. Whoever has been invited cannot be invited
/// again for a while, unless they refuse or leave the room.
class FriendInviteTableView : public TableView {
public:
    static bool IsInvited(const std::string& username);
    static void AddInvite(const std::string& username);
    static void EnableInviteForUsername(const std::string& username);

    void OnViewShow() override;
    void OnViewHide() override;

private:
    std::string StatusText_NoResults() const override;
    void OnLoadItems(const Value& data) override;
    void OnUpdateItemsGUI() override;

    static inline std::vector<std::string> invitedFriends;
};

} // namespace Trevalon
