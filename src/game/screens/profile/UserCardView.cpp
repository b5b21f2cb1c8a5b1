/*
 * Shows a profile card for a bot that is passed in directly, or for a username whose account data
 * is fetched from the backend. Both routes fill the current user fields and end in ShowProfile,
 * which swaps the loading text for the panel; the buttons then act on those fields. A counter
 * raised on each show lets replies to an earlier show be dropped. A challenge moves on to the
 * lobby and, for a real user, leaves a subscription behind that sends the invitation once the
 * lobby appears.
 */
#include "game/screens/profile/UserCardView.h"

#include <nlohmann/json.hpp>

#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ads_analytics/Analytics.h"
#include "game/ads_analytics/AnalyticsGlobals.h"
#include "game/backend/RestAPI.h"
#include "game/backend/User.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterPet.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/events/UIEvent.h"
#include "game/core/localization/L.h"
#include "game/economy/GameBalance.h"
#include "game/race/network/NetworkManager.h"
#include "game/screens/ShopText.h"
#include "game/screens/profile/RankProgresBar.h"
#include "game/shell/DeviceInfo.h"
#include "game/shell/ui/UISprites.h"
#include "game/shell/ui/UI_Button.h"
#include "game/shell/ui/ViewManager.h"
#include "game/social/chat/ChatSystem.h"
#include "game/social/friends/UserFriends.h"

namespace Trevalon {
namespace {

constexpr Color kErrorColor{1, 0, 0, 1};

// The place counts from zero: 0 gives "st" for the caption "1st", and 3 falls past the table and
// gives "th" for "4th".
const char* PlaceID(size_t place) {
    constexpr const char* suffixes[] = {"st", "nd", "rd"};
    return place < std::size(suffixes) ? suffixes[place] : "th";
}

} // namespace

REFLECT(UserCardView, ModalView)
    .Field("userCardPanel", &UserCardView::userCardPanel)
    .Field("Icon_Character", &UserCardView::Icon_Character)
    .Field("Icon_Pet", &UserCardView::Icon_Pet)
    .Field("Icon_League", &UserCardView::Icon_League)
    .Method("OnButton_Message", &UserCardView::OnButton_Message)
    .Method("OnButton_AddFriend", &UserCardView::OnButton_AddFriend)
    .Method("OnButton_Challenge", &UserCardView::OnButton_Challenge);

void UserCardView::InitGUI() {
    userCardPanel->SetActive(false);
    SetChildActive("Text_Loading", true);
    SetTerm("Text_Loading", "loading");
    GetLabel("Text_Loading")->color = Color::White();
    SetLabel("Text_Username", "");
}

void UserCardView::OnShow(const Value& data) {
    // Raised before a request goes out, so that callbacks from an earlier show no longer match.
    ++m_showCount;
    // The flag and the button can still hold the state of the previous card, since adding a friend
    // and challenging both disable the button.
    isFake = false;
    GetButton("Button_AddFriend")->interactable = true;
    if (const Ref<Character> bot = data.AsObject<Character>()) UpdateUserCardGUI(*bot);
    if (data.IsText()) LookUp(data.Text());
}

void UserCardView::LookUp(const std::string& username) {
    currentUsername = username;
    // The callbacks keep the count as it was at the request. If that was 1 and the card is shown
    // again, m_showCount is 2, and the late reply is ignored instead of being drawn over the
    // second user.
    const int show = m_showCount;
    const auto onReply = [this, show](const std::string& reply) {
        if (show == m_showCount) UpdateUserCardGUI(reply);
    };
    const auto onError = [this, show](ErrorCode error) {
        if (show == m_showCount) ShowError(error);
    };
    RestAPI::GetUserAccountData(username, Bind(onReply), Bind(onError));
}

void UserCardView::ShowError(ErrorCode error) {
    GetLabel("Text_Loading")->color = kErrorColor;
    SetLabel("Text_Loading", ExtensionMethods::Message(error));
}

void UserCardView::UpdateUserCardGUI(const Character& bot) {
    isFake = true;
    // The username doubles as the id, so a friend request to a bot carries its name.
    currentUserId = currentUsername = bot.Username;
    currentInventory = bot.InventoryID();
    SetChildActive("Button_AddFriend", true);
    SetChildActive("Button_Message", false);
    ShowProfile(bot.level, bot.league, bot.Pet->petID, bot.GameAnalytics);
}

void UserCardView::UpdateUserCardGUI(const std::string& userData) {
    const User::Ptr user = User::Create(userData);
    if (!user) return;
    // Read from the raw reply. For a missing key the subscript yields null, which does not equal
    // true, so an account without the key counts as real.
    isFake = nlohmann::ordered_json::parse(userData)["fake"] == true;
    currentUserId = user->id;
    currentInventory = user->inventory;
    currentUsername = user->username;

    // The player's own card offers neither button, and a friend's card offers only the message.
    const bool isSelf = user->id == User::Current->id;
    SetChildActive("Button_AddFriend", !isSelf && !UserFriends::IsFriend(user->id));
    SetChildActive("Button_Message", !isSelf);
    ShowProfile(user->level, user->league_id, user->pet_id, *user->analytics);
}

// Reads currentUsername and currentInventory instead of taking them as parameters, so callers must
// set both fields first. The panel is revealed only after the labels and sprites have their
// values.
void UserCardView::ShowProfile(int level, int league, const std::string& pet, const UserGameEventAnalytics& analytics) {
    SetLabel("Text_Username", currentUsername);
    SetLabel("Text_Level", std::to_string(level));
    UpdateRankPanel(analytics);
    SetLabel("Text_League", GameBalance::GetLeagueNameById(league, true));
    Icon_League->sprite = UISprites::Get("League", "icon_" + GameBalance::GetLeagueMasterNameById(league));
    Icon_Pet->sprite = UISprites::Get("Character", "icon_pet_" + pet);
    SetTerm("Text_Pet", "pet_" + pet + "_title");
    Icon_Character->sprite = UISprites::Get("Character", "icon_character_" + currentInventory);
    userCardPanel->SetActive(true);
    SetChildActive("Text_Loading", false);
}

void UserCardView::UpdateRankPanel(const UserGameEventAnalytics& analytics) {
    SetLabel("Text_KDRatio_Value", ShopText::TwoDecimals(analytics.KillDeathRatio()));
    SetLabel("Text_RankPanelTitle", fmt::format("{}: {}", L::T("total_games", "Total Games"), analytics.games_played));
    const auto shares = analytics.FinishPlaceDistribution();
    const auto bars = GetComponentsInChildren<RankProgresBar>(Search::IncludeInactive);
    // A bar's index is its place: index 0 gets the caption "1st" and the first share. The lookup
    // with at is checked, so there must not be more bars than shares.
    for (size_t place = 0; place < bars.size(); ++place) {
        bars[place]->SetCaption(fmt::format("{}{}", place + 1, PlaceID(place)));
        bars[place]->SetValue(shares.at(place));
    }
}

void UserCardView::OnButton_Message() {
    // First, since the chat opens only with a contact.
    ChatSystem::AddContact(ChatContact::Active(currentUserId, currentUsername, currentInventory));
    ViewManager::Show("Chat", currentUserId);
    Dismiss();
}

void UserCardView::OnButton_AddFriend() {
    // Disabled at once, so that a second tap cannot send another request while this one is
    // pending.
    GetButton("Button_AddFriend")->interactable = false;
    const auto onSent = Bind([this, show = m_showCount] {
        // By the time the request succeeds the card may present somebody else, whose button must
        // stay.
        if (show == m_showCount) SetChildActive("Button_AddFriend", false);
    });
    const auto onFailed = Bind([this] { GetButton("Button_AddFriend")->interactable = true; });
    if (isFake) return UserFriends::FakeRequestFriendShip(currentUserId, onSent);
    UserFriends::RequestFriendship(currentUserId, onSent, onFailed);
}

void UserCardView::OnButton_Challenge() {
    GetButton("Button_AddFriend")->interactable = false;
    // Drops the handler of an earlier challenge, which would otherwise send a second invitation.
    // It has to come before InviteOnceInLobby, or it would remove the new subscription as well.
    UnsubscribeAll();
    if (!isFake) InviteOnceInLobby();
    if (ViewManager::IsViewVisible("Friends")) ViewManager::Hide("Friends");
    ViewManager::TransitionTo("Lobby", NetworkManager::GenerateRoomName(), DeviceInfo::IsLowProfile());
}

void UserCardView::InviteOnceInLobby() {
    // Subscribed before the transition starts, so that the lobby's event is not missed. The room
    // password is read when the lobby shows, not when the button is tapped.
    On<UIEvent>(UIEvent::VIEW_SHOWING, [this](const UIEvent& e) {
        if (e.viewName != "Lobby") return;
        Analytics::SendActionEvent(AnalyticsGlobals::InviteFriendFromCard);
        RestAPI::GameInviteFriend(NetworkManager::FriendRacePassword, currentUserId);
        // Ends the subscription, so that later visits to the lobby invite nobody.
        UnsubscribeAll();
        Dismiss();
    });
}

} // namespace Trevalon
