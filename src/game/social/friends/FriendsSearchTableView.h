#pragma once

#include <nlohmann/json_fwd.hpp>

#include "game/shell/ui/TableView.h"

namespace Trevalon {

/// A player whom a search has found.
struct FriendSearchResult {
    std::string username;
    int level = 0;
    /// The id of their hero.
    std::string inventory;
    std::string userId;
    /// A bot.
    bool isFake = false;
    bool canAddAsFriend = false;

    static FriendSearchResult FromData(const nlohmann::ordered_json& data);
};

/// The results of the latest search, those who can be added first. Reload it with a name to search for, or with
/// nothing for the player's Facebook friends.
class FriendsSearchTableView : public TableView {
public:
    /// A JSON array.
    static std::string GetFBFriendsIDs();

    void OnViewHide() override;

private:
    bool LoadOnShow() const override { return false; }
    std::string StatusText_Loading() const override;
    std::string StatusText_NoResults() const override;
    void OnLoadItems(const Value& data) override;
    void OnUpdateItemsGUI() override;
    void OnReply(const std::string& text);

    std::vector<FriendSearchResult> searchResults;
    /// Tells the reply that is awaited from late ones.
    int m_searchCount = 0;
};

} // namespace Trevalon
