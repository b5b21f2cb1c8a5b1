/*
 * Runs the server inside the test and points the game's requests at it. Requests end in callbacks
 * that come while frames run, so the methods here start something and then Settle before they look
 * at the outcome. Failures and timeouts are thrown as exceptions, which stops a test at its cause.
 */
#include "support/game/TestBackend.h"

#include "game/economy/GoodsChanges.h"

#include <nlohmann/json.hpp>

#include "engine/app/Files.h"
#include "engine/app/Resources.h"
#include "game/backend/Account.h"
#include "game/backend/RestAPI.h"
#include "game/core/DeploymentSettings.h"
#include "game/core/events/ClientEvent.h"
#include "game/shell/DeviceInfo.h"
#include "game/shell/Globals.h"
#include "server/Server.h"
#include "support/engine/EngineTest.h"
#include "support/game/EventLog.h"

using namespace Trevalon;

namespace support {

TestBackend::TestBackend() {
    Restart();
    UseServer(m_server->Url());
    DeviceInfo::Init();
    RestAPI::Init(DEPLOYMENT_TYPE::PRODUCTION);
    Globals::IsOnline = true;
}

// Defined here, where server::Server is a complete type; the header only declares it, and
// unique_ptr could not delete it there.
TestBackend::~TestBackend() = default;

void TestBackend::LogIn() {
    // Listens before the login starts, so that an early event is not missed.
    const EventLog<ClientEvent> heard({ClientEvent::USER_LOGIN_SUCCESS, ClientEvent::USER_LOGIN_ERROR});
    Account::Init();
    if (!RunUntil([&] { return !heard.events.empty(); })) throw std::runtime_error("The login never ended");
    if (heard.Last().type == ClientEvent::USER_LOGIN_ERROR)
        throw std::runtime_error("The login failed with " + NameOf(heard.Last().errorCode));
    Settle();
    // Hands the server's record to GoodsChanges, and the second Settle waits for whatever requests
    // that causes.
    Trevalon::GoodsChanges::OnAccountRead(AccountData().dump());
    Settle();
}

void TestBackend::Settle() {
    if (!RunUntil(HTTP::IsIdle)) throw std::runtime_error("A request never ended");
}

nlohmann::ordered_json TestBackend::AccountData() {
    Settle();
    Reply reply;
    RestAPI::GetCurrentAccountData(reply.OnComplete(), reply.OnError());
    Settle();
    if (reply.code != ErrorCode::SUCCESS) throw std::runtime_error("No account data: " + NameOf(reply.code));
    return nlohmann::ordered_json::parse(reply.text);
}

void TestBackend::Stop() { m_server.reset(); }

void TestBackend::Restart() {
    // The old server must be gone before the new one is built, since both use the same port. The
    // assignment alone would build the new one first.
    Stop();
    m_server = std::make_unique<server::Server>(server::ServerOptions{.dataFolder = Files::DataFolder() / "server",
                                                                      .contentFolder = Resources::ContentFolder(),
                                                                      .port = m_port,
                                                                      .builtIn = true});
    m_port = m_server->Port();
}

// Both callbacks hold a pointer to this Reply, so it must stay in place until the request has
// ended.
ReplyCallback Reply::OnComplete() {
    return [this](const std::string& received) { *this = {received, ErrorCode::SUCCESS}; };
}

ErrorCallback Reply::OnError() {
    return [this](ErrorCode received) { *this = {"", received}; };
}

} // namespace support
