#include <gmock/gmock.h>

#include "support/server/TestServer.h"

using namespace support;
using Json = nlohmann::json;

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
    for (const auto& c : cases) {
        const ServerFolder folder;
        Json settings = Json::parse(std::ifstream(ServerFolder::GameContent() / "Settings.json"));
        settings["httpLimits"] = c.limits;
        folder.WriteContent("Settings.json", settings.dump());
        try {
            const server::Server server(folder.Options());
            ADD_FAILURE() << "started with " << c.limits;
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(c.named)) << c.limits;
        }
    }
}
