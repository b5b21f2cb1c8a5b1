/*
 * Feeds chat, contact and news replies to the client as JSON and checks what it keeps, announces
 * and reloads. Chat tests run logged in, through a fixture. The tests of stored logs flush the
 * cache and read it back, which takes the place of a restart, and the rest check how text is
 * shortened and dates are shown.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/backend/User.h"
#include "game/core/Cache.h"
#include "game/social/Excerpt.h"
#include "game/social/chat/ChatEvent.h"
#include "game/social/chat/ChatSystem.h"
#include "game/social/news/NewsEvent.h"
#include "game/social/news/NewsMessageView.h"
#include "game/social/news/NewsSystem.h"
#include "game/backend/RestAPI.h"
#include "support/engine/EngineTest.h"
#include "support/game/CannedServer.h"
#include "support/game/EventLog.h"
#include "support/game/TestBackend.h"

using namespace Trevalon;
using Json = nlohmann::ordered_json;

namespace {

struct Chat : testing::Test {
    Chat() { backend.LogIn(); }

    // Reads User::Current, so it can be called only after the fixture has logged in.
    static Json Message(const char* id) {
        return {{"_id", id}, {"message", "hi"}, {"from", "ann"}, {"fromName", ""}, {"read", false}, {"to", User::Current->id}};
    }

    support::TestBackend backend;
};

} // namespace

// Reading stops at message 3, whose read flag is text, so 1 and 2 are kept and 4 is never reached.
// The repeated 1 and the whole second poll add no events, which leaves 2.
TEST_F(Chat, APollTakesEachMessageOnceAndEndsAtAMalformedOne) {
    support::EventLog<ChatEvent> heard(ChatEvent::MESSAGE_RECEIVED);
    Json malformed = Message("3");
    malformed["read"] = "no";
    for (int poll = 0; poll < 2; ++poll)
        ChatSystem::FromJsonCollection(Json::array({Message("1"), Message("1"), Message("2"), malformed, Message("4")}).dump());

    EXPECT_EQ(heard.events.size(), 2);
    EXPECT_EQ(ChatSystem::GetFirstUnreadNotification()->id, "2");
}

// The two local messages carry no id. If they were compared by id as server messages are, the
// second would be dropped as a repeat and the log would hold 3 instead of 4.
TEST_F(Chat, TheDeviceLogKeepsWhatWasReadAndEveryMessageWithoutAnId) {
    ChatSystem::FromJsonCollection(Json::array({Message("1"), Message("2")}).dump());
    ChatSystem::FirstUnreadMessageByUser("ann")->MarkRead(false);
    for (const char* text : {"один", "два"})
        ChatSystem::AddToLocalLogCache(std::make_shared<ChatMessageModel>("Me", User::Current->id, "ann", text), true);

    Cache::Flush();
    ChatSystem::LoadLogFromDevice();
    const auto log = ChatSystem::LoadFromLocalCache("ann");
    ASSERT_EQ(log->size(), 4);
    EXPECT_EQ(log->back()->message, "два");
    EXPECT_EQ(ChatSystem::FirstUnreadMessageByUser("ann")->id, "2");
}

// MarkRead queues the id for reporting. With the queue emptied, the server still sends 1 as
// unread, and the client's own record that it was read puts the id back.
TEST_F(Chat, AMessageReadHereThatThePollStillBringsIsReportedReadAgain) {
    ChatSystem::FromJsonCollection(Json::array({Message("1"), Message("2")}).dump());
    ChatSystem::FirstUnreadMessageByUser("ann")->MarkRead(false);
    ChatMessageModel::aggregatedIDs.clear(); // the report was lost

    ChatSystem::FromJsonCollection(Json::array({Message("1"), Message("2")}).dump());
    EXPECT_EQ(ChatMessageModel::aggregatedIDs, std::vector<std::string>{"1"}) << "the unread one waits to be read";
}

// bob's entry lacks fields, so the list does not count as loaded, and the next PullMessages
// fetches it again. ann came in both answers but is listed once.
TEST_F(Chat, AMalformedListOfContactsIsAskedForAgain) {
    support::CannedServer canned;
    RestAPI::URL = canned.Url();
    const std::string ann = R"({"userId": "ann", "username": "Ann", "state": "active", "avatar": "cleo"})";
    canned.AnswerWith(canned.Response("[" + ann + R"(, {"userId": "bob"}])"));
    ChatSystem::LoadContacts();
    backend.Settle();
    ASSERT_FALSE(ChatSystem::ContactsHasBeenLoaded);

    canned.AnswerWith(canned.Response("[" + ann + "]"));
    ChatSystem::PullMessages();
    backend.Settle();
    EXPECT_TRUE(ChatSystem::ContactsHasBeenLoaded);
    EXPECT_EQ(ChatSystem::Contacts.size(), 1);
}

// Each of these letters takes two bytes in UTF-8. The limit of 4 leaves four letters alone; five
// become three and the dots, which are not counted against the limit.
TEST(Excerpt, CountsCharactersNotBytes) {
    EXPECT_EQ(Excerpt("жжжж", 4), "жжжж");
    EXPECT_EQ(Excerpt("жжжжж", 4), "жжж...");
}

// Of twelve items the log drops 1 and 2, so 3 is at the front after reloading. The event count
// stays at 12 because reading the log announces nothing.
TEST(News, TheNewestTenOutliveTheProcessAndAreNotAnnouncedAgain) {
    Json reply;
    for (int i = 1; i <= 12; ++i)
        reply.push_back({{"newsID", std::to_string(i)}, {"body", "b"}, {"title", "t"}, {"author", "a"}, {"created", "c"}});
    support::EventLog<NewsEvent> heard(NewsEvent::MESSAGE_RECEIVED);
    NewsSystem::FromJsonCollection(reply.dump());
    EXPECT_EQ(NewsSystem::GetFirstUnreadNotification()->id, "12");

    Cache::Flush();
    NewsSystem::ClearFirstUnreadNotification();
    NewsSystem::ReadLocalNewsLog();
    ASSERT_EQ(NewsSystem::LoadFromLocalCache()->size(), 10);
    EXPECT_EQ(NewsSystem::LoadFromLocalCache()->front()->id, "3");
    EXPECT_EQ(heard.events.size(), 12);
    EXPECT_FALSE(NewsSystem::HasUnreadMessages());
}

TEST(News, DatesAreShownAsTheyAreHere) {
    // POSIX zone signs are reversed: EET-2 is two hours ahead of UTC. So 22:30Z on 31 December is
    // already 1 January here, and 01:00+05:00 is 22:00 on the day before. A time without a zone is
    // taken as local, and an impossible date shows as 1/1/1.
    setenv("TZ", "EET-2", 1);
    tzset();
    const std::pair<const char*, const char*> cases[] = {
        {"2018-03-05", "5/3/2018"}, {"2018-03-05T23:30:00", "5/3/2018"}, {"2018-12-31T22:30:00.000Z", "1/1/2019"},
        {"2018-03-05T01:00:00+05:00", "4/3/2018"}, {"2018-02-30", "1/1/1"}, {"soon", "1/1/1"},
    };
    for (const auto& [written, shown] : cases) EXPECT_EQ(NewsMessageView::LocalDate(written), shown) << written;
}
