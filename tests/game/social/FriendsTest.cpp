/*
 * Drives the friends, request and user card screens against a test backend and checks what ends up
 * on screen or on the server. Tests either put data straight into the client's lists or let
 * another account act on the server. A table must then be told to update, or the backend be
 * settled, before results are read. A canned server gives the reply where that has to be
 * malformed.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/app/Time.h"
#include "game/backend/User.h"
#include "game/backend/RestAPI.h"
#include "game/core/events/ClientEvent.h"
#include "game/social/NotificationPopup.h"
#include "game/social/chat/ChatView.h"
#include "game/social/Notifications.h"
#include "game/social/friends/FriendsSearchTableView.h"
#include "game/social/friends/FriendsTableView.h"
#include "game/social/friends/GameInviteTableView.h"
#include "game/social/friends/UserRequests.h"
#include "support/game/CannedServer.h"
#include "support/game/Screens.h"
#include "support/game/TestBackend.h"
#include "support/game/TestRace.h"
#include "support/server/TestServer.h"

using namespace Trevalon;
using Json = nlohmann::ordered_json;
using Names = std::vector<std::string>;

namespace {

struct Friends : testing::Test {
    Friends() {
        backend.LogIn();
        support::StartScreens();
    }

    // Screens settle before the backend, since showing a screen may send requests that then need
    // an answer.
    void Open(const char* screen) {
        ViewManager::Show(screen);
        support::SettleScreens();
        backend.Settle();
    }

    // State goes in as text, status as a number. As the tests use them, state 0 is someone asking
    // us, 1 someone we asked and 2 a friend; status 0 is offline, 1 online and 2 racing.
    static void List(const char* name, int state, int status) {
        UserFriends::Friends.push_back(UserFriend::FromData(
            {{"userId", name}, {"username", name}, {"state", std::to_string(state)}, {"status", status}, {"online", status != 0}}));
    }

    static Json Request(const char* type, const char* from, const char* room = "") {
        return {{"reqType", type}, {"fromUserId", from}, {"fromUsername", from}, {"racePassword", room}};
    }
    static void Receive(std::vector<Json> requests) { UserRequests::ParseRequestsFromData({{"requests", requests}}); }

    // Names come in child order, so comparing them also checks how the table sorted its rows.
    static Names Rows(const char* screen, const char* list) {
        Names names;
        for (const auto row : support::ScreenPart(screen, list)->FindDescendant("Rows")->Children())
            names.push_back(row->FindDescendant("Text_Name")->GetComponent<Label>()->Text());
        return names;
    }

    support::TestBackend backend;
};

} // namespace

// The list is filled out of order after the screen has opened, then redrawn. Someone we have only
// asked, state 1, gets no row.
TEST_F(Friends, RequestsComeFirstThenFriendsByPresence) {
    Open("Friends");
    List("offline", 2, 0);
    List("racing", 2, 2);
    List("asked", 1, 1);
    List("online", 2, 1);
    List("asking", 0, 0);
    TableView::Updated<FriendsTableView>();
    EXPECT_EQ(Rows("Friends", "FriendList"), (Names{"asking", "online", "racing", "offline"}));
}

// friends holds an object where an array belongs. The callback must run even so, or a caller
// waiting for the update would never go on.
TEST_F(Friends, AFriendListThatIsNotAListAddsNobody) {
    support::CannedServer canned;
    RestAPI::URL = canned.Url();
    canned.AnswerWith(canned.Response(R"({"friends": {"ann": {"userId": "ann", "state": "2"}}})"));
    bool listed = false;
    UserFriends::UpdateFriends([&] { listed = true; });
    backend.Settle();
    EXPECT_TRUE(listed);
    EXPECT_TRUE(UserFriends::Friends.empty());
}

// The dialog opens while ann holds the row, and bob takes the row before the confirmation is
// tapped. The dialog must therefore remember the person and not the row, or bob's request would be
// deleted.
TEST_F(Friends, TheConfirmationDeletesWhoWasTappedAlthoughTheRowHasChanged) {
    const support::TestAccount ann(backend.Port()), bob(backend.Port());
    ann.Ask("POST /friends", {{"friendUserId", User::Current->id}});
    Open("Friends");
    support::Click("Friends", "Button_Delete");
    support::SettleScreens();

    bob.Ask("POST /friends", {{"friendUserId", User::Current->id}});
    UserFriends::UpdateFriends();
    backend.Settle();
    UserFriends::DeleteFromList(ann.id);
    TableView::Updated<FriendsTableView>();
    support::Click("GenericDialog", "Button_Action");
    backend.Settle();

    EXPECT_TRUE(ann.Ask("GET /friends")["friends"].empty());
    EXPECT_EQ(bob.Ask("GET /friends")["friends"].size(), 1);
}

// Only bob's entry can be shown: the first inviter is not among the friends, gift is not a known
// type and the third entry has no sender. Two polls must get past them and empty the queue.
TEST_F(Friends, NoRequestIsLostBehindAnOfflineInviterOrAnUnknownType) {
    Receive({Request("gameinvite", "stranger", "room"), Request("gift", "ann"), {{"reqType", "friend"}}, Request("friend", "bob")});
    for (int tick = 0; tick < 2; ++tick) UserRequests::PollForRequests();
    support::SettleScreens();
    EXPECT_EQ(support::ShownText("Request", "Text_Username"), "bob");
    EXPECT_TRUE(UserRequests::requestList.empty());
}

TEST_F(Friends, ARefusalClosesItselfButNotTheNextRequest) {
    UserRequests::ShowRequest(UserRequest::FromData(Request("gamedecline", "ann")));
    support::RunSeconds(4.6f);
    EXPECT_FALSE(ViewManager::IsViewVisible("Request"));

    // This refusal is replaced after 1 s. The last check comes 6 s after it opened, later than the
    // 4.6 s within which a refusal closes, so a timer left over from it would have hidden bob's
    // request.
    UserRequests::ShowRequest(UserRequest::FromData(Request("gamedecline", "ann")));
    support::RunSeconds(1);
    UserRequests::ShowRequest(UserRequest::FromData(Request("friend", "bob")));
    support::RunSeconds(5);
    EXPECT_TRUE(ViewManager::IsViewVisible("Request"));
}

// One sender has one invitation at a time, so second takes the place of first. After 12 minutes
// the Join button is gone, and by 16 the invitation itself is.
TEST_F(Friends, AnInvitationReplacesTheSendersLastThenExpiresThenGoes) {
    Open("Friends");
    List("ann", 2, 1);
    Receive({Request("gameinvite", "ann", "first"), Request("gameinvite", "ann", "second")});
    ASSERT_EQ(Rows("Friends", "InviteList"), Names{"ann"});
    EXPECT_EQ(UserRequests::requestList.front()->racePassword, "second");

    Time::Skip(12 * 60);
    TableView::NeedsUpdate<GameInviteTableView>();
    EXPECT_FALSE(support::ScreenPart("Friends", "Button_Join")->IsActiveSelf());
    Time::Skip(4 * 60);
    TableView::NeedsUpdate<GameInviteTableView>();
    EXPECT_TRUE(UserRequests::requestList.empty());
}

// Nothing settles between the searches, so ann's answer may still be under way when bob is
// searched for. It must neither add to bob's row nor replace it.
TEST_F(Friends, OnlyTheLatestSearchCounts) {
    const support::TestAccount ann(backend.Port()), bob(backend.Port());
    Open("FriendsSearch");
    TableView::NeedsUpdate<FriendsSearchTableView>(ann.name);
    TableView::NeedsUpdate<FriendsSearchTableView>(bob.name);
    backend.Settle();
    EXPECT_EQ(Rows("FriendsSearch", "Results"), Names{bob.name});
}

TEST_F(Friends, AProgressToastIsShownOnceForItsEvent) {
    Template::Load("Prefabs/Misc/Notifications").Instantiate();
    NotificationPopup::Init();
    constexpr auto kLevel = NotificationPopupType::LEVEL;
    // Clearing first makes the returned count the toasts of this call alone.
    const auto toastsAtLevel = [](int level) {
        User::Current->level = level;
        Notifications::ClearAll();
        if (NotificationPopup::HasNewEvent(kLevel, false)) NotificationPopup::SendNotification(kLevel, false);
        return Notifications::Get()->grid->ChildCount();
    };
    NotificationPopup::Reset(kLevel);
    EXPECT_EQ(toastsAtLevel(2), 1);
    EXPECT_EQ(toastsAtLevel(2), 0);
    // Reset takes the present level as already seen, so 2 brings no toast and 3 is the next news.
    NotificationPopup::Reset(kLevel);
    EXPECT_EQ(toastsAtLevel(2), 0);
    EXPECT_EQ(toastsAtLevel(3), 1);

    // A successful link has the same effect: the jump from 3 to 9 passes without a toast.
    ClientEvent::Emit(ClientEvent::SOCIAL_USER_LINKED, {}, {.errorCode = ErrorCode::SUCCESS});
    EXPECT_EQ(toastsAtLevel(9), 0);
}

// A bot's card asks nothing of the server; the next card, a player's, must.
TEST_F(Friends, APlayersCardAfterABotsSendsARealRequestAndOpensTheChatOnThatPlayer) {
    const support::TestAccount rival(backend.Port());
    // The whole reply is kept as text, so a request that reaches the rival makes it differ from
    // before.
    const auto requestsOfRival = [&] { return rival.Ask("GET /status").dump(); };
    const std::string before = requestsOfRival();
    // A chat screen loaded before takes its partner at once.
    Open("Chat");
    ViewManager::HideAllModal();
    support::TestRace race({.bots = 1, .flat = true});
    ViewManager::Show("UserCard", race.racers.at(0));
    support::SettleScreens();
    support::Click("UserCard", "Button_AddFriend");
    backend.Settle();
    ViewManager::HideAllModal();
    support::SettleScreens();

    // The same view now shows a real player, so state left from the bot could hold back the
    // request or open the chat on the wrong partner.
    ViewManager::Show("UserCard", rival.name);
    support::SettleScreens();
    backend.Settle();
    support::Click("UserCard", "Button_AddFriend");
    backend.Settle();
    EXPECT_NE(requestsOfRival(), before);

    support::Click("UserCard", "Button_Message");
    support::SettleScreens();
    backend.Settle();
    EXPECT_EQ(ViewManager::GetView<ChatView>()->PartnerID(), rival.id);
}
