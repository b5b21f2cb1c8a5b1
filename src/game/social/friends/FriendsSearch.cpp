/*
 * Turns a typed name, or a tap on the Facebook button, into a reload of FriendsSearchTableView,
 * which does the searching itself. A reload with text searches by name, and one without looks up
 * the Facebook friends.
 */
#include "game/social/friends/FriendsSearch.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiInput.h"
#include "game/ads_analytics/Analytics.h"
#include "game/backend/User.h"
#include "game/backend/services/FB_SocialService.h"
#include "game/social/friends/FriendsSearchTableView.h"

namespace Trevalon {

REFLECT(FriendsSearch, ModalView)
    .Field("usernameInput", &FriendsSearch::usernameInput)
    .Method("OnButton_SearchFriends", &FriendsSearch::OnButton_SearchFriends)
    .Method("OnButton_Facebook", &FriendsSearch::OnButton_Facebook);

void FriendsSearch::OnShow(const Value&) {
    usernameInput->SetText("");
    usernameInput->Focus();
    // Editing also ends when the selection moves to another control, and that must not start a
    // search.
    usernameInput->onEndEdit.Set(Bind([this] {
        if (!UiInput::IsChangingSelection()) OnButton_SearchFriends();
    }));
    SetChildActive("Button_Facebook", User::Current->fbIsLinked);
}

void FriendsSearch::OnButton_SearchFriends() {
    Analytics::SendActionEvent(AnalyticsGlobals::FriendSearch);
    if (!usernameInput->Text().empty()) TableView::NeedsUpdate<FriendsSearchTableView>(usernameInput->Text());
}

void FriendsSearch::OnButton_Facebook() {
    if (!User::Current->fbIsLinked) return;
    Analytics::SendActionEvent(AnalyticsGlobals::FacebookFriendSearch);
    // The reload waits for the callback, because the table reads FacebookFriends as soon as it
    // loads.
    FB_SocialService::GraphListFriendsInstalledApp([] { TableView::NeedsUpdate<FriendsSearchTableView>(); });
}

} // namespace Trevalon
