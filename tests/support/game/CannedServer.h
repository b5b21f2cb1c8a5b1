/*
 * Listens on a loopback port and answers whatever arrives with bytes set in advance. One
 * background thread accepts connections and serves them one after another, while the test's thread
 * sets the answer and collects the requests. The mutex guards those two, the only state that
 * changes on both sides.
 */
#pragma once

#include <arpa/inet.h>
#include <fmt/format.h>
#include <unistd.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace support {

/// A backend that misbehaves on demand: it gives every request the same bytes, and keeps what it was sent.
class CannedServer {
public:
    CannedServer() : m_socket(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        // Port 0 lets the system pick a free one, and getsockname then writes it into address for
        // the URL. Each call returns 0 on success, so the chain stops at the first that fails.
        if (bind(m_socket, generic, size) || listen(m_socket, SOMAXCONN) || getsockname(m_socket, generic, &size)) {
            throw std::runtime_error("No port to listen on");
        }
        m_url = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
        m_thread = std::thread([this] {
            // The close stands in the loop's last clause, so it runs after Serve has finished with
            // the connection.
            for (int connection; (connection = accept(m_socket, nullptr, nullptr)) >= 0; close(connection))
                Serve(connection);
        });
    }

    ~CannedServer() {
        // Makes the waiting accept fail, which ends the thread's loop; without it the join would
        // wait forever.
        shutdown(m_socket, SHUT_RDWR);
        m_thread.join();
        close(m_socket);
    }

    const std::string& Url() const { return m_url; }

    static std::string Response(std::string_view body, std::string_view status = "200 OK") {
        return fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
    }

    void AnswerWith(std::string bytes) {
        const std::lock_guard lock(m_mutex);
        m_answer = std::move(bytes);
    }

    /// The whole requests since the last call.
    std::vector<std::string> TakeRequests() {
        const std::lock_guard lock(m_mutex);
        return std::exchange(m_requests, {});
    }

    // Needs a request that contains the blank line after its headers.
    static std::string BodyOf(const std::string& request) {
        return request.substr(request.find(kEndOfHead) + kEndOfHead.size());
    }

private:
    static constexpr std::string_view kEndOfHead = "\r\n\r\n";

    static bool IsWhole(const std::string& request) {
        constexpr std::string_view kLength = "Content-Length:";
        if (request.find(kEndOfHead) == std::string::npos) return false;
        const std::size_t at = request.find(kLength);
        // Without a length the headers alone make a request whole. With "Content-Length: 5" it is
        // whole once 5 bytes follow the blank line.
        return at == std::string::npos || BodyOf(request).size() >= std::stoul(request.substr(at + kLength.size()));
    }

    void Serve(int connection) {
        std::string request;
        char buffer[4096];
        for (ssize_t count; !IsWhole(request) && (count = read(connection, buffer, sizeof buffer)) > 0;)
            request.append(buffer, count);

        // Locked only after reading, so that a slow client does not hold up the test's thread. The
        // request is stored before the answer goes out, so a client that has its reply can already
        // find it in TakeRequests.
        const std::lock_guard lock(m_mutex);
        m_requests.push_back(request);
        send(connection, m_answer.data(), m_answer.size(), MSG_NOSIGNAL);
    }

    int m_socket;
    std::string m_url;
    std::mutex m_mutex;
    std::string m_answer = Response("");
    std::vector<std::string> m_requests;
    std::thread m_thread;
};

} // namespace support
