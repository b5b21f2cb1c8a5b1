#include <benchmark/benchmark.h>

#include <netinet/tcp.h>
#include <openssl/ssl.h>
#include <poll.h>

#include <atomic>
#include <deque>
#include <sstream>

#include "server/api/HttpListener.h"
#include "server/api/TlsContext.h"
#include "server/store/Database.h"
#include "support/server/HandshakeForger.h"
#include "support/server/HeapInUse.h"
#include "support/server/RawRoomClient.h"
#include "support/server/TestCertificate.h"
#include "support/server/TestRoomClient.h"
#include "support/server/TestServer.h"

using namespace support;
using namespace protocol::room;
using platform::ConnectionState;

namespace {

constexpr int kAccounts = 10'000;
constexpr int kPollingThreads = 4;
constexpr int kPlayersPerRoom = 4;
constexpr double kStreamSeconds = 0.1;
constexpr double kRaceSeconds = 5;
constexpr int kIdleClients = 1000;
constexpr int kDrippingClients = 100;
/// Each below the server's limit for one address, as if the siege came from many machines.
constexpr int kSiegeAddresses = 25;
constexpr double kSiegeSeconds = 12;
constexpr auto kDripInterval = std::chrono::milliseconds(100);
constexpr int kHeaderFloods = 8;
constexpr size_t kFloodHeaderLines = 1'000'000;
constexpr size_t kFloodLinesPerSend = 10'000;
constexpr int kForgedHandshakesPerSecond = 10'000;
constexpr int kHonestPlayers = 20;
constexpr auto kHonestPlayerInterval = std::chrono::milliseconds(100);
constexpr size_t kCallBytes = 15'000;
constexpr auto kSlowReadInterval = std::chrono::seconds(1);
constexpr auto kLongestFlood = std::chrono::seconds(20);
/// Games that poll as often as the game may send, each from an address of its own, while others do their worst.
constexpr int kHonestGames = 4;
constexpr double kGameSpacingSeconds = 0.06;
constexpr double kShapeSeconds = 12;
constexpr int kStoredAchievements = 2000;
constexpr size_t kLargestBody = 512 * 1024;
constexpr int kCrowdAccounts = 633'000;
constexpr int kSearchers = 4;
constexpr int kSigningUpClients = 10;
constexpr double kSignUpSeconds = 60;
constexpr size_t kUnknownEconomyBytes = 500'000;
constexpr double kTlsRoundSeconds = 3;
/// Enough that the server's handshake threads always have one to shake hands with.
constexpr int kHandshakingClients = 48;
/// Twice the relay's players, each holding its connection and polling as the game does.
constexpr int kTlsGames = 2000;
constexpr double kGamePollSeconds = 10;
/// Below the server's limit of connections for one address.
constexpr int kGamesPerAddress = 50;

double P99(std::vector<double> values) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() * 99 / 100];
}

/// Every account polls once, each on a new connection, as the game does. Wanted: 2,000 a second.
void StatusPolls(benchmark::State& state) {
    const ServerFolder folder;
    const server::Server server(folder.Options());
    std::vector<std::string> headers;
    while (std::ssize(headers) < kAccounts) headers.push_back(TestAccount(server.Port()).Authorization());

    std::atomic<int> answered = 0;
    std::vector<double> seconds(kAccounts);
    for (auto _ : state) {
        std::vector<std::jthread> threads;
        for (int first = 0; first < kPollingThreads; ++first)
            threads.emplace_back([&, first] {
                for (int i = first; i < kAccounts; i += kPollingThreads) {
                    const double start = SteadySeconds();
                    answered += AskHttp(server.Port(), "GET /status", "", headers[i]).body == R"({"requests":[]})";
                    seconds[i] = SteadySeconds() - start;
                }
            });
    }
    if (answered != kAccounts) state.SkipWithError("Some polls went unanswered");
    state.counters["polls"] = benchmark::Counter(answered, benchmark::Counter::kIsRate);
    state.counters["p99_ms"] = P99(seconds) * 1000;
}

/// Loopback connections that say nothing, or drip a header a byte at a time. Whatever the server hangs up on is
/// opened again at once, so that the siege never lets up.
class Siege {
public:
    explicit Siege(int port) : m_port(port) {
        for (int i = 0; i < kIdleClients + kDrippingClients; ++i) m_sockets.push_back(Open(i));
        m_thread = std::jthread([this](std::stop_token stop) {
            while (!stop.stop_requested()) {
                for (int i = 0; i < std::ssize(m_sockets); ++i) {
                    if (HungUp(m_sockets[i])) {
                        close(m_sockets[i]);
                        m_sockets[i] = Open(i);
                        ++reopened;
                    } else if (i >= kIdleClients) {
                        send(m_sockets[i], "X", 1, MSG_NOSIGNAL | MSG_DONTWAIT);
                    }
                }
                std::this_thread::sleep_for(kDripInterval);
            }
        });
    }
    ~Siege() {
        m_thread = {};
        for (int socket : m_sockets) close(socket);
    }

    std::atomic<int> reopened = 0;

private:
    int Open(int i) const {
        const int connection = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in local{AF_INET, 0, {htonl(INADDR_LOOPBACK + 2 + i % kSiegeAddresses)}, {}};
        bind(connection, reinterpret_cast<const sockaddr*>(&local), sizeof local);
        const sockaddr_in address{AF_INET, htons(static_cast<uint16_t>(m_port)), {htonl(INADDR_LOOPBACK)}, {}};
        connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        if (i >= kIdleClients) send(connection, "GET /status HTTP/1.1\r\n", 22, MSG_NOSIGNAL);
        return connection;
    }

    static bool HungUp(int socket) {
        pollfd wait{socket, POLLIN, 0};
        char byte;
        return poll(&wait, 1, 0) == 1 && recv(socket, &byte, 1, MSG_DONTWAIT) <= 0;
    }

    const int m_port;
    std::vector<int> m_sockets;
    std::jthread m_thread;
};

/// One honest game polls, one poll after another, while 1,000 idle and 100 dripping connections are held: `p99_ms`,
/// `worst_ms`, and `boot_ms` for a new account's first three requests. Wanted: p99 under 100 ms.
void StatusPollsUnderSiege(benchmark::State& state) {
    const ServerFolder folder;
    const server::Server server(folder.Options());
    const Siege siege(server.Port());
    std::vector<double> seconds;
    int unanswered = 0;
    double bootSeconds = 0;
    for (auto _ : state) {
        const double bootStart = SteadySeconds();
        const TestAccount ann(server.Port());
        bootSeconds = SteadySeconds() - bootStart;
        for (const double end = SteadySeconds() + kSiegeSeconds; SteadySeconds() < end;) {
            const double start = SteadySeconds();
            unanswered += AskHttp(server.Port(), "GET /status", "", ann.Authorization()).body != R"({"requests":[]})";
            seconds.push_back(SteadySeconds() - start);
        }
    }
    if (unanswered > 0) state.SkipWithError("Some polls went unanswered");
    state.counters["polls"] = benchmark::Counter(seconds.size(), benchmark::Counter::kIsRate);
    state.counters["p99_ms"] = P99(seconds) * 1000;
    state.counters["worst_ms"] = std::ranges::max(seconds) * 1000;
    state.counters["boot_ms"] = bootSeconds * 1000;
    state.counters["siege_reopened"] = siege.reopened.load();
}

/// Honest games, each polling as often as a game may send, from an address of its own, for as long as they run.
class HonestGames {
public:
    explicit HonestGames(int port) {
        for (int i = 0; i < kHonestGames; ++i) m_accounts.emplace_back(port);
        for (int i = 0; i < kHonestGames; ++i)
            m_threads.emplace_back([this, i, port](std::stop_token stop) {
                const std::string from = fmt::format("127.0.1.{}", i + 1);
                while (!stop.stop_requested()) {
                    const double start = SteadySeconds();
                    const bool answered =
                        AskHttp(port, "GET /status", "", m_accounts[i].Authorization(), from.c_str()).body ==
                        R"({"requests":[]})";
                    const double seconds = SteadySeconds() - start;
                    {
                        const std::lock_guard lock(m_mutex);
                        m_seconds.push_back(seconds);
                        m_unanswered += !answered;
                    }
                    std::this_thread::sleep_for(
                        std::chrono::duration<double>(std::max(0.0, kGameSpacingSeconds - seconds)));
                }
            });
    }

    /// Stops them, and gives their figures.
    void Report(benchmark::State& state) {
        m_threads.clear();
        if (m_unanswered > 0) state.SkipWithError("Some honest polls went unanswered");
        state.counters["honest_p99_ms"] = P99(m_seconds) * 1000;
        state.counters["honest_worst_ms"] = m_seconds.empty() ? 0 : std::ranges::max(m_seconds) * 1000;
        state.counters["honest_polls"] = static_cast<double>(m_seconds.size());
    }

private:
    std::vector<TestAccount> m_accounts;
    std::mutex m_mutex;
    std::vector<double> m_seconds;
    int m_unanswered = 0;
    std::vector<std::jthread> m_threads;
};

/// Runs `attack` on `clients` threads, each over and over until the shape's time is up, and counts the replies by
/// status.
template <class Ask>
void RunAttack(benchmark::State& state, int clients, double seconds, Ask attack) {
    std::atomic<int> answered = 0, throttled = 0, refused = 0;
    {
        std::vector<std::jthread> threads;
        const double end = SteadySeconds() + seconds;
        for (int i = 0; i < clients; ++i)
            threads.emplace_back([&, i] {
                while (SteadySeconds() < end) {
                    const HttpReply reply = attack(i);
                    (reply.status == 200 ? answered : reply.status == 429 ? throttled : refused) += 1;
                }
            });
    }
    state.counters["attack_answered"] = answered.load();
    state.counters["attack_429"] = throttled.load();
    state.counters["attack_other"] = refused.load();
}

/// The settings of a shape: the game's own quotas (0), or none (1), to show what bounded work does on its own.
ServerFolder FolderFor(const benchmark::State& state) {
    return ServerFolder(state.range(0) == 0 ? ServerFolder::Paces::Shipped : ServerFolder::Paces::Unbounded);
}

/// One account saves 2,000 achievements, then sends bodies of the largest size that name the last one again and again,
/// one after another. Wanted: the honest games' p99 under 100 ms.
void AchievementFlood(benchmark::State& state) {
    const ServerFolder folder = FolderFor(state);
    const server::Server server(folder.Options());
    const TestAccount attacker(server.Port());
    nlohmann::json all = nlohmann::json::array();
    for (int i = 0; i < kStoredAchievements; ++i)
        all.push_back({{"id", fmt::format("achievement_{:04}", i)}, {"progress", 1}});
    if (attacker.Ask("PUT /user", {{"achievements", all}}) != nlohmann::json::object())
        return state.SkipWithError("The achievements were not saved");
    nlohmann::json repeated = {{"achievements", nlohmann::json::array()}};
    const nlohmann::json last = {{"id", all.back()["id"]}};
    for (size_t bytes = 0; bytes + last.dump().size() + 64 < kLargestBody; bytes += last.dump().size() + 1)
        repeated["achievements"].push_back(last);
    const std::string body = repeated.dump();

    for (auto _ : state) {
        HonestGames games(server.Port());
        RunAttack(state, 1, kShapeSeconds,
                  [&](int) { return AskHttp(server.Port(), "PUT /user", body, attacker.Authorization()); });
        games.Report(state);
    }
    state.counters["named"] = static_cast<double>(repeated["achievements"].size());
}

/// 633,000 accounts, then four clients that search names one after another. Wanted: the honest games' p99 under
/// 100 ms.
void NameSearchCrowd(benchmark::State& state) {
    const ServerFolder folder = FolderFor(state);
    {
        std::filesystem::create_directories(folder.Options().dataFolder);
        server::Database db(folder.Options().dataFolder / "server.db");
        db.Query(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?1) "
            "INSERT INTO users (id, username, created_at, profile) "
            "SELECT 'crowd' || i, 'Racer' || i, 0, json_object('level', 1, 'inventory', 'dutch') FROM n",
            kCrowdAccounts);
    }
    const server::Server server(folder.Options());
    std::vector<TestAccount> searchers;
    for (int i = 0; i < kSearchers; ++i) searchers.emplace_back(server.Port());
    const char* texts[] = {"Racer", "racer6", "Racer63299", "acer", "Nobody"};

    std::atomic<uint64_t> searches = 0;
    for (auto _ : state) {
        HonestGames games(server.Port());
        RunAttack(state, kSearchers, kShapeSeconds, [&](int i) {
            const nlohmann::json body = {{"query", "username"}, {"searchData", texts[searches++ % std::size(texts)]}};
            return AskHttp(server.Port(), "POST /search", body.dump(), searchers[i].Authorization());
        });
        games.Report(state);
    }
}

/// The size of the server's database and its log, in MB.
double DatabaseMegabytes(const ServerFolder& folder) {
    double bytes = 0;
    for (const char* name : {"server.db", "server.db-wal"}) {
        std::error_code error;
        bytes += static_cast<double>(std::filesystem::file_size(folder.Options().dataFolder / name, error));
    }
    return bytes / (1 << 20);
}

/// Ten clients, each from an address of its own, make accounts one after another for a minute; with 500 KB of members
/// the game does not know in each sign-up's "economy" (the argument 1). Wanted: the honest games' p99 under 100 ms,
/// and the database bounded.
void SignUpRush(benchmark::State& state) {
    const ServerFolder folder(ServerFolder::Paces::Shipped);
    const server::Server server(folder.Options());
    nlohmann::json signUp = {{"inventory", "dutch"}};
    if (state.range(0) == 1) {
        signUp["economy"] = {{"items", nlohmann::json::object()}};
        for (int i = 0; signUp.dump().size() < kUnknownEconomyBytes; ++i)
            signUp["economy"][fmt::format("unknown_{:06}", i)] = std::string(100, 'x');
    }
    const std::string body = signUp.dump();

    for (auto _ : state) {
        HonestGames games(server.Port());
        const double before = DatabaseMegabytes(folder);
        RunAttack(state, kSigningUpClients, kSignUpSeconds, [&](int i) {
            return AskHttp(server.Port(), "POST /user", body, "", fmt::format("127.0.2.{}", i + 1).c_str());
        });
        games.Report(state);
        state.counters["database_growth_mb"] = DatabaseMegabytes(folder) - before;
    }
}

/// This process's resident memory, in MB.
double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    return 0;
}

/// Sends a request of `kFloodHeaderLines` header lines, a share of them at a time, and returns the reply. It gives up
/// sending when the server hangs up.
std::string Flood(int port, const std::string& lines) {
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{AF_INET, htons(static_cast<uint16_t>(port)), {htonl(INADDR_LOOPBACK)}, {}};
    std::string reply;
    if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        bool open = send(connection, "GET /status HTTP/1.1\r\n", 22, MSG_NOSIGNAL) > 0;
        for (size_t sent = 0; open && sent < kFloodHeaderLines; sent += kFloodLinesPerSend)
            open = send(connection, lines.data(), lines.size(), MSG_NOSIGNAL) == std::ssize(lines);
        if (open) send(connection, "\r\n", 2, MSG_NOSIGNAL);
        char buffer[4096];
        for (ssize_t count; (count = read(connection, buffer, sizeof buffer)) > 0;) reply.append(buffer, count);
    }
    close(connection);
    return reply;
}

/// Eight clients at once each send a request of a million header lines, 81 MB: `refused` of them, and how much the
/// server's memory grew, `growth_mb`. Wanted: all refused, and no growth to speak of.
void HeaderFloods(benchmark::State& state) {
    const ServerFolder folder;
    const server::Server server(folder.Options());
    std::string lines;
    for (size_t i = 0; i < kFloodLinesPerSend; ++i)
        lines += fmt::format("X-Filler-{:07}: {}\r\n", i, std::string(60, 'x'));
    const double before = ResidentMegabytes();
    std::atomic<int> refused = 0;
    for (auto _ : state) {
        std::vector<std::jthread> floods;
        for (int i = 0; i < kHeaderFloods; ++i)
            floods.emplace_back([&] { refused += Flood(server.Port(), lines).starts_with("HTTP/1.1 431 "); });
    }
    state.counters["refused"] = refused.load();
    state.counters["growth_mb"] = ResidentMegabytes() - before;
}

/// Stamps its streams with the machine's own clock, so that the delay owes nothing to the shared one.
struct Racer : TestRoomClient {
    std::vector<double> delays;
    double nextStreamAt = 0;

    int ViewId() const { return connection.LocalActor() * kViewIdsPerActor + 1; }

    void StreamWhenDue() {
        if (SteadySeconds() < nextStreamAt) return;
        nextStreamAt += kStreamSeconds;
        connection.SendToRoom(Stream{{.viewId = ViewId(), .sentAt = SteadySeconds(), .payload = std::string(22, 'x')}});
        connection.Flush();
    }

    void OnEntered() override { connection.SendToRoom(Spawn{.viewId = ViewId()}); }
    void OnStream(const Stream& stream) override { delays.push_back(SteadySeconds() - stream.sentAt); }
};

bool FillRooms(std::deque<Racer>& racers, int port, int rooms) {
    for (int i = 0; i < rooms * kPlayersPerRoom; ++i) {
        Racer& racer = racers.emplace_back();
        racer.Connect(port);
        if (!PollUntil(racers, [&] { return racer.Heard("connected"); })) return false;
        racer.connection.Enter({EnterMode::JoinOrCreate, {.name = std::to_string(i / kPlayersPerRoom)}});
    }
    return PollUntil(racers, [&] { return racers.back().connection.State() == ConnectionState::InRoom; });
}

/// The widest gap between two clients' shared clocks. Each is read against the machine's clock three times and the
/// middle reading counts, in case the thread was put aside in between.
double ClockSpread(const std::deque<Racer>& racers) {
    std::vector<double> offsets;
    for (const Racer& racer : racers) {
        std::array<double, 3> readings;
        for (double& reading : readings) reading = racer.connection.SharedTime() - SteadySeconds();
        std::ranges::sort(readings);
        offsets.push_back(readings[1]);
    }
    return std::ranges::max(offsets) - std::ranges::min(offsets);
}

/// As many rooms of four as the argument says. The delay runs from one client's send to another's callback, so it
/// includes this thread's round over all of them. Wanted: under 10 ms for the delay's 99th percentile and for the
/// clocks.
void RelayStreams(benchmark::State& state) {
    const ServerFolder folder;
    // Every player here is on one machine.
    folder.SetRelayFigures({{"placesPerHost", 1000}});
    const server::Server server(folder.Options());
    std::deque<Racer> racers;
    if (!FillRooms(racers, server.Port(), static_cast<int>(state.range(0))))
        return state.SkipWithError("The rooms did not fill");

    for (auto _ : state) {
        const double start = SteadySeconds();
        for (size_t i = 0; i < racers.size(); ++i) racers[i].nextStreamAt = start + kStreamSeconds * i / racers.size();
        while (SteadySeconds() < start + kRaceSeconds)
            for (Racer& racer : racers) {
                racer.StreamWhenDue();
                racer.connection.Poll();
            }
    }

    std::vector<double> delays;
    for (const Racer& racer : racers) delays.insert(delays.end(), racer.delays.begin(), racer.delays.end());
    if (delays.empty()) return state.SkipWithError("No stream arrived");
    std::ranges::sort(delays);
    state.counters["delivered"] = benchmark::Counter(delays.size(), benchmark::Counter::kIsRate);
    state.counters["delay_p99_ms"] = delays[delays.size() * 99 / 100] * 1000;
    state.counters["clock_spread_ms"] = ClockSpread(racers) * 1000;
}

/// Honest players connect one after another, for two seconds, while a forger sends 10,000 handshakes a second from one
/// socket, each with a connect id of its own. Wanted: each is welcomed within a second.
void RelayHandshakeFlood(benchmark::State& state) {
    const ServerFolder folder;
    const server::Server server(folder.Options());
    std::vector<double> waits;
    for (auto _ : state) {
        const HandshakeForger forger(server.Port(), kForgedHandshakesPerSecond);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        for (int i = 0; i < kHonestPlayers; ++i) {
            if (const auto seconds = SecondsToBeWelcomed(server.Port(), std::chrono::seconds(5)))
                waits.push_back(*seconds);
            std::this_thread::sleep_for(kHonestPlayerInterval);
        }
        state.counters["forged"] = forger.Sent();
    }
    if (std::ssize(waits) < kHonestPlayers) return state.SkipWithError("Some honest players were turned away");
    std::ranges::sort(waits);
    state.counters["welcome_median_ms"] = waits[waits.size() / 2] * 1000;
    state.counters["welcome_worst_ms"] = waits.back() * 1000;
}

/// One player sends 15 kB calls as fast as the relay takes them in, to one who reads once a second. Wanted: the reader
/// is hung up on within seconds, and the heap of the whole process (relay and both clients) stays flat.
void RelaySlowReader(benchmark::State& state) {
    const ServerFolder folder;
    // The relay drops calls beyond a member's own share long before this flood: lifted, it shows the queue's bound.
    folder.SetRelayFigures({{"callBytesPerSecond", 1 << 30}, {"callBurstBytes", 1 << 30}});
    const server::Server server(folder.Options());
    RawRoomClient sender(server.Port()), reader(server.Port());
    if (!sender.Enter("sender", "slow") || !reader.Enter("reader", "slow"))
        return state.SkipWithError("The room was not entered");
    const Call call{{.viewId = 2, .payload = std::string(kCallBytes, 'x')}};
    const double before = HeapInUseMegabytes();
    double peak = before;
    int sent = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        for (auto nextRead = start; !reader.closed && std::chrono::steady_clock::now() - start < kLongestFlood;) {
            if (sender.socket->QueuedBytes(sender.relay) < 16 * kCallBytes) {
                sender.Send(call);
                if (++sent % 100 == 0) peak = std::max(peak, HeapInUseMegabytes());
            }
            sender.Read();
            if (std::chrono::steady_clock::now() < nextRead) continue;
            reader.Read();
            nextRead += kSlowReadInterval;
        }
    }
    if (!reader.closed) state.SkipWithError("The slow reader was never hung up on");
    state.counters["hung_up_after_s"] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["sent_mb"] = static_cast<double>(sent) * kCallBytes / (1 << 20);
    state.counters["heap_growth_mb"] = peak - before;
}

/// A game's connection over TLS on loopback, from an address of its own choosing, blocking. It trusts any certificate:
/// the cost is what is measured.
class TlsGame {
public:
    explicit TlsGame(SSL_CTX* context, int port, uint32_t from = INADDR_LOOPBACK, SSL_SESSION* resumed = nullptr)
        : m_session(SSL_new(context), SSL_free) {
        const sockaddr_in local{AF_INET, 0, {htonl(from)}, {}};
        bind(m_socket, reinterpret_cast<const sockaddr*>(&local), sizeof local);
        // As the game's client does: a request must not wait for the server to acknowledge the handshake's last word.
        const int yes = 1;
        setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        const sockaddr_in address{AF_INET, htons(static_cast<uint16_t>(port)), {htonl(INADDR_LOOPBACK)}, {}};
        if (resumed) SSL_set_session(m_session.get(), resumed);
        m_isOpen = connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                   SSL_set_fd(m_session.get(), m_socket) == 1 && SSL_connect(m_session.get()) == 1;
    }
    TlsGame(TlsGame&&) = default;
    /// Says goodbye, as a client does that means to resume its session later.
    ~TlsGame() {
        if (!m_session) return;
        if (m_isOpen) SSL_shutdown(m_session.get());
        close(m_socket);
    }

    bool WasResumed() const { return SSL_session_reused(m_session.get()) == 1; }
    /// Its session, to resume on another connection; known once a reply has come.
    SSL_SESSION* Session() const { return SSL_get1_session(m_session.get()); }

    /// The connectivity probe, which costs the backend nothing: only the front is measured.
    bool Poll(bool closes = false) {
        const std::string request =
            fmt::format("GET / HTTP/1.1\r\nHost: bench\r\n{}\r\n", closes ? "Connection: close\r\n" : "");
        if (!m_isOpen || SSL_write(m_session.get(), request.data(), static_cast<int>(request.size())) <= 0)
            return false;
        std::string reply;
        char buffer[4096];
        while (reply.find("\r\n\r\n") == std::string::npos) {
            const int count = SSL_read(m_session.get(), buffer, sizeof buffer);
            if (count <= 0) return false;
            reply.append(buffer, count);
        }
        return reply.starts_with("HTTP/1.1 200 ");
    }

private:
    std::unique_ptr<SSL, decltype(&SSL_free)> m_session;
    int m_socket = socket(AF_INET, SOCK_STREAM, 0);
    bool m_isOpen = false;
};

/// The processor time of the server's handshake threads so far, which it names for this.
double HandshakeSeconds() {
    double ticks = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        if (name != "tls-handshake") continue;
        std::string stat;
        std::getline(std::ifstream(task.path() / "stat"), stat);
        std::istringstream fields(stat.substr(stat.rfind(')') + 2));
        std::string field;
        // After the name: the state is the third field, user and system time the 14th and 15th.
        for (int i = 3; i < 14; ++i) fields >> field;
        double user = 0, system = 0;
        fields >> user >> system;
        ticks += user + system;
    }
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// Polls as fast as `clients` threads can for a few seconds; returns polls a second.
double PollsASecond(int clients, const std::function<bool()>& poll) {
    std::atomic<int> answered = 0;
    const double start = SteadySeconds();
    {
        std::vector<std::jthread> threads;
        for (int i = 0; i < clients; ++i)
            threads.emplace_back([&] {
                while (SteadySeconds() < start + kTlsRoundSeconds) answered += poll();
            });
    }
    return answered / (SteadySeconds() - start);
}

/// The backend over TLS with an EC certificate (0) or an RSA one (1): polls a second each on a new connection with a
/// full handshake (`full_per_s`), with a resumed one (`resumed_per_s`) and on a connection kept open (`kept_per_s`);
/// then 2,000 games that poll every 10 s, as the game does, each poll on a new connection that resumes the session:
/// `games_p99_ms`, from before the connection to the reply. Wanted: the
/// relay's 1,000 players with room to spare.
void TlsPolls(benchmark::State& state) {
    const ServerFolder folder;
    auto options = folder.Options();
    options.tlsCertificate = options.dataFolder.parent_path() / "cert.pem";
    options.tlsKey = options.dataFolder.parent_path() / "key.pem";
    WriteCertificate(options.tlsCertificate, options.tlsKey, state.range(0) == 1);
    const server::Server server(options);
    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    const int port = server.Port();

    SSL_SESSION* ticket = nullptr;
    {
        TlsGame first(context.get(), port);
        first.Poll();
        ticket = first.Session();
    }
    std::vector<double> seconds;
    int unanswered = 0;
    for (auto _ : state) {
        const double shaking = HandshakeSeconds();
        const double full = PollsASecond(kHandshakingClients, [&] { return TlsGame(context.get(), port).Poll(true); });
        state.counters["full_per_s"] = full;
        state.counters["server_ms_per_handshake"] = (HandshakeSeconds() - shaking) / (full * kTlsRoundSeconds) * 1000;
        state.counters["resumed_per_s"] = PollsASecond(kHandshakingClients, [&] {
            TlsGame game(context.get(), port, INADDR_LOOPBACK, ticket);
            return game.Poll(true) && game.WasResumed();
        });
        state.counters["kept_per_s"] = PollsASecond(kPollingThreads, [&] {
            // Opened again when the server has closed it after its thousandth request.
            thread_local std::optional<TlsGame> kept;
            if (kept && kept->Poll()) return true;
            return kept.emplace(context.get(), port).Poll();
        });

        std::vector<SSL_SESSION*> tickets(kTlsGames, nullptr);
        const auto from = [](int game) { return INADDR_LOOPBACK + 2 + game / kGamesPerAddress; };
        std::atomic<int> booted = 0;
        {
            std::vector<std::jthread> threads;
            for (int first = 0; first < kPollingThreads; ++first)
                threads.emplace_back([&, first] {
                    // Each asks at once, as a game boots, with a full handshake, and keeps the session's ticket.
                    for (int i = first; i < kTlsGames; i += kPollingThreads) {
                        TlsGame game(context.get(), port, from(i));
                        booted += game.Poll(true);
                        tickets[i] = game.Session();
                    }
                });
        }
        unanswered += kTlsGames - booted;
        const double start = SteadySeconds();
        for (int i = 0; i < kTlsGames; ++i) {
            const double due = start + kGamePollSeconds * i / kTlsGames;
            while (SteadySeconds() < due) std::this_thread::sleep_for(std::chrono::microseconds(200));
            // As the game does: a connection of its own for each request, resuming the session.
            const double sent = SteadySeconds();
            unanswered += !TlsGame(context.get(), port, from(i), tickets[i]).Poll(true);
            seconds.push_back(SteadySeconds() - sent);
        }
        for (SSL_SESSION* each : tickets) SSL_SESSION_free(each);
    }
    SSL_SESSION_free(ticket);
    state.counters["games"] = kTlsGames - unanswered;
    state.counters["games_p99_ms"] = P99(seconds) * 1000;
    if (unanswered > 0) state.SkipWithError("Some games went unanswered");
}

/// The first bytes of a TLS handshake, as a client's library writes them.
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

/// A handshake message that says it is a ClientHello of `bytes`, in records as large as TLS allows, less its last ten
/// bytes: the server holds all the rest while it waits for them.
std::string UnfinishedClientHello(size_t bytes) {
    std::string message = {1, static_cast<char>(bytes >> 16), static_cast<char>(bytes >> 8), static_cast<char>(bytes)};
    message += std::string(bytes, '\x5a');
    std::string records;
    constexpr size_t kRecordBytes = 16384;
    for (size_t start = 0; start < message.size(); start += kRecordBytes) {
        const size_t length = std::min(kRecordBytes, message.size() - start);
        records += {22, 3, 1, static_cast<char>(length >> 8), static_cast<char>(length)};
        records += message.substr(start, length);
    }
    return records.substr(0, records.size() - 10);
}

/// Connections from many loopback addresses that each send `opening` and then wait; one that the server answers or
/// hangs up on is opened again at once, as fast as this thread can.
class ConnectionFlood {
public:
    ConnectionFlood(int port, int connections, int addresses, std::string opening)
        : m_port(port), m_addresses(addresses), m_opening(std::move(opening)) {
        for (int i = 0; i < connections; ++i) m_sockets.push_back(Open(i));
        m_thread = std::jthread([this](std::stop_token stop) {
            while (!stop.stop_requested()) {
                std::vector<pollfd> waits;
                for (int socket : m_sockets) waits.push_back({socket, POLLIN, 0});
                if (poll(waits.data(), waits.size(), 10) <= 0) continue;
                for (size_t i = 0; i < waits.size(); ++i)
                    if (waits[i].revents) {
                        close(m_sockets[i]);
                        m_sockets[i] = Open(static_cast<int>(i));
                        ++reopened;
                    }
            }
        });
    }
    ~ConnectionFlood() {
        m_thread = {};
        for (int socket : m_sockets) close(socket);
    }

    std::atomic<int> reopened = 0;

private:
    int Open(int i) const {
        const int connection = socket(AF_INET, SOCK_STREAM, 0);
        // A server that takes nothing in holds this thread up for no longer.
        const timeval patience{.tv_usec = 100'000};
        setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
        const sockaddr_in local{AF_INET, 0, {htonl(INADDR_LOOPBACK + 2 + i % m_addresses)}, {}};
        bind(connection, reinterpret_cast<const sockaddr*>(&local), sizeof local);
        const sockaddr_in address{AF_INET, htons(static_cast<uint16_t>(m_port)), {htonl(INADDR_LOOPBACK)}, {}};
        connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        if (!m_opening.empty()) send(connection, m_opening.data(), m_opening.size(), MSG_NOSIGNAL);
        return connection;
    }

    const int m_port;
    const int m_addresses;
    const std::string m_opening;
    std::vector<int> m_sockets;
    std::jthread m_thread;
};

constexpr double kFloodSeconds = 10;
constexpr int kBootRequests = 3;

/// The three floods that TLS invites, each while one game polls on its kept connection and new games boot (a new
/// connection and three requests) once a second: 1,000 ClientHellos from 1,000 addresses, each opened again once
/// answered (/0); 2,000 connections from 40 addresses that each send a ClientHello of 100 KB less its last ten bytes
/// (/1); 3,000 connections from 1,000 addresses that say nothing, opened again as soon as the server drops them (/2).
/// `p99_ms` of the polls, `boot_worst_ms`, `lost` requests, `growth_mb` of the process. Wanted: none lost, p99 under
/// 100 ms, and the memory bounded.
void TlsFloods(benchmark::State& state) {
    const ServerFolder folder;
    auto options = folder.Options();
    options.tlsCertificate = options.dataFolder.parent_path() / "cert.pem";
    options.tlsKey = options.dataFolder.parent_path() / "key.pem";
    WriteCertificate(options.tlsCertificate, options.tlsKey);
    const server::Server server(options);
    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    const double before = ResidentMegabytes();
    const struct {
        int connections, addresses;
        std::string opening;
    } shapes[] = {{1000, 1000, ClientHello()}, {2000, 40, UnfinishedClientHello(100'000)}, {3000, 1000, ""}};
    const auto& shape = shapes[state.range(0)];
    std::vector<double> seconds, boots;
    int lost = 0;
    double peak = before;
    for (auto _ : state) {
        const ConnectionFlood flood(server.Port(), shape.connections, shape.addresses, shape.opening);
        std::this_thread::sleep_for(std::chrono::seconds(1));
        std::optional<TlsGame> game;
        double nextBoot = SteadySeconds();
        for (const double end = SteadySeconds() + kFloodSeconds; SteadySeconds() < end;) {
            const double start = SteadySeconds();
            // As the game's client does, it connects again when the server has closed its connection, and the
            // request is lost only when that fails too.
            if (!game || !game->Poll()) lost += !game.emplace(context.get(), server.Port()).Poll();
            seconds.push_back(SteadySeconds() - start);
            if (start < nextBoot) continue;
            nextBoot += 1;
            TlsGame newcomer(context.get(), server.Port());
            for (int i = 0; i < kBootRequests; ++i) lost += !newcomer.Poll();
            boots.push_back(SteadySeconds() - start);
            peak = std::max(peak, ResidentMegabytes());
        }
        state.counters["flood_reopened"] = flood.reopened.load();
    }
    state.counters["p99_ms"] = P99(seconds) * 1000;
    state.counters["polls"] = benchmark::Counter(seconds.size(), benchmark::Counter::kIsRate);
    state.counters["boot_worst_ms"] = std::ranges::max(boots) * 1000;
    state.counters["lost"] = lost;
    state.counters["growth_mb"] = peak - before;
}

/// What the system holds in the buffers of all TCP sockets, in MB.
double KernelTcpMegabytes() {
    std::ifstream sockstat("/proc/net/sockstat");
    for (std::string word; sockstat >> word;)
        if (word == "mem") {
            double pages = 0;
            sockstat >> pages;
            return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
        }
    return 0;
}

constexpr int kSlowReaders = 500;
constexpr int kSlowReaderAddresses = 10;
constexpr size_t kFirstExchangeBytes = 141'000;
constexpr int kSlowReaderBufferBytes = 4096;
constexpr double kSlowReadersSeconds = 15;

/// 500 clients from ten addresses ask for a reply as large as the game's first exchange (141 KB) with receive buffers
/// of 4 KiB, and never read it, while a game polls: `kernel_peak_mb` and `kernel_end_mb`, what the system holds for
/// all TCP sockets at most and after 15 s, and the game's `p99_ms`. Wanted: the replies count until they are cut at
/// the reply time (10 s), and then the system's share is gone.
void SlowReaders(benchmark::State& state) {
    const int listening = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
    socklen_t length = sizeof address;
    bind(listening, reinterpret_cast<const sockaddr*>(&address), length);
    listen(listening, SOMAXCONN);
    getsockname(listening, reinterpret_cast<sockaddr*>(&address), &length);
    const int port = ntohs(address.sin_port);
    const std::string exchange(kFirstExchangeBytes, 'x');
    const server::HttpListener listener(listening, port, {}, nullptr, [&](const server::HttpRequest& request) {
        return server::HttpListener::Reply{200, request.path == "/exchange" ? exchange : "{}", "text/plain"};
    });
    const double before = KernelTcpMegabytes();
    double peak = before, end = before;
    std::vector<double> seconds;
    int unanswered = 0;
    for (auto _ : state) {
        std::vector<int> readers;
        const std::string ask = HttpRequest("GET /exchange", "");
        for (int i = 0; i < kSlowReaders; ++i) {
            const int reader = socket(AF_INET, SOCK_STREAM, 0);
            setsockopt(reader, SOL_SOCKET, SO_RCVBUF, &kSlowReaderBufferBytes, sizeof kSlowReaderBufferBytes);
            const sockaddr_in local{AF_INET, 0, {htonl(INADDR_LOOPBACK + 2 + i % kSlowReaderAddresses)}, {}};
            bind(reader, reinterpret_cast<const sockaddr*>(&local), sizeof local);
            connect(reader, reinterpret_cast<const sockaddr*>(&address), sizeof address);
            send(reader, ask.data(), ask.size(), MSG_NOSIGNAL);
            readers.push_back(reader);
        }
        const double start = SteadySeconds();
        while (SteadySeconds() < start + kSlowReadersSeconds) {
            const double sent = SteadySeconds();
            unanswered += AskHttp(port, "GET /status").status != 200;
            seconds.push_back(SteadySeconds() - sent);
            peak = std::max(peak, KernelTcpMegabytes());
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        end = KernelTcpMegabytes();
        for (int reader : readers) close(reader);
    }
    state.counters["kernel_peak_mb"] = peak - before;
    state.counters["kernel_end_mb"] = end - before;
    state.counters["p99_ms"] = P99(seconds) * 1000;
    if (unanswered > 0) state.SkipWithError("Some polls went unanswered");
}

} // namespace

BENCHMARK(StatusPolls)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(StatusPollsUnderSiege)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(HeaderFloods)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(TlsPolls)->ArgName("rsa")->Arg(0)->Arg(1)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SlowReaders)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(TlsFloods)->ArgName("shape")->DenseRange(0, 2)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
// 100 rooms are a busy evening; 250 fill the relay to its cap of 1,000 players.
BENCHMARK(RelayStreams)->Arg(100)->Arg(250)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(RelayHandshakeFlood)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
// Each of these with the game's own quotas (0), and without any (1).
BENCHMARK(AchievementFlood)->Arg(0)->Arg(1)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(NameSearchCrowd)->Arg(0)->Arg(1)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
// Plain sign-ups (0), and sign-ups with 500 KB of unknown members (1).
BENCHMARK(SignUpRush)->Arg(0)->Arg(1)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(RelaySlowReader)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
