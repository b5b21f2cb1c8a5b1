#include <gmock/gmock.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <poll.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "server/api/HttpListener.h"
#include "server/api/TlsContext.h"
#include "support/server/TestCertificate.h"
#include "support/server/TestServer.h"

using namespace support;
using namespace std::chrono_literals;
using Json = nlohmann::json;

namespace {

/// Far beyond any limit the server sets, so that running out of it means the server did not act.
constexpr auto kPatience = 20s;
/// More than the server reads of what follows a request that it has answered.
const std::string kPadding(100'000, ' ');

/// A client socket, closed with it.
class Client {
public:
    /// Connects from a loopback address of its own choosing (all of 127/8 is loopback), as a neighbour would.
    /// A small receive buffer makes a reader that takes its reply slowly.
    Client(int port, const char* from = "127.0.0.1", int receiveBufferBytes = 0)
        : m_socket(socket(AF_INET, SOCK_STREAM, 0)) {
        if (receiveBufferBytes > 0)
            setsockopt(m_socket, SOL_SOCKET, SO_RCVBUF, &receiveBufferBytes, sizeof receiveBufferBytes);
        sockaddr_in local{AF_INET, 0, {}, {}};
        inet_pton(AF_INET, from, &local.sin_addr);
        bind(m_socket, reinterpret_cast<const sockaddr*>(&local), sizeof local);
        const sockaddr_in server{AF_INET, htons(static_cast<uint16_t>(port)), {htonl(INADDR_LOOPBACK)}, {}};
        if (connect(m_socket, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0)
            ADD_FAILURE() << "Cannot connect from " << from;
    }
    Client(Client&& other) noexcept : m_socket(std::exchange(other.m_socket, -1)) {}
    ~Client() {
        if (m_socket >= 0) close(m_socket);
    }

    bool Send(std::string_view bytes) const {
        return send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }

    /// All that the server sends until it hangs up.
    std::string ReadAll() const {
        std::string all;
        char buffer[4096];
        pollfd wait{m_socket, POLLIN, 0};
        for (ssize_t count; poll(&wait, 1, std::chrono::milliseconds(kPatience).count()) == 1 &&
                            (count = recv(m_socket, buffer, sizeof buffer, 0)) > 0;)
            all.append(buffer, count);
        return all;
    }

    /// What the server has sent by the time it pauses for a moment.
    std::string ReadSome() const {
        std::string some;
        char buffer[4096];
        pollfd wait{m_socket, POLLIN, 0};
        for (ssize_t count; poll(&wait, 1, some.empty() ? std::chrono::milliseconds(kPatience).count() : 100) == 1 &&
                            (count = recv(m_socket, buffer, sizeof buffer, 0)) > 0;)
            some.append(buffer, count);
        return some;
    }

    /// Whether the server has sent anything yet.
    bool HasBeenAnswered() const {
        pollfd wait{m_socket, POLLIN, 0};
        return poll(&wait, 1, 0) == 1;
    }

    /// Whether the server hangs up within `patience`. Anything it says first is skipped.
    bool HungUpOn(std::chrono::milliseconds patience) const {
        for (auto waited = 0ms; waited < patience; waited += 100ms) {
            pollfd wait{m_socket, POLLIN, 0};
            if (poll(&wait, 1, 100) == 0) continue;
            char buffer[4096];
            if (recv(m_socket, buffer, sizeof buffer, 0) <= 0) return true;
        }
        return false;
    }

private:
    int m_socket;
};

/// Sends each client its byte every tenth of a second, for as long as it lives.
class Dripper {
public:
    explicit Dripper(std::vector<std::pair<const Client*, std::string_view>> drips)
        : m_drips(std::move(drips)), m_thread([this](std::stop_token stop) {
              while (!stop.stop_requested()) {
                  for (const auto& [client, byte] : m_drips) client->Send(byte);
                  std::this_thread::sleep_for(100ms);
              }
          }) {}

private:
    const std::vector<std::pair<const Client*, std::string_view>> m_drips;
    std::jthread m_thread;
};

/// A listener on a port of its own.
std::unique_ptr<server::HttpListener> ListenerWith(const server::HttpLimits& limits,
                                                   server::HttpListener::Handler handler) {
    const int listening = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
    socklen_t length = sizeof address;
    bind(listening, reinterpret_cast<const sockaddr*>(&address), length);
    listen(listening, SOMAXCONN);
    getsockname(listening, reinterpret_cast<sockaddr*>(&address), &length);
    return std::make_unique<server::HttpListener>(listening, ntohs(address.sin_port), limits, nullptr,
                                                  std::move(handler));
}

/// A listener on a port of its own that answers every request with `body`.
std::unique_ptr<server::HttpListener> ListenerAnswering(const server::HttpLimits& limits, const std::string& body) {
    return ListenerWith(limits, [body](const server::HttpRequest&) {
        return server::HttpListener::Reply{200, body, "text/plain"};
    });
}

/// A handler whose requests wait until the test lets them go on, and which counts them.
class HeldHandler {
public:
    server::HttpListener::Handler Handler() {
        return [this](const server::HttpRequest&) {
            std::unique_lock lock(m_mutex);
            ++m_started;
            m_changed.notify_all();
            m_changed.wait(lock, [this] { return m_released; });
            return server::HttpListener::Reply{200, "{}"};
        };
    }

    bool AwaitStarted(int count) {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, kPatience, [&] { return m_started >= count; });
    }

    void Release() {
        const std::lock_guard lock(m_mutex);
        m_released = true;
        m_changed.notify_all();
    }

    int Started() {
        const std::lock_guard lock(m_mutex);
        return m_started;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_started = 0;
    bool m_released = false;
};

std::string Neighbour(int i) { return fmt::format("127.0.0.{}", 2 + i); }

/// The game's own settings with other HTTP limits.
void SetLimits(const ServerFolder& folder, const Json& limits) {
    Json settings = Json::parse(std::ifstream(ServerFolder::GameContent() / "Settings.json"));
    settings["httpLimits"] = limits;
    folder.WriteContent("Settings.json", settings.dump());
}

/// A TLS connection to the server on loopback, handshake done, that gives up after `kPatience` of silence.
class TlsClient {
public:
    /// With a `certificate`, the server must prove that it holds it.
    explicit TlsClient(int port, const std::filesystem::path& certificate = {})
        : m_context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free), m_session(nullptr, SSL_free) {
        if (!certificate.empty()) {
            SSL_CTX_load_verify_locations(m_context.get(), certificate.c_str(), nullptr);
            SSL_CTX_set_verify(m_context.get(), SSL_VERIFY_PEER, nullptr);
        }
        const timeval patience{.tv_sec = kPatience.count()};
        setsockopt(m_connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        const sockaddr_in address{AF_INET, htons(static_cast<uint16_t>(port)), {htonl(INADDR_LOOPBACK)}, {}};
        m_session.reset(SSL_new(m_context.get()));
        m_isConnected = connect(m_connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                        SSL_set_fd(m_session.get(), m_connection) == 1 && SSL_connect(m_session.get()) == 1;
    }
    TlsClient(const TlsClient&) = delete;
    ~TlsClient() { close(m_connection); }

    bool IsConnected() const { return m_isConnected; }
    SSL* Session() const { return m_session.get(); }
    int Socket() const { return m_connection; }

    /// Until the server closes or falls silent.
    std::string ReadAll() {
        std::string reply;
        char buffer[4096];
        for (int count; (count = SSL_read(m_session.get(), buffer, sizeof buffer)) > 0;) reply.append(buffer, count);
        return reply;
    }

private:
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> m_context;
    std::unique_ptr<SSL, decltype(&SSL_free)> m_session;
    int m_connection = socket(AF_INET, SOCK_STREAM, 0);
    bool m_isConnected = false;
};

/// Sends the request over TLS, trusting only `certificate`, and returns all that comes back.
std::string ExchangeOverTls(int port, const std::filesystem::path& certificate, std::string_view request) {
    TlsClient client(port, certificate);
    const bool sent =
        client.IsConnected() && SSL_write(client.Session(), request.data(), static_cast<int>(request.size())) > 0;
    return sent ? client.ReadAll() : "";
}

/// The first bytes of a TLS handshake, which a stranger can send again and again at no cost of its own.
std::string ClientHello() {
    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    const std::unique_ptr<SSL, decltype(&SSL_free)> session(SSL_new(context.get()), SSL_free);
    BIO* written = BIO_new(BIO_s_mem());
    SSL_set_bio(session.get(), BIO_new(BIO_s_mem()), written);
    SSL_connect(session.get());
    char* bytes = nullptr;
    const long length = BIO_get_mem_data(written, &bytes);
    return {bytes, static_cast<size_t>(length)};
}

/// Sends each piece in a TLS record of its own, all of them in one go, as a client that writes a head and then its body
/// in parts does, and returns all that comes back.
std::string ExchangeRecordsOverTls(int port, const std::vector<std::string>& pieces) {
    TlsClient client(port);
    if (!client.IsConnected()) return "";
    // Gathering the records first lets the server find them all waiting at once.
    BIO* records = BIO_new(BIO_s_mem());
    SSL_set0_wbio(client.Session(), records);
    for (const std::string& piece : pieces) SSL_write(client.Session(), piece.data(), static_cast<int>(piece.size()));
    char* bytes = nullptr;
    const long length = BIO_get_mem_data(records, &bytes);
    return send(client.Socket(), bytes, length, MSG_NOSIGNAL) == length ? client.ReadAll() : "";
}

} // namespace

TEST(HttpListener, ClientsThatSayNothingOrDripDoNotKeepOthersWaiting) {
    const ServerFolder folder;
    const server::Server server(folder.Options());
    constexpr int kIdle = 200, kDripping = 40, kAddresses = 10;
    std::vector<Client> idle, dripping;
    for (int i = 0; i < kIdle; ++i) idle.emplace_back(server.Port(), Neighbour(i % kAddresses).c_str());
    for (int i = 0; i < kDripping; ++i) {
        dripping.emplace_back(server.Port(), Neighbour(i % kAddresses).c_str());
        dripping.back().Send("GET /status HTTP/1.1\r\n");
    }
    std::vector<std::pair<const Client*, std::string_view>> drips;
    for (const Client& client : dripping) drips.emplace_back(&client, "X");
    const Dripper dripper(drips);

    // What a game does as it boots for the first time, each on a connection of its own.
    const TestAccount ann(server.Port());
    EXPECT_EQ(ann.Ask("GET /user/data")["id"], ann.id);
    for (int poll = 0; poll < 10; ++poll) EXPECT_EQ(ann.Ask("GET /status"), R"({"requests":[]})"_json);
}

TEST(HttpListener, ConnectionsStillArrivingMakeRoomBeforeAReplyOnItsWay) {
    constexpr int kLimit = 4;
    const std::string body(4 << 20, 'x');
    const struct {
        const char* name;
        server::HttpLimits limits;
        bool othersShareTheAddress;
    } cases[] = {
        {"at the limit of one address", {.connectionsPerAddress = kLimit}, true},
        {"at the limit of all connections", {.connections = kLimit}, false},
    };
    for (const auto& c : cases) {
        const auto listener = ListenerAnswering(c.limits, body);
        const Client reader(listener->Port(), Neighbour(0).c_str(), 4096);
        reader.Send("GET /news HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n");
        // Its reply is on its way, far larger than the sockets hold; the pause lets the worker hand the rest back.
        for (auto waited = 0ms; !reader.HasBeenAnswered() && waited < kPatience; waited += 10ms)
            std::this_thread::sleep_for(10ms);
        std::this_thread::sleep_for(300ms);
        std::vector<Client> idle;
        for (int i = 0; i < kLimit + 2; ++i)
            idle.emplace_back(listener->Port(), Neighbour(c.othersShareTheAddress ? 0 : 1 + i).c_str());
        EXPECT_TRUE(idle.front().HungUpOn(kPatience)) << c.name;
        EXPECT_THAT(reader.ReadAll(), testing::EndsWith("\r\n\r\n" + body)) << c.name;
    }
}

TEST(HttpListener, HangsUpOnARequestThatDoesNotArriveWholeInTime) {
    const ServerFolder folder;
    SetLimits(folder, {{"requestSeconds", 0.5}});
    const server::Server server(folder.Options());
    const struct {
        const char* name;
        std::string_view opening;
        std::string_view drip;
    } cases[] = {
        {"silent", "", ""},
        {"half a request", "POST /user HTTP/1.1\r\nHost: a\r\nContent-Length: 10\r\n\r\n{}", ""},
        {"a header a byte at a time", "GET /status HTTP/1.1\r\n", "X"},
        {"a body a byte at a time", "POST /user HTTP/1.1\r\nHost: a\r\nContent-Length: 100000\r\n\r\n", " "},
    };
    std::vector<Client> clients;
    std::vector<std::pair<const Client*, std::string_view>> drips;
    for (const auto& c : cases) clients.emplace_back(server.Port()).Send(c.opening);
    for (size_t i = 0; i < std::size(cases); ++i)
        if (!cases[i].drip.empty()) drips.emplace_back(&clients[i], cases[i].drip);
    const Dripper dripper(drips);
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_TRUE(clients[i].HungUpOn(kPatience)) << cases[i].name;
    EXPECT_EQ(AskHttp(server.Port(), "GET /status").status, 200);
}

TEST(HttpListener, AFloodFromOneAddressMakesRoomForItsHonestGamesAndNoOneElses) {
    const ServerFolder folder;
    constexpr int kPerAddress = 4;
    SetLimits(folder,
              {{"connectionsPerAddress", kPerAddress}, {"connections", 3 * kPerAddress}, {"requestSeconds", 60}});
    const server::Server server(folder.Options());
    const Client neighbour(server.Port(), Neighbour(0).c_str());
    std::vector<Client> flood;
    for (int i = 0; i < 3 * kPerAddress; ++i) flood.emplace_back(server.Port());

    // The honest request from the flooding address came last, and so stays.
    EXPECT_EQ(AskHttp(server.Port(), "GET /status").status, 200);
    for (int i = 0; i < std::ssize(flood); ++i)
        EXPECT_EQ(flood[i].HungUpOn(i < 2 * kPerAddress + 1 ? kPatience : 500ms), i < 2 * kPerAddress + 1) << i;
    EXPECT_FALSE(neighbour.HungUpOn(500ms));

    // At the limit of all connections the oldest unfinished one makes room, here the neighbour's.
    std::vector<Client> others;
    for (int i = 1; i <= 2 * kPerAddress + 1; ++i) others.emplace_back(server.Port(), Neighbour(i).c_str());
    EXPECT_TRUE(neighbour.HungUpOn(kPatience));
    EXPECT_EQ(AskHttp(server.Port(), "GET /status").status, 200);
}

TEST(HttpListener, RefusesAnOversizedHeaderBlockAndStopsReadingIt) {
    const ServerFolder folder;
    const server::Server server(folder.Options());
    const auto line = [](int i) { return fmt::format("X-Filler-{}: {}\r\n", i, std::string(60, 'x')); };

    std::string manyLines = "GET /status HTTP/1.1\r\n";
    for (int i = 0; i < 1000; ++i) manyLines += line(i);
    const std::string longLine = "GET /status HTTP/1.1\r\nX-Filler: " + std::string(100'000, 'x') + "\r\n\r\n";
    for (const std::string& request : {manyLines + "\r\n", longLine})
        EXPECT_THAT(ExchangeBytes(server.Port(), request), testing::StartsWith("HTTP/1.1 431 ")) << request.size();

    // An endless block: the server hangs up long before it could have taken it in.
    const Client flood(server.Port());
    constexpr size_t kFloodBytes = 64 << 20;
    std::string chunk;
    for (int i = 0; chunk.size() < (1 << 20); ++i) chunk += line(i);
    size_t sent = 0;
    flood.Send("GET /status HTTP/1.1\r\n");
    while (sent < kFloodBytes && flood.Send(chunk)) sent += chunk.size();
    EXPECT_LT(sent, kFloodBytes);
    EXPECT_EQ(AskHttp(server.Port(), "GET /status").status, 200);
}

TEST(HttpListener, ServesOverTlsBesideClientsThatNeverShakeHands) {
    const ServerFolder folder;
    auto options = folder.Options();
    options.tlsCertificate = options.dataFolder.parent_path() / "cert.pem";
    options.tlsKey = options.dataFolder.parent_path() / "key.pem";
    WriteCertificate(options.tlsCertificate, options.tlsKey);
    const server::Server server(options);
    std::vector<Client> silent;
    for (int i = 0; i < 40; ++i) silent.emplace_back(server.Port(), Neighbour(i % 4).c_str());
    const Client plain(server.Port());
    plain.Send(HttpRequest("GET /status", ""));

    const std::string login = HttpRequest("POST /user", R"({"inventory": "dutch", "pet_id": "wolf"})");
    EXPECT_THAT(ExchangeOverTls(server.Port(), options.tlsCertificate, login), testing::HasSubstr(R"("clientSecret")"));
    EXPECT_TRUE(plain.HungUpOn(kPatience));
}

TEST(HttpListener, AFloodOfHandshakesFromOneAddressHoldsUpAnotherByAFewOnly) {
    const ServerFolder folder;
    SetLimits(folder, {{"connectionsPerAddress", 2000}, {"requestSeconds", 60}});
    auto options = folder.Options();
    options.tlsCertificate = options.dataFolder.parent_path() / "cert.pem";
    options.tlsKey = options.dataFolder.parent_path() / "key.pem";
    // The dearest to serve.
    WriteCertificate(options.tlsCertificate, options.tlsKey, true);
    const server::Server server(options);
    constexpr int kFlood = 1000;
    const std::string hello = ClientHello();
    std::vector<std::optional<Client>> flood(kFlood);
    for (auto& client : flood) client.emplace(server.Port(), Neighbour(0).c_str()).Send(hello);
    // Each that has been answered hangs up and comes again, so that the flood never ebbs.
    std::atomic<int> answered = 0;
    const std::jthread again([&](std::stop_token stop) {
        while (!stop.stop_requested())
            for (auto& client : flood)
                if (client->HasBeenAnswered()) {
                    client.emplace(server.Port(), Neighbour(0).c_str()).Send(hello);
                    ++answered;
                }
    });
    while (answered < kFlood) std::this_thread::sleep_for(10ms);

    const int before = answered;
    TlsClient game(server.Port(), options.tlsCertificate);
    EXPECT_TRUE(game.IsConnected());
    EXPECT_LT(answered - before, kFlood / 4);
    const std::string request = HttpRequest("GET /status", "");
    SSL_write(game.Session(), request.data(), static_cast<int>(request.size()));
    EXPECT_THAT(game.ReadAll(), testing::StartsWith("HTTP/1.1 200 "));
}

TEST(HttpListener, TakesALargeBodyOverTlsWhateverRecordsItComesIn) {
    const ServerFolder folder;
    SetLimits(folder, {{"requestSeconds", 2}});
    auto options = folder.Options();
    options.tlsCertificate = options.dataFolder.parent_path() / "cert.pem";
    options.tlsKey = options.dataFolder.parent_path() / "key.pem";
    WriteCertificate(options.tlsCertificate, options.tlsKey);
    const server::Server server(options);
    constexpr size_t kRecordBytes = 16 * 1024;
    for (const int records : {1, 3, 4, 5, 8, 20}) {
        const std::string body = fmt::format(R"({{"name": "{}"}})", std::string(records * kRecordBytes - 12, 'x'));
        std::vector<std::string> pieces = {fmt::format(
            "PUT /user HTTP/1.1\r\nHost: a\r\nConnection: close\r\nContent-Length: {}\r\n\r\n", body.size())};
        for (size_t start = 0; start < body.size(); start += kRecordBytes)
            pieces.push_back(body.substr(start, kRecordBytes));
        EXPECT_THAT(ExchangeRecordsOverTls(server.Port(), pieces), testing::StartsWith("HTTP/1.1 ")) << records;
    }
}

TEST(HttpListener, ManyLargeBodiesArrivingSlowlyCannotExhaustItsMemory) {
    const ServerFolder folder;
    SetLimits(folder, {{"bufferedBytes", 400'000}, {"bodyBytes", 320'000}, {"requestSeconds", 60}});
    const server::Server server(folder.Options());
    const auto upload = [](int bytes) {
        return fmt::format("PUT /user HTTP/1.1\r\nHost: a\r\nContent-Length: {}\r\n\r\n{{", bytes);
    };
    const Client large(server.Port(), Neighbour(0).c_str()), older(server.Port(), Neighbour(1).c_str()),
        newer(server.Port(), Neighbour(2).c_str());
    large.Send(upload(300'000));
    older.Send(upload(60'000));
    EXPECT_FALSE(large.HungUpOn(500ms));

    newer.Send(upload(60'000));
    EXPECT_TRUE(large.HungUpOn(kPatience));
    EXPECT_FALSE(older.HungUpOn(500ms));
    EXPECT_FALSE(newer.HungUpOn(500ms));
    EXPECT_EQ(AskHttp(server.Port(), "GET /status").status, 200);
}

TEST(HttpListener, ClientsOfOneAddressThatAskOneAfterAnotherAreNeverTurnedAway) {
    // A household's games on new connections, back to back: each finished reply frees its place at once.
    constexpr int kClients = 12, kRequestsEach = 150;
    const auto listener = ListenerAnswering({}, "{}");
    std::atomic<int> unanswered = 0;
    {
        std::vector<std::jthread> clients;
        for (int i = 0; i < kClients; ++i)
            clients.emplace_back([&] {
                for (int request = 0; request < kRequestsEach; ++request)
                    unanswered += AskHttp(listener->Port(), "GET /status").status != 200;
            });
    }
    EXPECT_EQ(unanswered, 0);
}

TEST(HttpListener, AReplyArrivesWholeWhatEverTheClientSendsAfterItsRequest) {
    const std::string body(145'000, 'x');
    const auto listener = ListenerAnswering({}, body);
    const struct {
        const char* name;
        std::string request;
        std::string_view after;
    } cases[] = {
        {"a line break too many", HttpRequest("GET /news", ""), "\r\n"},
        {"more than the server reads", HttpRequest("GET /news", ""), std::string_view(kPadding)},
        {"HTTP/1.0 and a line break", "GET /news HTTP/1.0\r\n\r\n", "\r\n"},
    };
    for (const auto& c : cases) {
        // Its small buffer keeps most of the reply in the server's socket while the server is done with it.
        const Client reader(listener->Port(), "127.0.0.1", 4096);
        reader.Send(c.request);
        for (auto waited = 0ms; !reader.HasBeenAnswered() && waited < kPatience; waited += 10ms)
            std::this_thread::sleep_for(10ms);
        reader.Send(c.after);
        std::this_thread::sleep_for(200ms);
        EXPECT_THAT(reader.ReadAll(), testing::EndsWith("\r\n\r\n" + body)) << c.name;
    }
}

TEST(HttpListener, AConnectionCarriesRequestsOneAfterAnotherWithinItsBounds) {
    const auto listener = ListenerAnswering({.requestsPerConnection = 3, .idleSeconds = 0.5}, "{}");
    const std::string request = "GET /status HTTP/1.1\r\nHost: a\r\n\r\n";
    const std::string reply = "\r\n\r\n{}";
    const Client game(listener->Port());
    for (int i = 0; i < 2; ++i) {
        game.Send(request);
        EXPECT_THAT(game.ReadSome(), testing::AllOf(testing::StartsWith("HTTP/1.1 200 "), testing::EndsWith(reply)));
    }
    // The last that it carries says so, and the server hangs up after it.
    game.Send(request);
    EXPECT_THAT(game.ReadAll(), testing::AllOf(testing::HasSubstr("Connection: close\r\n"), testing::EndsWith(reply)));

    const Client idle(listener->Port());
    idle.Send(request);
    EXPECT_THAT(idle.ReadSome(), testing::EndsWith(reply));
    EXPECT_TRUE(idle.HungUpOn(kPatience));
}

TEST(HttpListener, RepliesThatWaitInSocketsCountTowardItsMemory) {
    // Readers that take nothing: each reply lies in its socket, where the system would keep it after a close.
    const std::string body(300'000, 'x');
    const auto listener = ListenerAnswering({.replySeconds = 60, .bodyBytes = 1000, .bufferedBytes = 700'000}, body);
    std::vector<Client> readers;
    for (int i = 0; i < 3; ++i) {
        readers.emplace_back(listener->Port(), Neighbour(i).c_str(), 4096);
        readers.back().Send(HttpRequest("GET /news", ""));
        for (auto waited = 0ms; !readers.back().HasBeenAnswered() && waited < kPatience; waited += 10ms)
            std::this_thread::sleep_for(10ms);
    }
    // Two of them fit the budget, so one is cut, long before its time runs out.
    EXPECT_EQ(std::ranges::count_if(readers, [](const Client& reader) { return reader.HungUpOn(1s); }), 1);
    EXPECT_EQ(AskHttp(listener->Port(), "GET /status").status, 200);
}

// A server that stops starts nothing more: the requests still queued never run, and their clients are told at once by
// the hang-up, while the requests under way end with their replies.
TEST(HttpListener, RequestsStillQueuedWhenItStopsNeverRun) {
    constexpr int kWorkers = server::HttpListener::kWorkerThreads;
    HeldHandler handler;
    auto listener = ListenerWith({}, handler.Handler());
    // Whatever fails, the listener's end must not wait for ever on the requests that the handler holds.
    const struct Releasing {
        HeldHandler& handler;
        ~Releasing() { handler.Release(); }
    } releasing{handler};
    const std::string request = HttpRequest("GET /status", "");
    std::vector<Client> underWay, queued;
    for (int i = 0; i < kWorkers; ++i) underWay.emplace_back(listener->Port()).Send(request);
    ASSERT_TRUE(handler.AwaitStarted(kWorkers));
    for (int i = 0; i < 3; ++i) queued.emplace_back(listener->Port()).Send(request);

    std::jthread stopping([&] { listener.reset(); });
    for (const Client& client : queued) EXPECT_TRUE(client.HungUpOn(kPatience));
    handler.Release();
    stopping.join();

    EXPECT_EQ(handler.Started(), kWorkers) << "no queued request ran";
    for (const Client& client : underWay) EXPECT_THAT(client.ReadAll(), testing::StartsWith("HTTP/1.1 200 "));
}
