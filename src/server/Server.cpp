/*
 * Checks the options, then builds the backend on its database, an HTTP listener and a UDP relay
 * that share one clock and one port number. Server forwards its calls to Parts, whose constructor
 * does the set-up and throws when a step fails, so a Server that exists has both ports open. Parts
 * destroys its members in reverse order: relay, listener, backend, and then the clock.
 */
#include "server/Server.h"

#include <arpa/inet.h>
#include <fmt/format.h>

#include "protocol/Settings.h"
#include "server/Clock.h"
#include "server/api/Backend.h"
#include "server/api/HttpLimits.h"
#include "server/api/HttpListener.h"
#include "server/relay/Relay.h"
#include "server/relay/RelayLimits.h"

namespace server {
namespace {

/// Places at the relay beyond the user limit, for those who are being told that it is full.
constexpr int kSparePeers = 32;
/// A free TCP port may be taken for UDP.
constexpr int kFreePortAttempts = 20;

// True for "localhost" and for a dotted IPv4 address whose first byte is 127, which ntohl puts on
// top: 0x7F000002 >> 24 is 0x7F. Other names and IPv6 forms do not count, so they need TLS.
bool IsLoopback(const std::string& host) {
    in_addr address{};
    return host == "localhost" ||
           (inet_pton(AF_INET, host.c_str(), &address) == 1 && ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET);
}

// Runs in the initialiser of options, the first member, so that a refusal comes before the data
// folder is made or a port is opened.
const ServerOptions& Checked(const ServerOptions& options) {
    if (options.tlsCertificate.empty() != options.tlsKey.empty())
        throw std::runtime_error("TLS needs both a certificate and its key");
    if (!IsLoopback(options.host) && options.tlsCertificate.empty())
        throw std::runtime_error(fmt::format("Listening on {} needs a TLS certificate and key", options.host));
    return options;
}

std::filesystem::path DatabaseFile(const std::filesystem::path& dataFolder) {
    std::filesystem::create_directories(dataFolder);
    return dataFolder / "server.db";
}

} // namespace

/// In the order in which they need each other, so that the threads stop first.
struct Server::Parts {
    explicit Parts(const ServerOptions& given)
        : options(Checked(given)),
          // Before the database, so that a setting out of range refuses the start at once.
          httpLimits(HttpLimits::Load(options.contentFolder)),
          backend(DatabaseFile(options.dataFolder), options.contentFolder, clock, IsLoopback(options.host),
                  options.builtIn) {
        const auto table = protocol::Settings::Load(options.contentFolder).scrambleTable;
        const auto limits = RelayLimits::Load(options.contentFolder);
        for (int attempts = options.port == 0 ? kFreePortAttempts : 1; !OpenPorts(table, limits);)
            if (--attempts == 0)
                throw std::runtime_error(fmt::format("Cannot listen on {}:{}", options.host, options.port));
    }

    bool OpenPorts(const protocol::ScrambleTable& table, const RelayLimits& limits) {
        // With port 0 the number is known once the listener is open, so the relay asks it for the
        // number to use for UDP. On a further attempt the new listener opens before the assignment
        // destroys the old one.
        http = HttpListener::Open(options, httpLimits, backend, table);
        if (!http) return false;
        auto socket = protocol::room::Socket::Listen(options.host, http->Port(), options.maxRelayUsers + kSparePeers,
                                                     limits.socket);
        if (!socket) return false;
        relay.emplace(std::move(socket), clock, options.maxRelayUsers, limits);
        return true;
    }

    const ServerOptions options;
    const HttpLimits httpLimits;
    Clock clock;
    Backend backend;
    std::unique_ptr<HttpListener> http;
    std::optional<Relay> relay;
};

Server::Server(const ServerOptions& options) : m_parts(std::make_unique<Parts>(options)) {}

Server::~Server() = default;

std::string Server::Url() const {
    const ServerOptions& options = m_parts->options;
    return fmt::format("{}://{}:{}", options.tlsCertificate.empty() ? "http" : "https", options.host, Port());
}

int Server::Port() const { return m_parts->http->Port(); }

void Server::AdvanceClock(double seconds) { m_parts->clock.Advance(seconds); }

void Server::SetClockRunning(bool running) { m_parts->clock.SetRunning(running); }

} // namespace server
