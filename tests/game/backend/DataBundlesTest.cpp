/*
 * Checks what becomes of JSON that is nested too deeply, first in JsonText alone and then through
 * a whole version exchange. The parser cases compare its result with nlohmann's parse of the same
 * or the expected text. The bundle cases prepare local settings or texts, point the game at a
 * canned or a real test server, let ExchangeVersionsWith wait for the end, and then read the texts
 * and Lua globals that are left.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "game/backend/JsonText.h"
#include "game/backend/RemoteSettings.h"
#include "game/backend/RestAPI.h"
#include "game/core/DeploymentSettings.h"
#include "game/core/localization/L.h"
#include "game/core/lua/LuaMap.h"
#include "game/shell/VersionManager.h"
#include "server/Server.h"
#include "support/game/CannedServer.h"
#include "support/game/TestBackend.h"
#include "support/server/TestServer.h"

using namespace Trevalon;
using namespace support;
using Json = nlohmann::ordered_json;

namespace {

std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

/// How the version exchange ends: SUCCESS when the boot may go on to the login.
ErrorCode ExchangeVersionsWith(const std::string& url) {
    UseServer(url);
    RestAPI::Init(DEPLOYMENT_TYPE::PRODUCTION);
    // Stays NONE when neither callback has run by the end of Settle, so a lost answer cannot pass
    // for SUCCESS.
    ErrorCode ending = ErrorCode::NONE;
    VersionManager::IsNewVersionAvailable([&](const PlatformManifest&) { ending = ErrorCode::SUCCESS; },
                                          [&](ErrorCode code) { ending = code; });
    TestBackend::Settle();
    return ending;
}

TEST(JsonText, AValueNestedTooDeeplySpoilsOnlyThePartThatHoldsIt) {
    // The value of b sits inside three containers, so deep(62) is 65 levels in all and deep(63) is
    // 66. The cases of the next test put the limit between those two.
    const auto deep = [](int depth) { return R"({"a": [1, {"b": )" + Nested(depth) + R"(}], "c": {"d": 2}})"; };
    const struct {
        std::string text;
        // With 1 the members of the root are the parts and a is lost whole; with 2 the elements of
        // a are, so its 1 survives.
        int partDepth;
        /// Null for the whole text.
        const char* read;
        int spoiled;
    } cases[] = {
        {deep(62), 1, nullptr, 0},
        {deep(63), 1, R"({"a":null,"c":{"d":2}})", 1},
        {deep(63), 2, R"({"a":[1,null],"c":{"d":2}})", 1},
        {deep(100'000), 1, R"({"a":null,"c":{"d":2}})", 1},
        {"[" + deep(70) + ", 3, " + deep(70) + "]", 1, "[null,3,null]", 2},
    };
    for (const auto& c : cases) {
        // Starts at -1 so that an expected 0 shows the count was written and not merely left
        // alone.
        int spoiled = -1;
        const Json read = JsonText::ReadParts(c.text, c.partDepth, &spoiled);
        EXPECT_EQ(read, c.read ? Json::parse(c.read) : Json::parse(c.text)) << c.text.substr(0, 30) << c.partDepth;
        EXPECT_EQ(spoiled, c.spoiled) << c.text.substr(0, 30) << c.partDepth;
    }
    EXPECT_TRUE(JsonText::ReadParts(deep(70) + "x", 1).is_discarded());
}

TEST(JsonText, ReadsJsonAndSaysWhyATextIsNoneWithoutQuotingIt) {
    const struct {
        std::string text;
        bool isJson;
        /// What the reason must hold, when it is none.
        const char* reason;
    } cases[] = {
        {R"({"a": [1, {"b": null}], "c": "d"})", true, ""},
        {Nested(65), true, ""},
        {Nested(66), false, "nested too deeply"},
        {Nested(100'000), false, "nested too deeply"},
        {"", false, "parse error"},
        {R"({"password": "hunter2")", false, "parse error"},
        {R"({"token": "hunter2"} x)", false, "parse error"},
    };
    for (const auto& c : cases) {
        std::string reason;
        const Json read = JsonText::Read(c.text, &reason);
        EXPECT_EQ(!read.is_discarded(), c.isJson) << c.text.substr(0, 30);
        if (c.isJson) {
            EXPECT_EQ(read, Json::parse(c.text)) << c.text.substr(0, 30);
        }
        EXPECT_THAT(reason, testing::HasSubstr(c.reason)) << c.text.substr(0, 30);
        // Parse errors of the library quote the last text they read, which would carry a secret
        // into the reason.
        EXPECT_THAT(reason, testing::Not(testing::HasSubstr("hunter2")));
        EXPECT_EQ(JsonText::Read(c.text).is_discarded(), !c.isJson) << c.text.substr(0, 30);
    }
}

TEST(DataBundles, OneTooDeepToReadKeepsItsLocalCopyWhileTheOthersArrive) {
    RemoteSettings::Init();
    L::Init();
    const std::string shipped = L::T("no_internet_access");
    // Alone the pack is 65 levels deep and could still be read; the object, array and object
    // around it in the reply make it 68.
    const Json tooDeep = Json::parse(
        R"({"id": "English", "version": 5, "terms": [{"id": "no_internet_access", "text": )" + Nested(62) + "}]}");
    // The reply's platform part is 70 levels deep, so KEPT can be set only if this local source
    // still runs.
    RemoteSettings::platformSource = "KEPT = 'yes'";
    const Json reply = {
        {"remote_settings",
         {{"global", "BUNDLE = 'arrived'"}, {"platform", Json::parse(Nested(70))}, {"user", ""}, {"rs_version", "v2"}}},
        {"localization", Json::array({{{"language", "English"}, {"source", tooDeep}}})}};
    CannedServer canned;
    canned.AnswerWith(CannedServer::Response(reply.dump()));

    EXPECT_EQ(ExchangeVersionsWith(canned.Url()), ErrorCode::SUCCESS);
    EXPECT_EQ(L::T("no_internet_access"), shipped);
    EXPECT_EQ(LuaMap::GetAsText("BUNDLE"), "arrived");
    EXPECT_EQ(LuaMap::GetAsText("KEPT"), "yes");
}

TEST(DataBundles, APackAsDeepAsTheServerServesItReachesTheGame) {
    const ServerFolder folder;
    folder.WriteContent(
        "Localization/English.json",
        R"({"id": "English", "terms": [{"id": "hello", "text": "Served"}], "notes": )" + Nested(61) + "}");
    const server::Server server(folder.Options());
    L::Init();

    EXPECT_EQ(ExchangeVersionsWith(server.Url()), ErrorCode::SUCCESS);
    // SUCCESS comes back even when a pack is dropped, as the test above shows, so the text has to
    // prove the arrival.
    EXPECT_EQ(L::T("hello"), "Served");
}

} // namespace
