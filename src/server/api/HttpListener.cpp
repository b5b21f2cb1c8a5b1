#include "server/api/HttpListener.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <pthread.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "server/api/Backend.h"
#include "server/api/HttpConnection.h"
#include "server/api/TlsContext.h"

namespace server {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Time = SteadyClock::time_point;
using Io = HttpConnection::Io;

/// A TLS handshake's first step costs the server a millisecond or so of arithmetic, and a stranger only a few hundred
/// bytes that can be sent again and again, so handshakes run on threads of their own, beside the loop, which goes on
/// serving the connections that have shaken hands. They take the addresses in turn.
constexpr int kHandshakeThreads = 4;
/// As `top -H` shows them.
constexpr const char* kHandshakeThreadName = "tls-handshake";
/// Handed to the handshake threads at once: enough that none waits for the loop, few enough that the turn of an
/// address that has just come is near.
constexpr int kHandshakesUnderWay = 2 * kHandshakeThreads;
/// Per turn of the loop, so that a burst of new connections cannot hold up the requests of those already admitted,
/// which would otherwise be taken for idle ones and make room for the burst.
constexpr int kAcceptsPerTurn = 16;
constexpr size_t kReceiveBytesPerTurn = 64 * 1024;
/// After the last reply the client may still be sending; reading a little of it lets the reply arrive rather than be
/// lost to a reset.
constexpr size_t kDrainBytes = 64 * 1024;
/// How often the loop looks whether clients have taken the replies that wait in their sockets. The system tells
/// nobody when a socket's buffer has emptied.
constexpr auto kParkedCheckInterval = std::chrono::milliseconds(5);
/// Files beyond the connections: the database, the relay, the content folder.
constexpr rlim_t kSpareFiles = 256;
constexpr int kEventsPerTurn = 256;
/// What a TLS session holds while it shakes hands, beside the bytes of the handshake itself: its record buffers.
constexpr size_t kHandshakeRecordBytes = 17 * 1024;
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

/// A connection stays open after its reply unless it `closes`.
std::string Format(const HttpListener::Reply& reply, bool closes) {
    return fmt::format("HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\n{}\r\n{}", reply.status,
                       ReasonPhrase(reply.status), reply.contentType, reply.body.size(),
                       closes ? "Connection: close\r\n" : "", reply.body);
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
    // A burst of new connections needs a long queue.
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
        for (int i = 0; i < HttpListener::kWorkerThreads; ++i)
            m_workers.emplace_back([this](std::stop_token stop) { Work(stop); });
        if (m_tls)
            for (int i = 0; i < kHandshakeThreads; ++i)
                m_workers.emplace_back([this](std::stop_token stop) { ShakeHands(stop); });
        m_loop = std::jthread([this] { Run(); });
    }

    ~Front() {
        m_stopping = true;
        Wake();
        m_loop.join();
        // What is still queued is never started, and its clients learn it now rather than once the requests under way
        // have ended, as do those still connecting or sending.
        for (std::jthread& worker : m_workers) worker.request_stop();
        close(m_listening);
        HangUpOnAllButThoseUnderWay();
        m_workers.clear();
        m_clients.clear();
        close(m_wake);
        close(m_epoll);
    }

private:
    enum class Stage {
        /// Waits for the client, or for its address's turn at the handshake threads.
        Handshake,
        /// On a handshake thread, which has the connection to itself.
        Shaking,
        /// Until the request is whole. Idle when nothing of it has come.
        Reading,
        /// With a worker; not watched, since the reply will come whatever the client does.
        Working,
        /// The loop sends the rest of a reply, or the word to go on with a body.
        Writing,
        /// The reply is all in the socket; the next request waits until the client has taken it.
        Delivering,
        /// After the last reply, until the client has taken it. What the client still sends is read and dropped, since
        /// a socket closed with unread input is reset, and the reset throws away what the client has not yet taken.
        Closing,
    };

    struct Client {
        Client(uint64_t id, uint32_t address, int socket, TlsContext::Session tls, const HttpLimits& limits)
            : id(id), address(address), connection(socket, std::move(tls)), reader(std::in_place, limits) {}

        const uint64_t id;
        const uint32_t address;
        HttpConnection connection;
        std::optional<RequestReader> reader;
        Stage stage = Stage::Handshake;
        uint32_t watched = 0;
        Time deadline;
        std::string reply;
        size_t sent = 0;
        /// After the reply, or a refusal: the connection ends.
        bool closes = false;
        /// What is being written is the word to go on, and the request goes on arriving after it.
        bool continuing = false;
        /// Its handshake goes on only when its address's turn comes.
        bool handshakeTurn = false;
        int requests = 0;
        size_t drained = 0;
        /// All it holds, as counted in the listener's total.
        size_t buffered = 0;
    };

    /// What a connection may be closed for, to make room, in the order in which they go: those that have not yet had a
    /// reply, then those kept open between requests, which have, then those whose next request is arriving. A reply on
    /// its way goes last: it has cost the server its work, and is most likely an honest game's.
    enum class Kind { None, Fresh, Idle, Arriving, Replying };

    /// The connections that may be closed to make room, each kind by age.
    struct Evictable {
        std::set<uint64_t> fresh;
        std::set<uint64_t> idle;
        std::set<uint64_t> arriving;
        std::set<uint64_t> replying;

        std::set<uint64_t>* Of(Kind kind) {
            switch (kind) {
                case Kind::Fresh: return &fresh;
                case Kind::Idle: return &idle;
                case Kind::Arriving: return &arriving;
                case Kind::Replying: return &replying;
                case Kind::None: return nullptr;
            }
            return nullptr;
        }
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
        bool closes;
    };

    struct Finished {
        uint64_t id;
        /// What is left to send: none when the worker sent it all.
        std::string reply;
        size_t sent = 0;
    };

    struct Handshake {
        uint64_t id;
        HttpConnection* connection;
        Io io = Io::Done;
    };

    /// Clients that may be dropped for memory, those that hold the most first, and of those the oldest.
    struct CostliestFirst {
        bool operator()(const std::pair<size_t, uint64_t>& a, const std::pair<size_t, uint64_t>& b) const {
            return a.first != b.first ? a.first > b.first : a.second < b.second;
        }
    };
    using Costliest = std::set<std::pair<size_t, uint64_t>, CostliestFirst>;

    static constexpr uint64_t kListeningId = 0;
    static constexpr uint64_t kWakeId = 1;

    void Run() {
        epoll_event events[kEventsPerTurn];
        while (!m_stopping) {
            const int count = epoll_wait(m_epoll, events, kEventsPerTurn, MillisecondsToWait());
            std::vector<uint64_t> again;
            again.swap(m_again);
            // Before the finished work is taken, so that work finished meanwhile wakes the next turn.
            ClearWake();
            TakeReplies();
            TakeHandshakes();
            for (int i = 0; i < count; ++i) {
                const uint64_t id = events[i].data.u64;
                if (id == kListeningId)
                    AcceptSome();
                else if (const auto found = m_clients.find(id); found != m_clients.end())
                    Wakes(*found->second, events[i].events);
            }
            for (const uint64_t id : again)
                if (const auto found = m_clients.find(id); found != m_clients.end()) Advance(*found->second);
            HandOutHandshakes();
            CheckParked();
            CloseOverdue();
            DropLargestWhileOverBudget();
        }
    }

    void AcceptSome() {
        // A finished reply's place is free before anyone is turned away for the lack of one.
        TakeReplies();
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
        for (const std::set<uint64_t>* kind :
             {&candidates.fresh, &candidates.idle, &candidates.arriving, &candidates.replying})
            if (!kind->empty()) {
                Cut(*m_clients.at(*kind->begin()));
                return true;
            }
        return false;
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
        SetDeadline(client, SteadyClock::now() + Seconds(m_limits.requestSeconds));
        Classify(client);
        // A handshake cannot begin before the client's first words, so it waits for them before it asks for a turn.
        if (m_tls) return Await(client, Io::WantRead);
        Advance(client);
    }

    /// A handshake that its client has given up on would otherwise wait for a turn at the handshake threads to find
    /// out; a flood that hangs up as soon as it is answered leaves many.
    void Wakes(Client& client, uint32_t events) {
        if (client.stage == Stage::Handshake && (events & (EPOLLRDHUP | EPOLLHUP | EPOLLERR))) return Close(client);
        Advance(client);
    }

    /// Goes as far as it can without waiting. It may close the client.
    void Advance(Client& client) {
        for (;;) {
            switch (client.stage) {
                case Stage::Handshake: {
                    if (m_tls && !std::exchange(client.handshakeTurn, false)) return AwaitHandshakeTurn(client);
                    if (m_tls) return StartShaking(client);
                    client.stage = Stage::Reading;
                    break;
                }
                case Stage::Shaking: return;
                case Stage::Reading: {
                    if (!ReadSome(client)) return;
                    break;
                }
                case Stage::Working: return;
                case Stage::Writing: {
                    const Io io = client.connection.Send(client.reply, client.sent);
                    if (io != Io::Done) return Await(client, io);
                    std::string().swap(client.reply);
                    client.sent = 0;
                    if (std::exchange(client.continuing, false)) {
                        client.stage = Stage::Reading;
                        Classify(client);
                        break;
                    }
                    return Park(client);
                }
                case Stage::Delivering: {
                    // The next request brings word that the reply has been taken; until then the checks will tell.
                    if (client.connection.Unsent() > 0) return Unwatch(client);
                    return CheckTaken(client);
                }
                case Stage::Closing: return Drain(client);
            }
        }
    }

    /// Reads what the request still wants, and says whether the client has moved to another stage.
    bool ReadSome(Client& client) {
        RequestReader& reader = *client.reader;
        const bool wasEmpty = reader.IsEmpty();
        std::string bytes;
        const Io io = client.connection.Receive(bytes, std::min(kReceiveBytesPerTurn, reader.WantedBytes()));
        const auto progress = reader.Add(bytes);
        SetBuffered(client, reader.BufferedBytes());
        if (client.requests > 0 && wasEmpty && !reader.IsEmpty()) {
            // The next request of a connection kept open has begun; it has the time of any to arrive.
            SetDeadline(client, SteadyClock::now() + Seconds(m_limits.requestSeconds));
            Classify(client);
        }
        if (progress == RequestReader::Progress::Complete) {
            StartWork(client);
            return false;
        }
        if (progress == RequestReader::Progress::Refused) {
            client.closes = true;
            StartReply(client, Format({reader.RefusalStatus(), "", "text/plain"}, true));
            return true;
        }
        if (reader.TakeContinueWish()) {
            client.continuing = true;
            StartReply(client, std::string(kContinue));
            return true;
        }
        if (io == Io::Done) {
            m_again.push_back(client.id);
            Await(client, Io::WantRead);
            return false;
        }
        Await(client, io);
        return false;
    }

    void AwaitHandshakeTurn(Client& client) {
        Unwatch(client);
        SetBuffered(client, client.connection.HandshakeBytes() + kHandshakeRecordBytes);
        m_addresses.at(client.address).handshakes.insert(client.id);
        m_shaking.insert(client.address);
    }

    /// Keeps the handshake threads busy, one address after another, so that a flood of handshakes from one address
    /// holds up the others' by at most a step each.
    void HandOutHandshakes() {
        while (m_handshakesUnderWay < kHandshakesUnderWay && !m_shaking.empty()) {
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

    void StartShaking(Client& client) {
        Unwatch(client);
        client.stage = Stage::Shaking;
        Classify(client);
        m_deadlines.erase({client.deadline, client.id});
        ++m_handshakesUnderWay;
        {
            const std::lock_guard lock(m_handshakesMutex);
            m_handshakeJobs.push_back({client.id, &client.connection});
        }
        m_handshakesReady.notify_one();
    }

    void ShakeHands(std::stop_token stop) {
        pthread_setname_np(pthread_self(), kHandshakeThreadName);
        for (;;) {
            Handshake handshake;
            {
                std::unique_lock lock(m_handshakesMutex);
                if (!m_handshakesReady.wait(lock, stop, [this] { return !m_handshakeJobs.empty(); }) ||
                    stop.stop_requested())
                    return;
                handshake = m_handshakeJobs.front();
                m_handshakeJobs.pop_front();
            }
            handshake.io = handshake.connection->Handshake();
            {
                const std::lock_guard lock(m_repliesMutex);
                m_handshakesDone.push_back(handshake);
            }
            Wake();
        }
    }

    void TakeHandshakes() {
        std::vector<Handshake> done;
        {
            const std::lock_guard lock(m_repliesMutex);
            done.swap(m_handshakesDone);
        }
        for (const Handshake& handshake : done) {
            --m_handshakesUnderWay;
            Client& client = *m_clients.at(handshake.id);
            client.stage = Stage::Handshake;
            m_deadlines.emplace(client.deadline, client.id);
            Classify(client);
            if (handshake.io == Io::Done) {
                client.stage = Stage::Reading;
                Classify(client);
                Advance(client);
            } else {
                SetBuffered(client, client.connection.HandshakeBytes() + kHandshakeRecordBytes);
                Await(client, handshake.io);
            }
        }
    }

    /// Watches for what the connection waits for; a hang-up ends the connection.
    void Await(Client& client, Io io) {
        if (io == Io::Closed || io == Io::Done) return Close(client);
        const uint32_t wanted = io == Io::WantRead ? EPOLLIN | EPOLLRDHUP : EPOLLOUT;
        if (client.watched == wanted) return;
        epoll_event event{.events = wanted, .data = {.u64 = client.id}};
        epoll_ctl(m_epoll, client.watched ? EPOLL_CTL_MOD : EPOLL_CTL_ADD, client.connection.Socket(), &event);
        client.watched = wanted;
    }

    void StartWork(Client& client) {
        // The request stays in the total while the worker has it, but cannot be dropped from under it.
        Unwatch(client);
        m_deadlines.erase({client.deadline, client.id});
        client.stage = Stage::Working;
        Classify(client);
        HttpRequest request = client.reader->Take();
        request.address = fmt::format("{}.{}.{}.{}", client.address >> 24, client.address >> 16 & 0xff,
                                      client.address >> 8 & 0xff, client.address & 0xff);
        client.closes = request.closes || ++client.requests >= m_limits.requestsPerConnection;
        {
            const std::lock_guard lock(m_jobsMutex);
            m_jobs.push_back({client.id, &client.connection, std::move(request), client.closes});
        }
        m_jobsReady.notify_one();
    }

    void StartReply(Client& client, std::string reply) {
        client.reply = std::move(reply);
        client.sent = 0;
        client.stage = Stage::Writing;
        Classify(client);
        SetBuffered(client, client.reply.capacity() + client.reader->BufferedBytes());
        if (!client.continuing) SetDeadline(client, SteadyClock::now() + Seconds(m_limits.replySeconds));
    }

    void TakeReplies() {
        std::vector<Finished> finished;
        {
            const std::lock_guard lock(m_repliesMutex);
            finished.swap(m_replies);
        }
        for (Finished& job : finished) {
            Client& client = *m_clients.at(job.id);
            if (job.reply.empty()) {
                SetDeadline(client, SteadyClock::now() + Seconds(m_limits.replySeconds));
                Park(client);
                continue;
            }
            StartReply(client, std::move(job.reply));
            client.sent = job.sent;
            Advance(client);
        }
    }

    /// Once the workers take nothing more. A worker, or a handshake thread, that has a connection keeps it.
    void HangUpOnAllButThoseUnderWay() {
        std::set<uint64_t> queued;
        {
            const std::lock_guard lock(m_jobsMutex);
            for (const Job& job : m_jobs) queued.insert(job.id);
            m_jobs.clear();
        }
        std::erase_if(m_clients, [&](const auto& entry) {
            const Stage stage = entry.second->stage;
            return (stage != Stage::Working && stage != Stage::Shaking) || queued.contains(entry.first);
        });
    }

    void Work(std::stop_token stop) {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(m_jobsMutex);
                if (!m_jobsReady.wait(lock, stop, [this] { return !m_jobs.empty(); }) || stop.stop_requested()) return;
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
            }
            std::string reply;
            try {
                reply = Format(m_handler(job.request), job.closes);
            } catch (const std::exception& error) {
                fmt::print(stderr, "A request failed: {}\n", error.what());
                reply = Format({500, "", "text/plain"}, job.closes);
            }
            // A reply mostly fits the socket's buffer, so it goes at once rather than wait for the loop's next turn.
            size_t sent = 0;
            if (job.connection->Send(reply, sent) == Io::Done) {
                if (job.closes) job.connection->EndSending();
                reply.clear();
            }
            {
                const std::lock_guard lock(m_repliesMutex);
                m_replies.push_back({job.id, std::move(reply), sent});
            }
            Wake();
        }
    }

    /// The reply is all in the socket: it counts until the client has taken it.
    void Park(Client& client) {
        Unwatch(client);
        client.stage = client.closes ? Stage::Closing : Stage::Delivering;
        Classify(client);
        if (client.closes) client.connection.EndSending();
        Await(client, Io::WantRead);
        m_parked.insert(client.id);
        CheckTaken(client);
    }

    void CheckParked() {
        if (m_parked.empty() || SteadyClock::now() < m_nextParkedCheck) return;
        m_nextParkedCheck = SteadyClock::now() + kParkedCheckInterval;
        for (auto next = m_parked.begin(); next != m_parked.end();) CheckTaken(*m_clients.at(*next++));
    }

    /// Moves on once the client has taken its reply. It may close the client.
    void CheckTaken(Client& client) {
        const size_t unsent = client.connection.Unsent();
        SetBuffered(client, unsent + client.reader->BufferedBytes());
        if (unsent > 0) return;
        m_parked.erase(client.id);
        if (client.stage == Stage::Closing) return Drain(client);
        Unwatch(client);
        StartReading(client);
    }

    /// The next request of a connection kept open.
    void StartReading(Client& client) {
        std::string early = client.reader->TakeExcess();
        client.reader.emplace(m_limits);
        client.stage = Stage::Reading;
        SetDeadline(client, SteadyClock::now() + Seconds(m_limits.idleSeconds));
        Classify(client);
        if (!early.empty() && client.reader->Add(early) == RequestReader::Progress::Reading)
            SetDeadline(client, SteadyClock::now() + Seconds(m_limits.requestSeconds));
        Advance(client);
    }

    /// Reads and drops what the client still sends, up to a bound, and closes once the client has taken the reply.
    /// Unread input would then make the close a reset, which no longer costs the client anything of the reply: what
    /// it has taken but not yet read stays its own.
    void Drain(Client& client) {
        std::string bytes;
        const Io io = client.connection.Receive(bytes, kDrainBytes - std::min(client.drained, kDrainBytes));
        client.drained += bytes.size();
        // The end of its input stays readable, and beyond the bound the rest may wait in the socket.
        if (io == Io::Closed || client.drained >= kDrainBytes) Unwatch(client);
        if (client.connection.Unsent() > 0) return;
        Close(client);
    }

    /// Closes with a reset, which frees what the socket holds for the client at once.
    void Cut(Client& client) {
        if (client.stage != Stage::Reading || !client.reader->IsEmpty()) client.connection.CutOnClose();
        Close(client);
    }

    void Close(Client& client) {
        SetBuffered(client, 0);
        Unwatch(client);
        SetKind(client, Kind::None);
        m_parked.erase(client.id);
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

    /// A reply that the client has not taken in time is cut; anything else simply closes.
    void CloseOverdue() {
        const Time now = SteadyClock::now();
        while (!m_deadlines.empty() && m_deadlines.begin()->first <= now) {
            Client& client = *m_clients.at(m_deadlines.begin()->second);
            if (client.connection.Unsent() > 0) client.connection.CutOnClose();
            Close(client);
        }
    }

    int MillisecondsToWait() const {
        if (!m_again.empty()) return 0;
        auto wait = SteadyClock::duration::max();
        if (!m_deadlines.empty()) wait = m_deadlines.begin()->first - SteadyClock::now();
        if (!m_parked.empty()) wait = std::min<SteadyClock::duration>(wait, m_nextParkedCheck - SteadyClock::now());
        if (wait == SteadyClock::duration::max()) return -1;
        return static_cast<int>(std::max<int64_t>(0, std::chrono::ceil<std::chrono::milliseconds>(wait).count()));
    }

    /// Where the client stands in line to be dropped for memory. Only those the loop owns may be dropped; the others
    /// count all the same.
    Costliest* DroppedAmong(const Client& client) {
        switch (KindOf(client)) {
            case Kind::None: return nullptr;
            case Kind::Replying: return &m_replyingByBuffered;
            default: return &m_arrivingByBuffered;
        }
    }

    void SetBuffered(Client& client, size_t bytes) {
        for (Costliest* among : {&m_arrivingByBuffered, &m_replyingByBuffered})
            among->erase({client.buffered, client.id});
        m_buffered = m_buffered - client.buffered + bytes;
        client.buffered = bytes;
        if (Costliest* among = DroppedAmong(client); among && bytes > 0) among->emplace(bytes, client.id);
    }

    /// Many clients that each send a large body slowly, or read a large reply slowly, would otherwise add up to more
    /// memory than the machine has. The largest costs the most, and the game's own requests are small. A reply goes
    /// only once no request or handshake is left to drop: the first exchange of an honest game is larger than what a
    /// stranger can make a handshake hold.
    void DropLargestWhileOverBudget() {
        while (m_buffered > m_limits.bufferedBytes) {
            Costliest& among = m_arrivingByBuffered.empty() ? m_replyingByBuffered : m_arrivingByBuffered;
            if (among.empty()) return;
            Cut(*m_clients.at(among.begin()->second));
        }
    }

    void SetDeadline(Client& client, Time deadline) {
        m_deadlines.erase({client.deadline, client.id});
        client.deadline = deadline;
        m_deadlines.emplace(deadline, client.id);
    }

    /// Files the client under what it may be closed for, which follows from its stage, and keeps the budget's view of
    /// whether it can be dropped.
    void Classify(Client& client) {
        SetKind(client, KindOf(client));
        SetBuffered(client, client.buffered);
    }

    static Kind KindOf(const Client& client) {
        switch (client.stage) {
            case Stage::Handshake: return Kind::Fresh;
            case Stage::Reading:
                if (client.requests == 0) return Kind::Fresh;
                return client.reader->IsEmpty() ? Kind::Idle : Kind::Arriving;
            case Stage::Writing:
                if (!client.continuing) return Kind::Replying;
                return client.requests == 0 ? Kind::Fresh : Kind::Arriving;
            case Stage::Delivering:
            case Stage::Closing: return Kind::Replying;
            case Stage::Shaking:
            case Stage::Working: return Kind::None;
        }
        return Kind::None;
    }

    void SetKind(const Client& client, Kind kind) {
        for (Evictable* among : {&m_evictable, &m_addresses.at(client.address).evictable}) {
            for (std::set<uint64_t>* set : {&among->fresh, &among->idle, &among->arriving, &among->replying})
                set->erase(client.id);
            if (std::set<uint64_t>* set = among->Of(kind)) set->insert(client.id);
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

    void ClearWake() {
        uint64_t count = 0;
        if (read(m_wake, &count, sizeof count) < 0) return;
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
    int m_handshakesUnderWay = 0;
    std::unordered_map<uint32_t, Address> m_addresses;
    Evictable m_evictable;
    std::set<std::pair<Time, uint64_t>> m_deadlines;
    /// Those whose reply waits in the socket for the client to take it.
    std::set<uint64_t> m_parked;
    Time m_nextParkedCheck;
    /// Those that may be dropped for memory, requests and handshakes apart from replies.
    Costliest m_arrivingByBuffered;
    Costliest m_replyingByBuffered;
    size_t m_buffered = 0;
    bool m_acceptPaused = false;

    std::mutex m_jobsMutex;
    std::condition_variable_any m_jobsReady;
    std::deque<Job> m_jobs;
    std::mutex m_handshakesMutex;
    std::condition_variable_any m_handshakesReady;
    std::deque<Handshake> m_handshakeJobs;
    /// Guards both kinds of finished work.
    std::mutex m_repliesMutex;
    std::vector<Finished> m_replies;
    std::vector<Handshake> m_handshakesDone;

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
