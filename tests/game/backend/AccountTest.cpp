/*
 * Checks that players keep their account and progress through restarts, damaged files, a replaced
 * server database and changes of sign-in. The Accounts tests run the client against a real test
 * server: StartGame loads the saved record and logs in, and the account id it gives shows whether
 * the server took the player for the same one. Counted log lines tell which way the login went.
 * The UserRecord tests work without a server, on reading, writing and merging the record itself.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/app/Device.h"
#include "engine/app/Files.h"
#include "game/backend/RestAPI.h"
#include "game/backend/User.h"
#include "game/backend/services/FB_SocialService.h"
#include "game/backend/services/SocialHub.h"
#include "game/core/GameGuard.h"
#include "game/core/events/ClientEvent.h"
#include "game/core/events/UserEvent.h"
#include "game/economy/GameBalance.h"
#include "game/economy/GoodsChanges.h"
#include "game/economy/UserEconomy.h"
#include "game/economy/cards/UserCards.h"
#include "game/economy/gear/Gear.h"
#include "platform/games/GamesService.h"
#include "platform/login/ServiceAccount.h"
#include "support/FileDamage.h"
#include "support/engine/EngineTest.h"
#include "support/game/EventLog.h"
#include "support/game/TestBackend.h"
#include "support/server/TestServer.h"

using namespace Trevalon;
using namespace support;
using namespace testing;
using platform::GamesService;
namespace fs = std::filesystem;

namespace {

// Log texts, matched as they stand by TimesLogged. If the client's wording changes, these must
// change too, or the checks for a count of 0 would pass without proving anything.
constexpr auto kByPassword = "Logging using username/password..";
constexpr auto kByService = "Logging using account and service..";

class Accounts : public Test {
protected:
    /// As after a restart. Gives the id of the account that the server takes the player for.
    std::string StartGame() {
        // The header is static and outlives the simulated restart, so it is cleared by hand. The
        // record is then loaded before the login, which needs the saved credentials.
        RestAPI::AuthorizationHeader.clear();
        User::LoadFromLocal();
        backend.LogIn();
        return backend.AccountData()["id"];
    }

    /// What a damaged file must not cost the player.
    /// As the saved record holds it: never sent to the server as a change.
    static void EarnProgress() {
        // A named object, so that it lasts to the end of the function and covers the SyncLocal
        // call as well.
        const GoodsChanges::Quiet saved;
        UserEconomy::BalanceFromJSON(R"({"economy": {"items": {"coins": 75800, "diamonds": 1303}}})");
        UserCards::SetCount("card_glaive", 3);
        User::Current->inventory = "ramses";
        User::Current->pet_id = "bear";
        User::SyncLocal();
    }
    /// So that only a load can bring it back.
    static void ForgetProgress() {
        // There is no SyncLocal here: the values go from memory while the file keeps them.
        const GoodsChanges::Quiet unsaved;
        UserEconomy::BalanceFromJSON(R"({"economy": {"items": {}}})");
        UserCards::SetCount("card_glaive", 0);
    }
    static void ExpectProgress() {
        // Ends just this function when no user is loaded, before the lines below would reach
        // through a null pointer.
        ASSERT_TRUE(User::Current);
        const auto balances = nlohmann::json::parse(User::Current->ToJSON())["economy"]["items"];
        EXPECT_EQ(balances, R"({"coins": 75800, "diamonds": 1303})"_json);
        EXPECT_EQ(UserCards::GetCount("card_glaive"), 3);
        EXPECT_EQ(std::tuple(User::Current->inventory, User::Current->pet_id), std::tuple("ramses", "bear"));
    }

    static ErrorCode LinkFacebook() {
        // The log has to be listening before the link request goes out. Settle then lets the
        // answer arrive, and the last event carries its result.
        const EventLog<ClientEvent> heard(ClientEvent::SOCIAL_USER_LINKED);
        std::make_shared<FB_SocialService>()->LinkRemoteUser();
        TestBackend::Settle();
        return heard.Last().errorCode;
    }

    TestBackend backend;
};

TEST_F(Accounts, ANewPlayerGetsAnAccountAndKeepsItThroughRestarts) {
    const std::string id = StartGame();
    // Takes over what the server holds, as the game does with fetched account data, and saves it,
    // so that the restart has it on file.
    User::Current->CopyUserdata(*User::Create(backend.AccountData().dump()));
    User::SyncLocal();
    backend.Restart();

    EXPECT_EQ(StartGame(), id);
    // One password login for each of the two starts.
    EXPECT_EQ(TimesLogged(kByPassword), 2);
    EXPECT_EQ(fs::status(User::LocalFile()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // The password must not be readable in the file by a plain search.
    EXPECT_THAT(*Files::Read(User::LocalFile()), Not(HasSubstr(User::Current->password)));
}

TEST_F(Accounts, ARefusedLoginLeavesTheFileAlone) {
    StartGame();
    const auto saved = Files::Read(User::LocalFile());
    // Changed in memory alone, so the file still holds the right password and a refused login must
    // not overwrite it.
    User::Current->password = "guess";
    EXPECT_THAT([&] { backend.LogIn(); }, ThrowsMessage<std::runtime_error>(HasSubstr("WRONG_PASSWORD")));
    EXPECT_EQ(Files::Read(User::LocalFile()), saved);
}

TEST_F(Accounts, TheSavedPlayerOutlivesDamageToEitherCopyOfTheRecord) {
    const std::string id = StartGame();
    EarnProgress();
    for (const FileDamage& damage : kFileDamages) {
        // Just one copy is damaged at a time, and nothing is repaired by the test in between. Each
        // start must therefore also restore the damaged copy, or the next round would hit the last
        // good one.
        for (const fs::path& copy : {User::LocalFile(), Files::SpareOf(User::LocalFile())}) {
            SCOPED_TRACE(fmt::format("{}: {}", copy.filename().string(), damage.name));
            damage.apply(copy);
            ForgetProgress();
            EXPECT_EQ(StartGame(), id);
            ExpectProgress();
            // The flag is for a record that could not be read from either copy, so it stays down
            // here.
            EXPECT_FALSE(User::LostRecord);
        }
    }
}

TEST_F(Accounts, WhenNeitherCopyCanBeReadThePlayerStartsAnewIsToldAndTheDamagedFilesAreKept) {
    std::string id = StartGame();
    std::vector<std::string> damaged;
    for (const FileDamage& damage : kFileDamages) {
        SCOPED_TRACE(damage.name);
        for (const fs::path& copy : {User::LocalFile(), Files::SpareOf(User::LocalFile())}) {
            damage.apply(copy);
            // Noted after the damage, for comparison with the files set aside. A copy that cannot
            // be read as a file is noted as a folder.
            damaged.push_back(Files::Read(copy).value_or("a folder"));
        }
        const std::string newId = StartGame();
        // exchange gives the old id and stores the new one, so every round compares with the
        // account of the round before.
        EXPECT_NE(std::exchange(id, newId), newId);
        // Reads the flag and lowers it in one step, so that the next round sees whether it is
        // raised again.
        EXPECT_TRUE(std::exchange(User::LostRecord, false));
    }

    std::vector<std::string> setAside;
    for (const auto& file : fs::directory_iterator(Files::DataFolder())) {
        if (file.path().string().find(".damaged") != std::string::npos)
            setAside.push_back(Files::Read(file).value_or("a folder"));
    }
    // Holds two entries for each kind of damage. A later file that overwrote an earlier one under
    // the same name would leave the list short.
    EXPECT_THAT(setAside, UnorderedElementsAreArray(damaged));
}

TEST_F(Accounts, ARecordFromBeforeTheSpareIsReadAndAnUnreadableOneIsSetAside) {
    const std::string id = StartGame();
    const std::string plain = GameGuard::Decode(*Files::Read(User::LocalFile()));
    // Cuts off the seal and all that follows it. What is written back is plain text without a
    // seal, in which form the record must still load.
    const std::string record = plain.substr(0, plain.find("\n#seal "));
    Files::Write(User::LocalFile(), record);
    EXPECT_EQ(StartGame(), id);

    // Both are valid JSON and still no usable record: the first names no player, and the second
    // has a text where xp needs a number.
    for (const std::string unreadable : {"{}", R"({"username": "A", "xp": "lots"})"}) {
        Files::Write(User::LocalFile(), unreadable);
        // Otherwise the spare would step in and the old account would come back.
        fs::remove(Files::SpareOf(User::LocalFile()));
        EXPECT_NE(StartGame(), id);
        EXPECT_TRUE(std::exchange(User::LostRecord, false));
    }
}

// Here the loss is on the server's side, and the client's saved record is what the account is
// rebuilt from, under the same id.
TEST_F(Accounts, TheBuiltInServerGetsTheSavedAccountBackAfterItsDatabaseIsReplaced) {
    const std::string id = StartGame(), name = User::Current->username;
    Gear::Add(GearItem::List{std::make_shared<GearItem>(GearItem{.id = "gear_bandana", .bypassTierGate = true})});
    GoodsChanges::Send();
    backend.Settle();
    // The gear is read back in the form the server gives it and kept with the user. This comes
    // before EarnProgress, whose SyncLocal writes the record.
    Gear::FromJSON(backend.AccountData().dump());
    User::KeepGear();
    EarnProgress();
    const auto gear = backend.AccountData()["gear"];
    // Without a piece of gear, the comparison after the rebuild would hold between two empty
    // inventories.
    ASSERT_EQ(gear["inventory"].size(), 1u);

    const fs::path database = Files::DataFolder() / "server" / "server.db";
    for (const FileDamage& damage : kFileDamages) {
        SCOPED_TRACE(damage.name);
        // The server is down while its database is damaged, so it cannot have the file open or
        // write over the damage on closing.
        backend.Stop();
        damage.apply(database);
        backend.Restart();
        // Leaves the saved file as the one place on the client that progress can come from.
        ForgetProgress();
        EXPECT_EQ(StartGame(), id);
        ExpectProgress();

        // Asks the server anew, since ExpectProgress has looked at the client's values alone.
        const auto data = backend.AccountData();
        EXPECT_EQ(data["username"], name);
        EXPECT_EQ(std::tuple(data["inventory"], data["pet_id"]), std::tuple("ramses", "bear"));
        EXPECT_EQ(data["economy"]["items"]["coins"], 75'800);
        EXPECT_EQ(data["economy"]["items"]["diamonds"], 1'303);
        EXPECT_EQ(data["cards"]["card_glaive"], 3);
        EXPECT_EQ(data["gear"], gear);
    }
    EXPECT_FALSE(User::LostRecord);
}

TEST_F(Accounts, APlayerOfTheGamesServiceIsSignedInThroughItAgainOnAReplacedBuiltInDatabase) {
    GamesService::SignIn();
    const std::string id = StartGame();
    ASSERT_TRUE(User::Current->googlePlayIsLinked);
    backend.Stop();
    fs::remove(Files::DataFolder() / "server" / "server.db");
    backend.Restart();

    EXPECT_EQ(StartGame(), id);
    // No login by password is made at any time, not even for the rebuilt account, which is tied to
    // the service's user id again.
    EXPECT_EQ(TimesLogged(kByPassword), 0);
    EXPECT_EQ(TimesLogged("The server has made the saved account anew"), 1);
    EXPECT_EQ(backend.AccountData()["googlePlayId"], GamesService::LocalUserId());
}

TEST_F(Accounts, TheGamesServiceIsLinkedLaterAndThenBringsTheAccountBack) {
    const EventLog<UserEvent> signIns(UserEvent::ON_PROGRESS_SERVICE_LOGGED_IN);
    const std::string id = StartGame();
    // Reported before any sign-in. The list checked further down holds first_win alone, so this
    // one must not reach the service later.
    SocialHub::ReportAchievement("too_early");

    GamesService::SignIn();
    EXPECT_EQ(StartGame(), id);
    EXPECT_TRUE(User::Current->googlePlayIsLinked);
    // With a saved record the service is linked to the account that is there, and is not used to
    // log in.
    EXPECT_EQ(TimesLogged(kByService), 0);

    // Without the file nothing on the device names the account, so the same id can come back only
    // through the service.
    fs::remove(User::LocalFile());
    EXPECT_EQ(StartGame(), id);
    EXPECT_EQ(TimesLogged(kByService), 1);
    // Two starts were made since SignIn, and the log has to hold two sign-ins.
    EXPECT_EQ(signIns.events.size(), 2u);

    UserEvent::Emit(UserEvent::ON_FINISHED_REMOTE_ACHIEVEMENT, {}, {.achievementID = "first_win"});
    GamesService::LoadAchievements(
        [](const auto& list) { EXPECT_THAT(list, ElementsAre(FieldsAre("first_win", true))); });

    GamesService::SignOut();
    // Signed out again, the player still gets the account through the record saved by the start
    // before.
    EXPECT_EQ(StartGame(), id);
}

TEST_F(Accounts, ANewPlayerWhoIsSignedInRegistersWithTheirServiceId) {
    // Set before signing in, since the platform decides that the id is registered under
    // gameCenterId.
    Device::SetPlatform(PhonePlatform::Ios);
    GamesService::SignIn();
    StartGame();
    EXPECT_EQ(backend.AccountData()["gameCenterId"], GamesService::LocalUserId());
    EXPECT_EQ(TimesLogged(kByPassword), 0);
}

// Nobody is signed in, so the attempts fail. Few have been made when the start returns, which
// shows that the login does not wait for them all; after 60 s they have stopped at 30, with no
// second login.
TEST_F(Accounts, GameCenterIsGivenUpOnOnceAndItsRetriesEnd) {
    Device::SetPlatform(PhonePlatform::Ios);
    StartGame();
    EXPECT_LT(TimesLogged("GAME CENTER Auth retry"), 10);
    RunSeconds(60);
    EXPECT_EQ(TimesLogged("GAME CENTER Auth retry"), 30);
    EXPECT_EQ(TimesLogged(kByPassword), 1);
}

TEST_F(Accounts, FacebookIsLinkedOnlyWhenTheBackendAgreesAndThenLogsThePlayerIn) {
    const std::string id = StartGame();
    EXPECT_EQ(LinkFacebook(), ErrorCode::SUCCESS);
    EXPECT_EQ(StartGame(), id);
    EXPECT_EQ(TimesLogged(kByService), 1);
    // Facebook serves for social features and logins, and the progress service stays what it was.
    EXPECT_EQ(SocialHub::Progress->ServiceName(), "googleplay");

    fs::remove(User::LocalFile());
    EXPECT_NE(StartGame(), id);
    // The account made by the last start is a new one, while the Facebook user belongs to the
    // first. The server refuses, and the client must not mark the link as made.
    EXPECT_EQ(LinkFacebook(), ErrorCode::FACEBOOK_ACCOUNT_ALREADY_LINKED);
    EXPECT_FALSE(User::Current->fbIsLinked);
}

TEST_F(Accounts, NoStandInSignsInForAnotherMachinesServer) {
    GamesService::SignIn();
    // The sign-in above has already happened. With the server's address on another machine it must
    // not be used, so the login goes by password and the Facebook link fails.
    platform::ServiceAccount::SetServerUrl("https://play.trevalon.example");
    StartGame();
    EXPECT_EQ(TimesLogged(kByPassword), 1);
    EXPECT_EQ(LinkFacebook(), ErrorCode::FACEBOOK_LOGIN_FAILED);
}

TEST_F(Accounts, TheServerUnderstandsEveryOperation) {
    GameBalance::Init();
    StartGame();
    const TestAccount rival(backend.Port()), stranger(backend.Port());
    const std::string me = User::Current->id;
    // Both requests must be there beforehand, as the operations below approve the one and decline
    // the other.
    rival.Ask("POST /friends", {{"friendUserId", me}});
    stranger.Ask("POST /friends", {{"friendUserId", me}});
    // The changes build on each other: c1 adds a piece of gear with hash h1 and a slot, c2 puts it
    // on, and c3 sells it. In another order the hash would not be known yet.
    const auto changes = RestAPI::Json::parse(R"([{"id": "c1", "addGear": [{"id": "gear_bandana", "hash": "h1"}],
        "addSlots": {"dutch": 1}}, {"id": "c2", "wearGear": [{"hash": "h1", "equiped": "dutch"}]},
        {"id": "c3", "sellGear": ["h1"]}, {"id": "c4", "promo": "WELCOME"}, {"id": "c5", "pendingRewards": true}])");

    int answered = 0;
    const auto ok = [&](const std::string&) { ++answered; };
    // The number tells which operation failed: after 5 answers it is the sixth in the list.
    const auto bad = [&](ErrorCode code) { ADD_FAILURE() << NameOf(code) << " after " << answered << " answers"; };
    // The order matters. The rival is approved before the chat and deleted near the end, and the
    // contact is added before it is updated and removed.
    const std::function<void()> operations[] = {
        [&] { RestAPI::GetUserAccountData(rival.name, ok, bad); },
        [&] { RestAPI::SearchUsers("username", rival.name, ok, bad); },
        [&] { RestAPI::GetUserStatus(ok, bad); },
        [&] { RestAPI::GetServerTime(ok, bad); },
        [&] { RestAPI::GetLeagueTop10(999, ok, bad); },
        [&] { RestAPI::GetLeaguePlace(ok, bad); },
        [&] { RestAPI::GetLeagueFriends(ok, bad); },
        [&] { RestAPI::ApproveFriend(rival.id, ok, bad); },
        [&] { RestAPI::DeclineFriend(stranger.id, ok, bad); },
        [&] { RestAPI::RequestFriendship(stranger.id, ok, bad); },
        [&] { RestAPI::GetFriends(ok, bad); },
        [&] { RestAPI::GameInviteFriend("key", rival.id, ok, bad); },
        [&] { RestAPI::DeclineGameInvite("key", rival.id, ok, bad); },
        [&] { RestAPI::AddContact(rival.id, ok, bad); },
        [&] { RestAPI::UpdateContact(rival.id, "active", ok, bad); },
        [&] { RestAPI::GetContacts(ok, bad); },
        [&] {
            RestAPI::SendChatMessage({me, "Me", rival.id, "Hello"}, ok, bad);
        },
        [&] { RestAPI::GetChatMessage(ok, bad); },
        [&] {
            RestAPI::MarkChatMessageRead({"one", "two"}, ok, bad);
        },
        [&] { RestAPI::RemoveContact(rival.id, ok, bad); },
        [&] { RestAPI::DeleteFriend(rival.id, ok, bad); },
        [&] { RestAPI::GetNewsMessages("", ok, bad); },
        [&] { RestAPI::SendChanges(changes, ok, bad); },
    };
    for (const auto& operation : operations) {
        operation();
        // Waits for the answer before the next operation, which may need the state that this one
        // leaves.
        backend.Settle();
    }
    // Also catches an operation that calls neither ok nor bad.
    EXPECT_EQ(answered, std::ssize(operations));
}

TEST(UserRecord, LoadsPlainAndScrambledAndWritesUnsetTextsAsNull) {
    Files::Write(
        User::LocalFile(),
        R"({"username": "Zo\u00eb", "xp": 90, "rated": true, "gear": [1], "cards": {"card_glaive": 2}, "analytics": {"games_played": 4}})");
    // The first pass reads the plain text written above and the second reads what SyncLocal has
    // made of it. The card count is set to 0 each time, so that the load has to bring it back.
    for (int pass = 0; pass < 2; ++pass) {
        UserCards::SetCount("card_glaive", 0);
        User::LoadFromLocal();
        ASSERT_TRUE(User::Current);
        EXPECT_EQ(User::Current->username, "Zoë");
        // The record has no league_place, which leaves it at -1.
        EXPECT_EQ(std::tuple(User::Current->xp, User::Current->league_place, User::Current->rated),
                  std::tuple(90, -1, true));
        EXPECT_EQ(UserCards::GetCount("card_glaive"), 2);
        EXPECT_FALSE(User::IsFirstTimeUser());
        User::SyncLocal();
    }
    // The id and password were not in the record and come out as null, not as empty texts. The
    // letter outside ASCII is escaped, and the gear is left out of this form.
    EXPECT_THAT(User::Current->ToJSON(),
                AllOf(StartsWith(R"({"id":null,"username":"Zo\u00eb","password":null,)"), Not(HasSubstr("\"gear\""))));
}

// Level and paid come from the fetched data. The held clientId wins over the fetched one, and the
// two flags stay true although the fetched data does not mention them.
TEST(UserRecord, AccountDataReplacesProgressButNotWhatBelongsToTheDevice) {
    const User::Ptr held = User::Create(R"({"level": 2, "clientId": "c", "verified": true, "fbIsLinked": true})");
    const User::Ptr fetched = User::Create(R"({"level": 9, "paid": true, "clientId": "other"})");
    held->CopyUserdata(*fetched);
    EXPECT_EQ(std::tuple(held->level, held->paid, held->clientId, held->verified, held->fbIsLinked),
              std::tuple(9, true, "c", true, true));
    EXPECT_EQ(held->analytics, fetched->analytics);
}

// A password that is absent or null in the answer must not wipe the held one, or the next login
// would have nothing to send. Just a real value replaces it.
TEST(UserRecord, AccountDataWithoutAPasswordKeepsTheOneThatLogsThePlayerIn) {
    const struct {
        const char* fetched;
        const char* password;
    } cases[] = {{R"({"level": 3})", "held"}, {R"({"password": null})", "held"}, {R"({"password": "new"})", "new"}};
    for (const auto& c : cases) {
        const User::Ptr held = User::Create(R"({"password": "held"})");
        held->CopyUserdata(*User::Create(c.fetched));
        EXPECT_EQ(held->password, c.password) << c.fetched;
    }
}

} // namespace
