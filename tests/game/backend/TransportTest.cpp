/*
 * Pins down how RestAPI treats the wire: the code each reply ends in, how often a request is sent,
 * what it looks like on its way out and what reaches the log. The fixture's canned server answers
 * with the bytes it was last given and collects the requests until TakeRequests hands them over. A
 * test therefore sets the answer, makes its calls, lets TestBackend::Settle finish them and only
 * then looks at replies, requests or events.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/app/Log.h"
#include "engine/app/Time.h"
#include "game/backend/Account.h"
#include "game/backend/ErrorEvent.h"
#include "game/backend/RestAPI.h"
#include "game/backend/RestTime.h"
#include "game/backend/User.h"
#include "game/core/DeploymentSettings.h"
#include "game/core/GameGuard.h"
#include "game/core/events/ClientEvent.h"
#include "game/devtools/Developer.h"
#include "support/engine/EngineTest.h"
#include "support/game/CannedServer.h"
#include "support/game/EventLog.h"
#include "support/game/TestBackend.h"

using namespace Trevalon;
using namespace support;
using namespace testing;
using Json = nlohmann::ordered_json;

namespace {

class Transport : public Test {
protected:
    Transport() {
        UseServer(server.Url());
        RestAPI::Init(DEPLOYMENT_TYPE::PRODUCTION);
    }

    void Answer(std::string_view body, std::string_view status = "200 OK") {
        server.AnswerWith(CannedServer::Response(body, status));
    }

    CannedServer server;
};

TEST_F(Transport, EveryKindOfReplyEndsAsItShould) {
    // A function pointer carries no default arguments, which is why ok below has to name its
    // status.
    const auto response = CannedServer::Response;
    const auto ok = [&](const std::string& body) { return response(body, "200 OK"); };
    // An error counts only in the top-level object, so the 1010 inside an array is ignored. It may
    // be a number or a text that is wholly a number: "1010" gives 1010, but "10 apples" gives
    // 1009. The words of the status line matter too, as "200 Unauthorized" ends in 1011. A 429 is
    // not sent again, while a 401, a 500 and a broken or cut reply are sent three times before
    // they end in 1009.
    const struct {
        std::string bytes;
        int code;
        std::size_t sends = 1;
    } cases[] = {
        {ok(""), 1000},
        {ok(GameGuard::Encode("null")), 1000},
        {ok(R"({"error": 1000})"), 1000},
        {ok(R"([{"error": 1010}])"), 1000},
        {ok(R"({"error": "1010"})"), 1010},
        {ok(GameGuard::Encode(R"({"error": 4242})")), 4242},
        {ok(R"({"error": "10 apples"})"), 1009},
        {ok("<html>"), 2022},
        {ok(std::string(50'000, '[') + std::string(50'000, ']')), 2022},
        {response("{}", "200 Unauthorized"), 1011},
        {response("{}", "429 Slow down"), -1},
        {response("{}", "401 Unauthorized"), 1009, 3},
        {response("{}", "500 Oops"), 1009, 3},
        {"HTTP/1.1 200 OK\r\n\r\n{}", 1009, 3},
        {"HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\n{\"cut", 1009, 3},
        {"", 1009, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.substr(0, 80));
        // Made anew for each case, so that the count below holds the events of this case alone.
        const EventLog<ErrorEvent> thrown(ErrorEvent::ERROR_THROWN);
        server.AnswerWith(c.bytes);
        Reply reply;
        RestAPI::GetFriends(reply.OnComplete(), reply.OnError());
        TestBackend::Settle();
        EXPECT_EQ(static_cast<int>(reply.code), c.code);
        EXPECT_EQ(server.TakeRequests().size(), c.sends);
        // A failure is announced once, even when it took three sends; success and the -1 of a
        // refusal raise no event.
        EXPECT_EQ(thrown.events.size(), c.code > 1000 ? 1u : 0u);
    }
}

// A backend's quota refusal tells the player why; the game logs it, naming the request, and goes on with the next.
TEST_F(Transport, AQuotaRefusalIsLoggedWithItsTextAndTheGameGoesOn) {
    // Static, because the listener captures nothing and is not removed here, so it may still be
    // called once this test has returned.
    static std::vector<std::string> warnings;
    engine::Log::AddListener([](engine::Log::Level level, std::string_view text) {
        if (level == engine::Log::Level::Warning) warnings.emplace_back(text);
    });
    for (const char* status : {"429 Too Many Requests", "413 Content Too Large"}) {
        SCOPED_TRACE(status);
        warnings.clear();
        Answer(R"({"error": "Please wait a moment."})", status);
        RestAPI::GetFriends({}, {});
        TestBackend::Settle();
        server.TakeRequests();
        EXPECT_THAT(warnings, Contains(AllOf(HasSubstr("/friends"), HasSubstr("Please wait a moment."))));

        // An ordinary request straight after the refusal shows that nothing was left blocked
        // behind it.
        Answer(R"({"friends": []})");
        Reply reply;
        RestAPI::GetFriends(reply.OnComplete(), reply.OnError());
        TestBackend::Settle();
        EXPECT_EQ(static_cast<int>(reply.code), 1000);
    }
}

TEST_F(Transport, RequestsLeaveScrambledSpacedAndInTheOrderOfTheCalls) {
    ASSERT_TRUE(RestAPI::Authorize(R"({"access_token": "abc"})"));
    const double start = Time::Now();
    for (int xp = 0; xp < 5; ++xp) RestAPI::UserUpdate({{"xp", xp}, {"note", "\U0001F600"}});
    TestBackend::Settle();
    // Five requests have four gaps of at least 0.06 seconds between them, so the whole takes 0.24
    // or more.
    EXPECT_GE(Time::Now() - start, 4 * 0.06);

    std::vector<int> order;
    for (const std::string& request : server.TakeRequests()) {
        // The field name must not be readable in the raw request; it appears only after the body
        // has gone through Decode.
        EXPECT_THAT(request, AllOf(StartsWith("PUT /user "), HasSubstr("Authorization: Bearer abc\r"),
                                   HasSubstr("GG: 1.0\r"), HasSubstr("User-Agent: Trevalon\r"),
                                   HasSubstr("X-HTTP-Method-Override: PUT\r"), Not(HasSubstr("\"xp\""))));
        const std::string body = GameGuard::Decode(CannedServer::BodyOf(request));
        // The emoji has to leave as an escaped surrogate pair, which keeps the JSON plain ASCII.
        EXPECT_THAT(body, AllOf(HasSubstr(R"(\ud83d\ude00)"), HasSubstr("\"GameGuard\":")));
        order.push_back(Json::parse(body)["xp"]);
    }
    EXPECT_THAT(order, ElementsAre(0, 1, 2, 3, 4));
}

TEST_F(Transport, NamesAndQueryValuesCannotChangeTheRequest) {
    User::Current = User::Create(R"({"id": "7"})");
    RestAPI::GetUserAccountData("../status?a b");
    RestAPI::GetNewsMessages("1&id=2");
    TestBackend::Settle();
    // The escaped slash and question mark keep the whole name inside one path segment. In the
    // query, the escaped & and = keep "1&id=2" a single value, so the id stays 7.
    EXPECT_THAT(server.TakeRequests(), ElementsAre(StartsWith("GET /user/data/..%2Fstatus%3Fa%20b "),
                                                   StartsWith("GET /news?id=7&lastNewsID=1%26id%3D2 ")));
}

TEST_F(Transport, ALostConnectionMovesAllRequestsToAProductionEndpoint) {
    CannedServer dead;
    dead.AnswerWith("");
    RestAPI::URL = dead.Url();
    Reply reply;
    RestAPI::GetFriends(reply.OnComplete(), reply.OnError());
    TestBackend::Settle();

    EXPECT_EQ(reply.code, ErrorCode::SUCCESS);
    // One send is enough to give up on the dead address, unlike the three that the fixture's own
    // server gets for an empty answer above.
    EXPECT_EQ(dead.TakeRequests().size(), 1u);
    // The address itself has changed, so later requests go to the new one as well and not just
    // this retry.
    EXPECT_EQ(RestAPI::URL, server.Url());
}

TEST_F(Transport, TheDebugLogHoldsNoCredential) {
    Developer::Settings = std::make_shared<Developer>();
    Developer::Settings->debugJson = true;
    Answer(R"({"access_token": "hush", "user": [{"clientSecret": "hush", "fbAccessToken": "hush", "level": 77}]})");
    RestAPI::UserUpdate({{"password", "hush"}, {"client_secret", "hush"}, {"token", "hush"}, {"xp", 88}});
    TestBackend::Settle();
    // Cut off before its closing quote, so the text cannot be read; the message about that must
    // not quote it either.
    EXPECT_EQ(User::Create(R"({"password": "hush)"), nullptr);

    // One hit for each direction proves that both bodies were logged. Without them, zero hits for
    // the secret would also come from an empty log.
    EXPECT_EQ(TimesLogged("\"level\":77"), 1);
    EXPECT_EQ(TimesLogged("\"xp\":88"), 1);
    EXPECT_EQ(TimesLogged("hush"), 0);
}

TEST_F(Transport, ALoginAgainstABrokenBackendEndsInOneErrorAndStoresNothing) {
    const struct {
        const char* body;
        const char* status;
    } cases[] = {{"{}", "200 OK"},           {"[]", "200 OK"},        {"", "200 OK"},    {"\x01\xff", "200 OK"},
                 {R"({"id": 5})", "200 OK"}, {"{}", "429 Slow down"}, {"{}", "503 Away"}};
    for (const auto& c : cases) {
        // Listens for success too, so the single expected name rules out both a success and a
        // second error.
        const EventLog<ClientEvent> heard({ClientEvent::USER_LOGIN_SUCCESS, ClientEvent::USER_LOGIN_ERROR});
        Answer(c.body, c.status);
        Account::Init();
        TestBackend::Settle();
        EXPECT_THAT(heard.Names(), ElementsAre("USER_LOGIN_ERROR")) << c.status << c.body;
        EXPECT_FALSE(std::filesystem::exists(User::LocalFile()));
    }
}

TEST_F(Transport, TheProbeTakesOnlySilenceForABackend) {
    // A 429 ends in 1009 here, where GetFriends gets -1: the probe reports it as an error like
    // others.
    for (const auto& [body, status, code] :
         {std::tuple{"", "200 OK", 1000}, {"{}", "200 OK", 2100}, {"", "429 Slow down", 1009}}) {
        Answer(body, status);
        Reply reply;
        RestAPI::CheckRestConnection(reply.OnComplete(), reply.OnError());
        TestBackend::Settle();
        EXPECT_EQ(static_cast<int>(reply.code), code) << status << body;
    }
}

TEST_F(Transport, ServerTimeRunsOnFromASyncAndFallsBackToTheDevice) {
    // With the real clocks stopped, Skip alone moves the time on: 86400.5 and 90 make 86490.5.
    Time::StopRealClocks();
    int answers = 0;
    const auto sync = [&](const char* body) {
        Answer(body);
        RestTime::Sync([&] { ++answers; });
        TestBackend::Settle();
    };
    sync(R"({"time": 86400.5})");
    Time::Skip(90);
    EXPECT_NEAR(RestTime::Now(), 86490.5, 0.001);

    sync(R"({"time": "noon"})");
    // A sync that fails also drops the earlier one, so the time comes from the device and not from
    // the old offset.
    EXPECT_FALSE(RestTime::IsSynced());
    EXPECT_EQ(RestTime::Now(), Time::Utc());
    // The callback has run for the failed sync as well, so whoever waits for it can go on.
    EXPECT_EQ(answers, 2);
}

} // namespace
