#include <gmock/gmock.h>

#include "support/server/TestServer.h"

using namespace support;
using Json = nlohmann::json;

namespace {

void ExpectStartRefused(const char* member, const Json& value, const char* named) {
    const ServerFolder folder;
    Json settings = Json::parse(std::ifstream(ServerFolder::GameContent() / "Settings.json"));
    settings[member] = value;
    folder.WriteContent("Settings.json", settings.dump());
    try {
        const server::Server server(folder.Options());
        ADD_FAILURE() << "started with " << member << " " << value;
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr(named)) << value;
    }
}

} // namespace

TEST(HttpLimits, AFigureOutOfRangeRefusesTheStartAndNamesIt) {
    const struct {
        Json limits;
        const char* named;
    } cases[] = {
        {{{"connections", -1}}, "httpLimits.connections"},
        {{{"connections", 0}}, "httpLimits.connections"},
        {{{"connectionsPerAddress", 2.5}}, "httpLimits.connectionsPerAddress"},
        {{{"headerBytes", -1}}, "httpLimits.headerBytes"},
        {{{"headerLines", "64"}}, "httpLimits.headerLines"},
        {{{"requestSeconds", 1e10}}, "httpLimits.requestSeconds"},
        {{{"replySeconds", 0}}, "httpLimits.replySeconds"},
        {{{"bodyBytes", 18446744073709551615u}}, "httpLimits.bodyBytes"},
        {{{"bufferedBytes", 1000}}, "bufferedBytes"},
        {Json::array(), "httpLimits"},
    };
    for (const auto& c : cases) ExpectStartRefused("httpLimits", c.limits, c.named);
}

TEST(ChatLimits, AFigureOutOfRangeRefusesTheStartAndNamesIt) {
    const struct {
        Json limits;
        const char* named;
    } cases[] = {
        {{{"sendsPerMinute", 0}}, "chat.sendsPerMinute"},
        {{{"sendsPerMinute", 1e10}}, "chat.sendsPerMinute"},
        {{{"unreadPerSender", 2.5}}, "chat.unreadPerSender"},
        {{{"oldestPerSender", "20"}}, "chat.oldestPerSender"},
        {{{"messagesPerReply", 1'000'000}}, "chat.messagesPerReply"},
        {Json::array(), "chat"},
    };
    for (const auto& c : cases) ExpectStartRefused("chat", c.limits, c.named);
}
