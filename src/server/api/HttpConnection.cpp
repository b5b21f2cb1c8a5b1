#include "server/api/HttpConnection.h"

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace server {
namespace {

constexpr size_t kReadChunkBytes = 16 * 1024;

} // namespace

HttpConnection::HttpConnection(int socket, TlsContext::Session tls) : m_socket(socket), m_tls(std::move(tls)) {}

HttpConnection::~HttpConnection() {
    m_tls.reset();
    close(m_socket);
}

HttpConnection::Io HttpConnection::Handshake() {
    if (!m_tls) return Io::Done;
    const int result = SSL_do_handshake(m_tls.get());
    return result == 1 ? Io::Done : TlsWait(result);
}

HttpConnection::Io HttpConnection::Receive(std::string& into, size_t atMost) {
    char chunk[kReadChunkBytes];
    for (size_t taken = 0; taken < atMost;) {
        const size_t wanted = std::min(sizeof chunk, atMost - taken);
        if (m_tls) {
            const int count = SSL_read(m_tls.get(), chunk, static_cast<int>(wanted));
            if (count <= 0) return TlsWait(count);
            into.append(chunk, count);
            taken += count;
        } else {
            const ssize_t count = recv(m_socket, chunk, wanted, 0);
            if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return Io::WantRead;
            if (count < 0 && errno == EINTR) continue;
            if (count <= 0) return Io::Closed;
            into.append(chunk, count);
            taken += count;
        }
    }
    return Io::Done;
}

HttpConnection::Io HttpConnection::Send(std::string_view bytes, size_t& sent) {
    while (sent < bytes.size()) {
        const std::string_view rest = bytes.substr(sent);
        if (m_tls) {
            const int count =
                SSL_write(m_tls.get(), rest.data(), static_cast<int>(std::min<size_t>(rest.size(), INT32_MAX)));
            if (count <= 0) return TlsWait(count);
            sent += count;
        } else {
            const ssize_t count = send(m_socket, rest.data(), rest.size(), MSG_NOSIGNAL);
            if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return Io::WantWrite;
            if (count < 0 && errno == EINTR) continue;
            if (count < 0) return Io::Closed;
            sent += count;
        }
    }
    return Io::Done;
}

void HttpConnection::EndSending() {
    if (m_tls) SSL_shutdown(m_tls.get());
    shutdown(m_socket, SHUT_WR);
}

HttpConnection::Io HttpConnection::TlsWait(int result) const {
    const int error = SSL_get_error(m_tls.get(), result);
    // The queue is per thread and would otherwise blame the next connection for this one's fault.
    if (error == SSL_ERROR_SSL || error == SSL_ERROR_SYSCALL) ERR_clear_error();
    if (error == SSL_ERROR_WANT_READ) return Io::WantRead;
    if (error == SSL_ERROR_WANT_WRITE) return Io::WantWrite;
    return Io::Closed;
}

} // namespace server
