#include <gmock/gmock.h>

#include "support/server/TestServer.h"

using namespace support;
using Json = nlohmann::json;

TEST(RelayLimits, AFigureOutOfRangeRefusesTheStartAndNamesIt) {
    const struct {
        Json figures;
        const char* named;
    } cases[] = {
        {{{"placesPerHost", 0}}, "relay.placesPerHost"},
        {{{"handshakesPerHost", 1.5}}, "relay.handshakesPerHost"},
        {{{"heldBytesPerPeer", 1000}}, "relay.heldBytesPerPeer"},
        {{{"heldBytes", -1}}, "relay.heldBytes"},
        {{{"silenceSeconds", 0}}, "relay.silenceSeconds"},
        {{{"lobbySeconds", "50"}}, "relay.lobbySeconds"},
        {{{"queueBytes", 100}}, "relay.queueBytes"},
        {{{"callBytesPerSecond", 18446744073709551615u}}, "relay.callBytesPerSecond"},
    };
    for (const auto& c : cases) {
        const ServerFolder folder;
        folder.SetRelayFigures(c.figures);
        try {
            const server::Server server(folder.Options());
            ADD_FAILURE() << "started with " << c.figures;
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(c.named)) << c.figures;
        }
    }
}
