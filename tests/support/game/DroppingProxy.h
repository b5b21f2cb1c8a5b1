#pragma once

#include <arpa/inet.h>
#include <fmt/format.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <set>
#include <string>
#include <thread>

namespace support {

/// Stands between the game and a server, and lets the requests of chosen routes go unanswered, as a link that fails
/// at the wrong moment does: the connection closes before the request has reached the server, or after the server has
/// answered it.
///
///     DroppingProxy proxy(backend.Port());
///     UseServer(proxy.Url());
///     proxy.Drop("DELETE /gear/item");
class DroppingProxy {
public:
    explicit DroppingProxy(int serverPort) : m_serverPort(serverPort), m_socket(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(m_socket, generic, size) || listen(m_socket, SOMAXCONN) || getsockname(m_socket, generic, &size))
            throw std::runtime_error("No port to listen on");
        m_url = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
        m_thread = std::thread([this] {
            for (int connection; (connection = accept(m_socket, nullptr, nullptr)) >= 0; close(connection))
                Serve(connection);
        });
    }

    DroppingProxy(const DroppingProxy&) = delete;

    ~DroppingProxy() {
        shutdown(m_socket, SHUT_RDWR);
        m_thread.join();
        close(m_socket);
    }

    const std::string& Url() const { return m_url; }

    /// "VERB /path", without the query. Nothing dropped when empty.
    void Drop(std::string route) {
        const std::lock_guard lock(m_mutex);
        m_dropped = {std::move(route)};
    }
    /// The requests of the route reach the server, and their replies are lost on the way back.
    void LoseReplies(std::string route) {
        const std::lock_guard lock(m_mutex);
        m_repliesLost = {std::move(route)};
    }
    /// The requests of the route are refused with `status`, as a backend does for a quota, without reaching it.
    void Throttle(std::string route, int status) {
        const std::lock_guard lock(m_mutex);
        m_throttled = {std::move(route)};
        m_status = status;
    }
    void DropNothing() {
        Throttle("", 0);
        Drop("");
        LoseReplies("");
    }

    /// How many requests went unanswered.
    int DroppedCount() const { return m_droppedCount; }

private:
    static constexpr std::string_view kEndOfHead = "\r\n\r\n";

    static size_t WholeLength(const std::string& message) {
        const size_t head = message.find(kEndOfHead);
        if (head == std::string::npos) return std::string::npos;
        size_t length = 0;
        for (const char* name : {"Content-Length:", "content-length:"})
            if (const size_t at = message.find(name); at != std::string::npos && at < head)
                length = std::stoul(message.substr(at + std::string_view(name).size()));
        return head + kEndOfHead.size() + length;
    }

    static std::string ReadWhole(int connection) {
        std::string message;
        char buffer[4096];
        for (ssize_t count;
             message.size() < WholeLength(message) && (count = read(connection, buffer, sizeof buffer)) > 0;)
            message.append(buffer, count);
        return message;
    }

    bool IsDropped(const std::string& request) { return IsIn(m_dropped, request); }
    bool IsReplyLost(const std::string& request) { return IsIn(m_repliesLost, request); }

    bool IsIn(const std::set<std::string>& routes, const std::string& request) {
        const size_t verbEnd = request.find(' ');
        const size_t pathEnd = request.find_first_of(" ?", verbEnd + 1);
        if (verbEnd == std::string::npos || pathEnd == std::string::npos) return false;
        const std::lock_guard lock(m_mutex);
        return routes.contains(request.substr(0, pathEnd));
    }

    std::string Forward(const std::string& request) const {
        const int upstream = socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in address{AF_INET, htons(static_cast<uint16_t>(m_serverPort)), {htonl(INADDR_LOOPBACK)}, {}};
        std::string reply;
        if (connect(upstream, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
            send(upstream, request.data(), request.size(), MSG_NOSIGNAL);
            reply = ReadWhole(upstream);
        }
        close(upstream);
        return reply;
    }

    void Serve(int connection) {
        const std::string request = ReadWhole(connection);
        if (IsDropped(request)) {
            ++m_droppedCount;
            return;
        }
        if (IsIn(m_throttled, request)) {
            ++m_droppedCount;
            const std::string refusal = fmt::format(
                "HTTP/1.1 {} Refused\r\nContent-Type: application/json\r\nContent-Length: 21\r\nConnection: "
                "close\r\n\r\n"
                R"({{"error":"Slow down"}})",
                m_status.load());
            send(connection, refusal.data(), refusal.size(), MSG_NOSIGNAL);
            return;
        }
        std::string reply = Forward(request);
        if (IsReplyLost(request)) {
            ++m_droppedCount;
            return;
        }
        // One request for each connection, so that the game never sends on one that is closing.
        if (const size_t line = reply.find("\r\n"); line != std::string::npos)
            reply.insert(line + 2, "Connection: close\r\n");
        send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
    }

    int m_serverPort;
    int m_socket;
    std::string m_url;
    std::mutex m_mutex;
    std::set<std::string> m_dropped;
    std::set<std::string> m_repliesLost;
    std::set<std::string> m_throttled;
    std::atomic<int> m_status = 0;
    std::atomic<int> m_droppedCount = 0;
    std::thread m_thread;
};

} // namespace support
