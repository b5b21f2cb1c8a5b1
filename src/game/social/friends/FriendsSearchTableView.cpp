/*
 * Searches for players by name or by Facebook friends, and lists those found. OnLoadItems empties
 * the table and sends the request, OnReply turns the answer into searchResults, and the update it
 * then asks for draws a row for each. A counter ties every reply to its search, so that an answer
 * overtaken by a newer search, or by the closing of the view, is dropped.
 */
#include "game/social/friends/FriendsSearchTableView.h"

#include "engine/app/Log.h"
#include "engine/reflect/Reflect.h"
#include "game/backend/RestAPI.h"
#include "game/backend/User.h"
#include "game/backend/services/FB_SocialService.h"
#include "game/core/localization/L.h"
#include "game/social/ReplyFields.h"
#include "game/social/friends/FriendSearchItemView.h"
#include "game/social/friends/UserFriends.h"

namespace Trevalon {

REFLECT(FriendsSearchTableView, TableView);

FriendSearchResult FriendSearchResult::FromData(const nlohmann::ordered_json& data) {
    FriendSearchResult result{.username = JsonText::Member(data, "username"),
                              .level = ReplyFields::Integer(data, "level", 0),
                              .inventory = JsonText::Member(data, "inventory"),
                              .userId = JsonText::Member(data, "_id"),
                              .isFake = ReplyFields::IsTrue(data, "fake")};
    // Filled in afterwards, as it depends on the id and name just read. Neither a present friend
    // nor the player can be added.
    result.canAddAsFriend = !UserFriends::IsFriend(result.userId) && result.username != User::Current->username;
    return result;
}

std::string FriendsSearchTableView::GetFBFriendsIDs() { return JsonText::Write(FB_SocialService::FacebookFriends); }

std::string FriendsSearchTableView::StatusText_Loading() const { return L::T("searching", "SEARCHING"); }

std::string FriendsSearchTableView::StatusText_NoResults() const { return L::T("no_results", "NO RESULTS"); }

void FriendsSearchTableView::OnViewHide() {
    // Makes the number held by a pending reply out of date, so that it no longer fills a hidden
    // table.
    ++m_searchCount;
    TableView::OnViewHide();
}

void FriendsSearchTableView::OnLoadItems(const Value& data) {
    searchResults.clear();
    DestroyItems();
    // The number is raised and captured in one step. If search 1 is still pending when search 2
    // starts, the reply to 1 finds the counter at 2 and is ignored.
    const auto onReply = Bind([this, search = ++m_searchCount](const std::string& text) {
        if (search == m_searchCount) OnReply(text);
    });
    if (data.IsText()) return RestAPI::SearchUsers("username", data.Text(), onReply);
    RestAPI::SearchUsers("fbfriends", GetFBFriendsIDs(), onReply);
}

void FriendsSearchTableView::OnReply(const std::string& text) {
    const JsonText::Json reply = JsonText::Read(text);
    if (reply.is_discarded()) return;
    // A reply that is not an array counts as an empty one, so the table still updates.
    for (const JsonText::Json& element : reply.is_array() ? reply : JsonText::Json::array()) {
        const FriendSearchResult result = FriendSearchResult::FromData(element);
        if (!result.userId.empty() && result.username != User::Current->username) searchResults.push_back(result);
    }
    // Keeps the reply's order within both groups: with A and D already friends, A, B, C, D becomes
    // B, C, A, D.
    std::ranges::stable_partition(searchResults, &FriendSearchResult::canAddAsFriend);
    Updated<FriendsSearchTableView>();
}

void FriendsSearchTableView::OnUpdateItemsGUI() {
    for (const FriendSearchResult& result : searchResults) {
        const Ref<SceneObject> row = NewItem();
        if (!row) {
            Log::Info("League Item is null..");
            continue;
        }
        AddItem(row);
        row->GetComponent<FriendSearchItemView>()->SetData(result);
    }
}

} // namespace Trevalon
