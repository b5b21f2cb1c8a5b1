#include <gmock/gmock.h>

#include <optional>

#include "engine/http/Http.h"
#include "server/Server.h"
#include "support/engine/EngineTest.h"
#include "support/server/TestCertificate.h"
#include "support/server/TestServer.h"

using namespace engine;
using namespace support;

namespace {

HttpResponse Fetch(const std::string& url) {
    std::optional<HttpResponse> reply;
    Http::Send({.url = url}, [&reply](const HttpResponse& response) { reply = response; });
    EXPECT_TRUE(RunUntil([&] { return reply.has_value(); }));
    return reply.value_or(HttpResponse());
}

// The game readies TLS its own lean way before anything else in the process does, and a handshake must still find all
// that it needs: its algorithms, the certificate's signature, the check of the host's name.
TEST(SecureTransport, TheGameReachesAServerOverTlsThatItsCertificateVouchesFor) {
    EXPECT_EQ(Fetch("https://127.0.0.1:1/status").status, 0);
    for (const bool rsa : {false, true}) {
        const ServerFolder folder;
        auto options = folder.Options();
        options.tlsCertificate = options.dataFolder.parent_path() / "cert.pem";
        options.tlsKey = options.dataFolder.parent_path() / "key.pem";
        WriteCertificate(options.tlsCertificate, options.tlsKey, rsa);
        const server::Server server(options);
        const std::string url = "https://127.0.0.1:" + std::to_string(server.Port()) + "/status";

        Http::SetCaFile({});
        EXPECT_EQ(Fetch(url).status, 0) << "trusted a certificate that nobody vouched for, rsa " << rsa;
        Http::SetCaFile(options.tlsCertificate);
        const HttpResponse reply = Fetch(url);
        EXPECT_EQ(reply.status, 200) << "rsa " << rsa;
        EXPECT_THAT(reply.body, testing::Not(testing::IsEmpty())) << "rsa " << rsa;
    }
}

} // namespace
