#include "server/api/HttpListener.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "server/api/Backend.h"
#include "server/api/HttpConnection.h"
#include "server/api/TlsContext.h"

namespace server {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Time = SteadyClock::time_point;
using Io = HttpConnection::Io;

/// The backend takes one request at a time; the workers overlap the rest of the work and keep a slow route from
/// holding up the replies that are ready.
constexpr int kWorkerThreads = 4;
/// Per turn of the loop, so that one busy client cannot starve the others; accepting costs little, and the system's
/// queue of new connections must not fill while a turn does its handshakes.
constexpr int kAcceptsPerTurn = 256;
constexpr size_t kReceiveBytesPerTurn = 64 * 1024;
/// After a refusal the client may still be sending; reading a little of it lets the refusal arrive rather than be
/// lost to a reset.
constexpr size_t kDrainBytes = 64 * 1024;
constexpr std::chrono::seconds kDrainTime{1};
/// Files beyond the connections: the database, the relay, the content folder.
constexpr rlim_t kSpareFiles = 256;
constexpr int kEventsPerTurn = 256;
/// A TLS handshake's first step costs the server a millisecond or so of arithmetic, and a stranger only a few hundred
/// bytes that can be sent again and again, so each turn does only a few, taking the addresses in turn.
constexpr int kHandshakeStepsPerTurn = 2;
constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
constexpr std::string_view kBearer = "Bearer ";

std::string_view ReasonPhrase(int status) {
    static const std::map<int, std::string_view> phrases = {{200, "OK"},
                                                            {400, "Bad Request"},
                                                            {401, "Unauthorized"},
                                                            {403, "Forbidden"},
                                                            {404, "Not Found"},
                                                            {405, "Method Not Allowed"},
                                                            {411, "Length Required"},
                                                            {413, "Content Too Large"},
                                                            {414, "URI Too Long"},
                                                            {429, "Too Many Requests"},
                                                            {431, "Request Header Fields Too Large"},
                                                            {500, "Internal Server Error"}};
    const auto found = phrases.find(status);
    return found == phrases.end() ? "Unknown" : found->second;
}

std::string Format(const HttpListener::Reply& reply) {
    return fmt::format("HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                       reply.status, ReasonPhrase(reply.status), reply.contentType, reply.body.size(), reply.body);
}

HttpListener::Reply Serve(Backend& backend, const protocol::ScrambleTable& table, const HttpRequest& request) {
    // The game's connectivity probe takes any text for a server that is down.
    if (request.method == "GET" && request.path == "/") return {200, "", "text/plain"};

    const bool scrambled = request.Has("gg");
    const std::string authorization = request.Header("authorization");
    const auto answer = backend.Ask({
        .verb = request.method,
        .path = request.path,
        .bearerToken = authorization.starts_with(kBearer) ? authorization.substr(kBearer.size()) : "",
        .query = request.query,
        .body = scrambled ? protocol::Unscramble(request.body, table) : request.body,
        .address = request.address,
    });
    return {answer.status, scrambled ? protocol::Scramble(answer.body, table) : answer.body,
            scrambled ? "application/octet-stream" : "application/json"};
}

std::optional<in_addr> Resolve(const std::string& host) {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return address;
    const addrinfo hints{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || !found) return std::nullopt;
    address = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr;
    freeaddrinfo(found);
    return address;
}

/// Returns the listening socket and its port, or -1 when the port is taken.
std::pair<int, int> Listen(const ServerOptions& options) {
    const auto host = Resolve(options.host);
    if (!host) throw std::runtime_error(fmt::format("Cannot find the address of {}", options.host));
    const int listening = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    // Without SO_REUSEPORT, so that a second server on the same port fails rather than shares it unnoticed.
    const int yes = 1;
    setsockopt(listening, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{AF_INET, htons(static_cast<uint16_t>(options.port)), *host, {}};
    socklen_t length = sizeof address;
    // Every request is a new connection, so a burst of them needs a long queue.
    if (bind(listening, reinterpret_cast<const sockaddr*>(&address), length) != 0 ||
        listen(listening, SOMAXCONN) != 0 ||
        getsockname(listening, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(listening);
        return {-1, -1};
    }
    return {listening, ntohs(address.sin_port)};
}

/// Each connection is a file, and the usual soft limit of 1,024 is below what the limits allow.
void AllowFiles(rlim_t wanted) {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur >= wanted) return;
    files.rlim_cur = std::min(wanted, files.rlim_max);
    setrlimit(RLIMIT_NOFILE, &files);
}

} // namespace

class HttpListener::Front {
public:
    Front(int listening, const HttpLimits& limits, std::unique_ptr<TlsContext> tls, Handler handler)
        : m_limits(limits),
          m_tls(std::move(tls)),
          m_handler(std::move(handler)),
          m_listening(listening),
          m_epoll(epoll_create1(EPOLL_CLOEXEC)),
          m_wake(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
        AllowFiles(static_cast<rlim_t>(limits.connections) + kSpareFiles);
        Watch(m_listening, EPOLLIN, kListeningId);
        Watch(m_wake, EPOLLIN, kWakeId);
        for (int i = 0; i < kWorkerThreads; ++i) m_workers.emplace_back([this](std::stop_token stop) { Work(stop); });
        m_loop = std::jthread([this] { Run(); });
    }

    ~Front() {
        m_stopping = true;
        Wake();
        m_loop.join();
        m_workers.clear();
        m_clients.clear();
        close(m_wake);
        close(m_epoll);
        close(m_listening);
    }

private:
    enum class Stage {
        /// Until the request is whole.
        Handshake,
        Reading,
        /// With a worker; not watched, since the reply will come whatever the client does.
        Working,
        Writing,
        /// After a refusal, until the client stops sending.
        Draining,
    };

    struct Client {
        Client(uint64_t id, uint32_t address, int socket, TlsContext::Session tls, const HttpLimits& limits)
            : id(id), address(address), connection(socket, std::move(tls)), reader(limits) {}

        const uint64_t id;
        const uint32_t address;
        HttpConnection connection;
        RequestReader reader;
        Stage stage = Stage::Handshake;
        uint32_t watched = 0;
        Time deadline;
        std::string reply;
        size_t sent = 0;
        bool drainAfterReply = false;
        /// Its handshake goes on only when its address's turn comes.
        bool handshakeTurn = false;
        size_t drained = 0;
        /// What its request holds so far, as counted in the listener's total.
        size_t buffered = 0;
    };

    /// The connections that may be closed to make room, each kind by age. Those whose request is still arriving go
    /// first: a reply on its way has cost the server its work, and is most likely an honest game's.
    struct Evictable {
        std::set<uint64_t> arriving;
        std::set<uint64_t> replying;
    };

    /// The clients from one address, by age.
    struct Address {
        int open = 0;
        Evictable evictable;
        /// Those whose handshake can go on. The newest goes first: in a flood of handshakes from one address, an honest
        /// game behind it is the one that has just come.
        std::set<uint64_t> handshakes;
    };

    /// The worker has the connection to itself until it hands the job back, since the loop leaves a working client be.
    struct Job {
        uint64_t id;
        HttpConnection* connection;
        HttpRequest request;
    };

    struct Finished {
        uint64_t id;
        /// What is left to send: none when the worker sent it all.
        std::string reply;
        size_t sent = 0;
    };

    static constexpr uint64_t kListeningId = 0;
    static constexpr uint64_t kWakeId = 1;

    void Run() {
        epoll_event events[kEventsPerTurn];
        while (!m_stopping) {
            const int count = epoll_wait(m_epoll, events, kEventsPerTurn,
                                         m_again.empty() && m_shaking.empty() ? MillisecondsToNextDeadline() : 0);
            std::vector<uint64_t> again;
            again.swap(m_again);
            for (int i = 0; i < count; ++i) {
                const uint64_t id = events[i].data.u64;
                if (id == kListeningId)
                    AcceptSome();
                else if (id == kWakeId)
                    TakeReplies();
                else if (const auto found = m_clients.find(id); found != m_clients.end())
                    Advance(*found->second);
            }
            for (const uint64_t id : again)
                if (const auto found = m_clients.find(id); found != m_clients.end()) Advance(*found->second);
            ShakeHandsInTurn();
            CloseOverdue();
            DropLargestWhileOverBudget();
        }
    }

    void AcceptSome() {
        for (int i = 0; i < kAcceptsPerTurn; ++i) {
            sockaddr_in from{};
            socklen_t length = sizeof from;
            const int socket =
                accept4(m_listening, reinterpret_cast<sockaddr*>(&from), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (socket < 0) {
                if (errno == EINTR || errno == ECONNABORTED) continue;
                if ((errno == EMFILE || errno == ENFILE) && !EvictOldest(m_evictable)) PauseAccepting();
                return;
            }
            const uint32_t address = ntohl(from.sin_addr.s_addr);
            if (MakeRoomFor(address))
                Admit(socket, address);
            else
                close(socket);
        }
    }

    /// Makes room by closing the connections that have waited longest and are not with a worker.
    bool MakeRoomFor(uint32_t address) {
        const auto found = m_addresses.find(address);
        if (found != m_addresses.end() && found->second.open >= m_limits.connectionsPerAddress &&
            !EvictOldest(found->second.evictable))
            return false;
        return std::ssize(m_clients) < m_limits.connections || EvictOldest(m_evictable);
    }

    bool EvictOldest(const Evictable& candidates) {
        const std::set<uint64_t>& first = candidates.arriving.empty() ? candidates.replying : candidates.arriving;
        if (first.empty()) return false;
        Close(*m_clients.at(*first.begin()));
        return true;
    }

    void Admit(int socket, uint32_t address) {
        const int yes = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        TlsContext::Session session;
        if (m_tls && !(session = m_tls->Accept(socket))) return (void)close(socket);

        const uint64_t id = m_nextId++;
        auto& client =
            *m_clients.emplace(id, std::make_unique<Client>(id, address, socket, std::move(session), m_limits))
                 .first->second;
        ++m_addresses[address].open;
        SetEvictable(client, true);
        SetDeadline(client, SteadyClock::now() + Seconds(m_limits.requestSeconds));
        Advance(client);
    }

    /// Goes as far as it can without waiting. It may close the client.
    void Advance(Client& client) {
        for (;;) {
            switch (client.stage) {
                case Stage::Handshake: {
                    if (m_tls && !std::exchange(client.handshakeTurn, false)) return AwaitHandshakeTurn(client);
                    const Io io = client.connection.Handshake();
                    if (io != Io::Done) return Await(client, io);
                    client.stage = Stage::Reading;
                    break;
                }
                case Stage::Reading: {
                    std::string bytes;
                    const Io io = client.connection.Receive(bytes, kReceiveBytesPerTurn);
                    const auto progress = client.reader.Add(bytes);
                    SetBuffered(client, client.reader.BufferedBytes());
                    if (client.reader.TakeContinueWish()) {
                        size_t sent = 0;
                        client.connection.Send(kContinue, sent);
                    }
                    if (progress == RequestReader::Progress::Complete) return StartWork(client);
                    if (progress == RequestReader::Progress::Refused) {
                        StartReply(client, Format({client.reader.RefusalStatus(), "", "text/plain"}));
                        client.drainAfterReply = true;
                        break;
                    }
                    if (io == Io::Done) {
                        m_again.push_back(client.id);
                        return Await(client, Io::WantRead);
                    }
                    return Await(client, io);
                }
                case Stage::Working: return;
                case Stage::Writing: {
                    const Io io = client.connection.Send(client.reply, client.sent);
                    if (io != Io::Done) return Await(client, io);
                    if (!client.drainAfterReply) return Close(client);
                    client.connection.EndSending();
                    client.stage = Stage::Draining;
                    SetEvictable(client, true);
                    SetDeadline(client, SteadyClock::now() + kDrainTime);
                    break;
                }
                case Stage::Draining: {
                    std::string bytes;
                    const Io io = client.connection.Receive(bytes, kDrainBytes - client.drained);
                    client.drained += bytes.size();
                    if (io == Io::Done || io == Io::Closed) return Close(client);
                    return Await(client, io);
                }
            }
        }
    }

    void AwaitHandshakeTurn(Client& client) {
        Unwatch(client);
        m_addresses.at(client.address).handshakes.insert(client.id);
        m_shaking.insert(client.address);
    }

    /// One step for each address in turn, so that a flood of handshakes from one address holds up the others' by at
    /// most a step each.
    void ShakeHandsInTurn() {
        for (int step = 0; step < kHandshakeStepsPerTurn && !m_shaking.empty(); ++step) {
            auto next = m_shaking.upper_bound(m_lastShaken);
            if (next == m_shaking.end()) next = m_shaking.begin();
            m_lastShaken = *next;
            auto& waiting = m_addresses.at(m_lastShaken).handshakes;
            Client& client = *m_clients.at(*waiting.rbegin());
            waiting.erase(client.id);
            if (waiting.empty()) m_shaking.erase(next);
            client.handshakeTurn = true;
            Advance(client);
        }
    }

    /// Watches for what the connection waits for; a hang-up ends the connection.
    void Await(Client& client, Io io) {
        if (io == Io::Closed || io == Io::Done) return Close(client);
        const uint32_t wanted = io == Io::WantRead ? EPOLLIN : EPOLLOUT;
        if (client.watched == wanted) return;
        epoll_event event{.events = wanted, .data = {.u64 = client.id}};
        epoll_ctl(m_epoll, client.watched ? EPOLL_CTL_MOD : EPOLL_CTL_ADD, client.connection.Socket(), &event);
        client.watched = wanted;
    }

    void StartWork(Client& client) {
        SetBuffered(client, 0);
        Unwatch(client);
        SetEvictable(client, false);
        m_deadlines.erase({client.deadline, client.id});
        client.stage = Stage::Working;
        HttpRequest request = client.reader.Take();
        request.address = fmt::format("{}.{}.{}.{}", client.address >> 24, client.address >> 16 & 0xff,
                                      client.address >> 8 & 0xff, client.address & 0xff);
        {
            const std::lock_guard lock(m_jobsMutex);
            m_jobs.push_back({client.id, &client.connection, std::move(request)});
        }
        m_jobsReady.notify_one();
    }

    void StartReply(Client& client, std::string reply) {
        client.reply = std::move(reply);
        client.stage = Stage::Writing;
        SetEvictable(client, true);
        SetDeadline(client, SteadyClock::now() + Seconds(m_limits.replySeconds));
    }

    void TakeReplies() {
        uint64_t count = 0;
        if (read(m_wake, &count, sizeof count) < 0) return;
        std::vector<Finished> finished;
        {
            const std::lock_guard lock(m_repliesMutex);
            finished.swap(m_replies);
        }
        for (Finished& job : finished) {
            Client& client = *m_clients.at(job.id);
            if (job.reply.empty()) {
                Close(client);
                continue;
            }
            StartReply(client, std::move(job.reply));
            client.sent = job.sent;
            Advance(client);
        }
    }

    void Work(std::stop_token stop) {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(m_jobsMutex);
                if (!m_jobsReady.wait(lock, stop, [this] { return !m_jobs.empty(); })) return;
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
            }
            std::string reply;
            try {
                reply = Format(m_handler(job.request));
            } catch (const std::exception& error) {
                fmt::print(stderr, "A request failed: {}\n", error.what());
                reply = Format({500, "", "text/plain"});
            }
            // A reply mostly fits the socket's buffer, so it goes at once rather than wait for the loop's next turn.
            size_t sent = 0;
            if (job.connection->Send(reply, sent) == Io::Done) {
                job.connection->EndSending();
                reply.clear();
            }
            {
                const std::lock_guard lock(m_repliesMutex);
                m_replies.push_back({job.id, std::move(reply), sent});
            }
            Wake();
        }
    }

    void Close(Client& client) {
        SetBuffered(client, 0);
        Unwatch(client);
        SetEvictable(client, false);
        m_deadlines.erase({client.deadline, client.id});
        const auto address = m_addresses.find(client.address);
        if (address->second.handshakes.erase(client.id) && address->second.handshakes.empty())
            m_shaking.erase(client.address);
        if (--address->second.open == 0) m_addresses.erase(address);
        const uint64_t id = client.id;
        m_clients.erase(id);
        if (m_acceptPaused) {
            m_acceptPaused = false;
            Watch(m_listening, EPOLLIN, kListeningId, EPOLL_CTL_MOD);
        }
    }

    void CloseOverdue() {
        const Time now = SteadyClock::now();
        while (!m_deadlines.empty() && m_deadlines.begin()->first <= now)
            Close(*m_clients.at(m_deadlines.begin()->second));
    }

    int MillisecondsToNextDeadline() const {
        if (m_deadlines.empty()) return -1;
        const auto wait = m_deadlines.begin()->first - SteadyClock::now();
        return static_cast<int>(std::max<int64_t>(0, std::chrono::ceil<std::chrono::milliseconds>(wait).count()));
    }

    void SetBuffered(Client& client, size_t bytes) {
        if (client.buffered == bytes) return;
        m_byBuffered.erase({client.buffered, client.id});
        m_buffered = m_buffered - client.buffered + bytes;
        client.buffered = bytes;
        if (bytes > 0) m_byBuffered.emplace(bytes, client.id);
    }

    /// Many clients that each send a large body slowly would otherwise add up to more memory than the machine has.
    /// The largest costs the most, and the game's own requests are small.
    void DropLargestWhileOverBudget() {
        while (m_buffered > m_limits.bufferedBytes && !m_byBuffered.empty())
            Close(*m_clients.at(m_byBuffered.begin()->second));
    }

    void SetDeadline(Client& client, Time deadline) {
        m_deadlines.erase({client.deadline, client.id});
        client.deadline = deadline;
        m_deadlines.emplace(deadline, client.id);
    }

    /// Its kind follows from its stage.
    void SetEvictable(const Client& client, bool evictable) {
        const bool replying = client.stage == Stage::Writing;
        for (Evictable* among : {&m_evictable, &m_addresses.at(client.address).evictable}) {
            among->arriving.erase(client.id);
            among->replying.erase(client.id);
            if (evictable) (replying ? among->replying : among->arriving).insert(client.id);
        }
    }

    /// A full table of files would wake the loop at once, again and again, until a connection closes.
    void PauseAccepting() {
        m_acceptPaused = true;
        Watch(m_listening, 0, kListeningId, EPOLL_CTL_MOD);
    }

    void Watch(int socket, uint32_t events, uint64_t id, int operation = EPOLL_CTL_ADD) {
        epoll_event event{.events = events, .data = {.u64 = id}};
        epoll_ctl(m_epoll, operation, socket, &event);
    }

    void Unwatch(Client& client) {
        if (client.watched) epoll_ctl(m_epoll, EPOLL_CTL_DEL, client.connection.Socket(), nullptr);
        client.watched = 0;
    }

    void Wake() {
        const uint64_t one = 1;
        if (write(m_wake, &one, sizeof one) < 0) fmt::print(stderr, "Cannot wake the HTTP listener\n");
    }

    static SteadyClock::duration Seconds(double seconds) {
        return std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(seconds));
    }

    const HttpLimits m_limits;
    const std::unique_ptr<TlsContext> m_tls;
    const Handler m_handler;
    const int m_listening;
    const int m_epoll;
    const int m_wake;
    std::atomic<bool> m_stopping = false;

    /// By id, which is also the order of arrival. Only the loop's thread touches these.
    std::map<uint64_t, std::unique_ptr<Client>> m_clients;
    uint64_t m_nextId = kWakeId + 1;
    /// Those that stopped at their share of a turn. They go on at the next turn whatever their sockets say, since a TLS
    /// session may already hold the rest of their request, and the socket would never wake them for it.
    std::vector<uint64_t> m_again;
    /// The addresses with handshakes that can go on, and the one whose turn came last.
    std::set<uint32_t> m_shaking;
    uint32_t m_lastShaken = 0;
    std::unordered_map<uint32_t, Address> m_addresses;
    Evictable m_evictable;
    std::set<std::pair<Time, uint64_t>> m_deadlines;
    /// The requests being gathered, those that hold the most first, and of those the oldest.
    struct CostliestFirst {
        bool operator()(const std::pair<size_t, uint64_t>& a, const std::pair<size_t, uint64_t>& b) const {
            return a.first != b.first ? a.first > b.first : a.second < b.second;
        }
    };
    std::set<std::pair<size_t, uint64_t>, CostliestFirst> m_byBuffered;
    size_t m_buffered = 0;
    bool m_acceptPaused = false;

    std::mutex m_jobsMutex;
    std::condition_variable_any m_jobsReady;
    std::deque<Job> m_jobs;
    std::mutex m_repliesMutex;
    std::vector<Finished> m_replies;

    std::vector<std::jthread> m_workers;
    std::jthread m_loop;
};

std::unique_ptr<HttpListener> HttpListener::Open(const ServerOptions& options, const HttpLimits& limits,
                                                 Backend& backend, const protocol::ScrambleTable& table) {
    // TLS writes to the socket itself, without a way to say MSG_NOSIGNAL, so a client that hangs up while its reply is
    // being sent would otherwise end the process.
    std::signal(SIGPIPE, SIG_IGN);
    auto tls =
        options.tlsCertificate.empty() ? nullptr : std::make_unique<TlsContext>(options.tlsCertificate, options.tlsKey);
    const auto [listening, port] = Listen(options);
    if (listening < 0) return nullptr;
    return std::make_unique<HttpListener>(
        listening, port, limits, std::move(tls),
        [&backend, table](const HttpRequest& request) { return Serve(backend, table, request); });
}

HttpListener::HttpListener(int listeningSocket, int port, const HttpLimits& limits, std::unique_ptr<TlsContext> tls,
                           Handler handler)
    : m_port(port), m_front(std::make_unique<Front>(listeningSocket, limits, std::move(tls), std::move(handler))) {}

HttpListener::~HttpListener() = default;

} // namespace server
