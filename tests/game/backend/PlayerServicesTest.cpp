/*
 * Drives the services around the player: remote settings, the script bridge, presence, push
 * rewards, the change of name and chat. The RemoteSettings tests stand alone; the others share a
 * fixture that starts the screens and logs in to a test backend. They act through a script, an
 * event, a push or a click, let the backend or the screens settle, and then compare what the
 * backend holds with what the game holds or shows. Without the settling they would read the state
 * from before the reply.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/app/Files.h"
#include "engine/ui/InputField.h"
#include "game/backend/PushNotificationsProvider.h"
#include "game/backend/RemoteSettings.h"
#include "game/backend/RestAPI.h"
#include "game/backend/User.h"
#include "game/backend/UserStatusService.h"
#include "game/core/GameGuard.h"
#include "game/core/events/RaceEvent.h"
#include "game/core/lua/LuaMap.h"
#include "game/economy/UserEconomy.h"
#include "game/economy/ledger/Store.h"
#include "game/social/chat/ChatSystem.h"
#include "platform/push/PushService.h"
#include "server/store/Database.h"
#include "support/game/Screens.h"
#include "support/game/TestBackend.h"
#include "support/server/TestServer.h"

using namespace Trevalon;
using namespace support;
using namespace testing;

namespace {

TEST(RemoteSettings, ABundleReplacesOnlyWhatItHoldsAndIsKeptForTheNextStart) {
    // The global source fails at broken(), after two statements that have already taken effect.
    // The expected "gp" shows that those effects stay and that the platform source still runs.
    RemoteSettings::FromRemoteSource(
        {{"global", "RAN = 'g'; RS.ALLOW_USER_SOURCE = false; broken()"}, {"platform", "RAN = RAN .. 'p'"}});
    // The u must not show up in RAN, because the global source has switched the user source off.
    // The version comes as the number 12 and is read back as text.
    RemoteSettings::FromRemoteSource({{"user", "RAN = RAN .. 'u'"}, {"rs_version", 12}});
    RemoteSettings::globalSource = RemoteSettings::version = "";

    RemoteSettings::Init();
    RemoteSettings::Ready();
    EXPECT_EQ(RemoteSettings::version, "12");
    EXPECT_EQ(LuaMap::GetAsText("RAN"), "gp");
}

TEST(RemoteSettings, ADamagedFileCountsAsNone) {
    // The last two texts both carry version 9, and the very last is even valid JSON. A version
    // without its sources must not be believed, or the game would seem up to date with nothing to
    // run.
    for (const char* text : {"\xff\x01", "[]", R"({"version": "9", "glob)", R"({"version": "9"})"}) {
        RemoteSettings::FromJSON(GameGuard::Encode(text));
        EXPECT_EQ(RemoteSettings::version, "0.0.0") << text;
    }
}

class PlayerServices : public Test {
protected:
    // The backend is a member, so it already exists when the screens start; the login comes last.
    PlayerServices() {
        StartScreens();
        backend.LogIn();
    }

    TestBackend backend;
};

TEST_F(PlayerServices, ScriptsReachThePlayerAndTheBackendButCannotRedirectEither) {
    // The script reads back its own 'a' and appends 'b', so "ab" at the backend proves writing,
    // reading and sending at once.
    LuaMap::Run(
        "User.Current.OneSignalID = 'a'; RestAPI.UserUpdate({OneSignalID = User.Current.OneSignalID .. 'b'}, "
        "function() SENT = 'yes' end)");
    EXPECT_EQ(backend.AccountData()["OneSignalID"], "ab");
    EXPECT_EQ(LuaMap::GetAsText("SENT"), "yes");

    for (const std::string member :
         {"RestAPI.URL", "RS.FILENAME", "RS.REMOTE_SETTINGS_PATH", "User.LOCAL_USER_FILE_STORAGE"}) {
        LuaMap::Compile(member + " = 'elsewhere'");
        EXPECT_THAT(LuaMap::Run("return " + member).Text(), Not(AnyOf("", "elsewhere"))) << member;
    }
}

TEST_F(PlayerServices, PresenceFollowsTheRaceAndAFailedPollOffersAReload) {
    User::InitServices();
    RaceEvent::Emit(RaceEvent::COUNTDOWN_STARTED);
    EXPECT_EQ(backend.AccountData()["status"], 2);
    RaceEvent::Emit(RaceEvent::RACE_IS_ENDING);
    EXPECT_EQ(backend.AccountData()["status"], 1);

    // Nothing here asks for a poll: the test waits for the service's own next one to fail, hence
    // the longer limit of 30.
    backend.Stop();
    ASSERT_TRUE(RunUntil([] { return ViewManager::IsViewVisible("GenericDialog"); }, 30));
    EXPECT_FALSE(UserStatusService::IsPolling);
}

TEST_F(PlayerServices, PushReportsTheDeviceAndPaysARewardWhenItIsClaimed) {
    UserEconomy::Init();
    Reply exchange;
    RestAPI::ExchangeVersions({{"platform", "ANDROID"}}, exchange.OnComplete());
    backend.Settle();
    UserEconomy::CompileRemote(RestAPI::Json::parse(exchange.text).at("economy"));
    UserEconomy::Ready();
    const int before = Store::GetItemBalance("coins");

    LuaMap::Run(R"(
        ONE_SIGNAL_APP_ID = 7
        function PushNotificationsHandler(payload)
            PushNotificationsProvider.RewardCurrency("coins", payload.additionalData.amount)
        end)");
    PushNotificationsProvider::Init();
    EXPECT_NE(User::Current->OneSignalID, "");
    EXPECT_EQ(backend.AccountData()["OneSignalID"], User::Current->OneSignalID);

    // This push carries no additionalData for the handler to read. It is opened first so that the
    // gift after it proves a failing handler does not block later pushes.
    platform::PushService::Open("Broken", "The handler fails on this one", {});
    platform::PushService::Open("Gift", "For you", Table{{"amount", 50}});
    SettleScreens();
    EXPECT_THAT(ShownText("GenericDialog", "Text_Message"), HasSubstr("50<sprite=\"icons\" index=6>"));
    // The dialog only offers the reward; the coins must not move before the click on its button.
    EXPECT_EQ(Store::GetItemBalance("coins"), before);
    Click("GenericDialog", "Button_Action");
    // A negative balance counts as zero: from -1 the player ends with 50 and not 49, from 10 with
    // 60.
    EXPECT_EQ(backend.AccountData()["economy"]["items"]["coins"], std::max(0, before) + 50);
}

TEST_F(PlayerServices, ANameChangesOnlyWhenBothTheGameAndTheBackendAcceptIt) {
    constexpr auto kScreen = "ChangeUsernameOffer";
    const TestAccount rival(backend.Port());
    const std::string oldName = User::Current->username;
    ViewManager::Show(kScreen);
    SettleScreens();
    // Settles the backend before it reads the label, so a refusal from either side shows up in the
    // returned text.
    const auto save = [&](const std::string& name) {
        ScreenPart(kScreen, "Input_Username")->GetComponent<InputField>()->SetText(name);
        Click(kScreen, "Button_Save");
        backend.Settle();
        return ShownText(kScreen, "Text_ErrorMessage");
    };

    // One term covers both ends of the length rule: "a1" has 2 characters and "SixteenLettersAb"
    // has 16, where 3 to 15 are allowed. "frog9y" has the form of a bot's name and is refused with
    // the same words as the name of a real account.
    const std::pair<std::string, const char*> refused[] = {{oldName, "username_same"},
                                                           {"1abc", "username_invalid"},
                                                           {"a", "username_invalid"},
                                                           {"a1", "username_too_short"},
                                                           {"SixteenLettersAb", "username_too_short"},
                                                           {"frog9y", "username_alredy_registered"},
                                                           {rival.name, "username_alredy_registered"}};
    for (const auto& [name, term] : refused) {
        EXPECT_EQ(save(name), L::T(term)) << name;
        EXPECT_EQ(User::Current->username, oldName);
    }
    EXPECT_THAT(save("a1"), HasSubstr("3 to 15"));

    EXPECT_EQ(save("Swift_Heron-2"), "");
    SettleScreens();
    EXPECT_FALSE(ViewManager::IsViewVisible(kScreen));
    // Reloading replaces the user in memory, so the new name must also have been written to the
    // local file.
    User::LoadFromLocal();
    EXPECT_EQ(User::Current->username, "Swift_Heron-2");
    EXPECT_EQ(backend.AccountData()["username"], "Swift_Heron-2");
}

TEST_F(PlayerServices, AFriendsMessageArrivesThroughAFloodOfStrangers) {
    const TestAccount pal(backend.Port());
    pal.Ask("POST /friends", {{"friendUserId", User::Current->id}});
    RestAPI::ApproveFriend(pal.id);
    backend.Settle();

    // As many accounts as anyone may make, each with as many messages as the backend keeps for one sender: together
    // far more than the game takes in one reply.
    constexpr int kStrangers = 25, kMessagesEach = 500;
    std::vector<std::string> strangers;
    for (int i = 0; i < kStrangers; ++i) strangers.push_back(TestAccount(backend.Port()).id);
    server::Database db(Files::DataFolder() / "server" / "server.db");
    // Writes straight into the server's database, 500 rows for each stranger. With 25 of them that
    // makes 12,500 messages of 1502 characters, nearly 19 MB.
    for (const std::string& stranger : strangers)
        db.Query(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?3) "
            "INSERT INTO messages (from_id, to_id, message) SELECT ?1, ?2, ?4 FROM n",
            stranger, User::Current->id, kMessagesEach, std::string(1502, 'x'));
    // Sent last, so the friend's message lies behind the whole flood and a reply cut off by age
    // alone would miss it.
    pal.Ask("POST /message", {{"to", User::Current->id}, {"message", "Race me?"}});

    ChatSystem::PullMessages();
    backend.Settle();
    const auto fromPal = ChatSystem::FirstUnreadMessageByUser(pal.id);
    ASSERT_TRUE(fromPal);
    EXPECT_EQ(fromPal->message, "Race me?");
}

} // namespace
