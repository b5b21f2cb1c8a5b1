#pragma once

#include <memory>
#include <string>

#include "game/backend/HTTP.h"

namespace server {
class Server;
}

namespace support {

/// The real server, in the test's process and with the game's own content, and the game pointed at it.
///
///     support::TestBackend backend;
///     backend.LogIn();
///     Store::Give("coins", 5);
///     GoodsChanges::Send();
///     EXPECT_EQ(backend.AccountData()["economy"]["items"]["coins"], 5);
class TestBackend {
public:
    TestBackend();
    ~TestBackend();

    /// Logs in as the boot does: the stored player, or a new one when there is none, and from then on sends the changes
    /// of the player's goods. It starts no other service.
    /// Throws when the login fails.
    void LogIn();

    /// Runs frames until every request has had its answer. Throws when that takes too long.
    static void Settle();
    /// The player's record as the server has it, once everything under way has arrived.
    static nlohmann::ordered_json AccountData();

    /// The server goes away, and comes back on the same port with the same accounts.
    void Stop();
    void Restart();

    /// For a second player: `support::TestAccount rival(backend.Port())`.
    int Port() const { return m_port; }
    server::Server& Server() const { return *m_server; }

private:
    std::unique_ptr<server::Server> m_server;
    int m_port = 0;
};

/// Collects how a request ends: `RestAPI::GetFriends(reply.OnComplete(), reply.OnError()); backend.Settle();`
struct Reply {
    std::string text;
    /// NONE until a callback has run, and SUCCESS when that was the first.
    Trevalon::ErrorCode code = Trevalon::ErrorCode::NONE;

    Trevalon::ReplyCallback OnComplete();
    Trevalon::ErrorCallback OnError();
};

} // namespace support
