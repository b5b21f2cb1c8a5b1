/*
 * Moves bytes over one client's socket, through OpenSSL when there is a session and with plain
 * recv and send otherwise. Both paths report the same Io values, so the caller waits for what is
 * named and calls again without knowing which kind it serves. How far a send has come is kept by
 * the caller, not here.
 */
#include "server/api/HttpConnection.h"

#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace server {
namespace {

constexpr size_t kReadChunkBytes = 16 * 1024;

} // namespace

HttpConnection::HttpConnection(int socket, TlsContext::Session tls) : m_socket(socket), m_tls(std::move(tls)) {}

HttpConnection::~HttpConnection() {
    // The session works on the socket, so it goes before the descriptor is closed and its number
    // can be reused.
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
        // With `atMost` at 20,000 and plenty waiting, this asks for 16,384 bytes and then for
        // 3,616.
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
    // After a wait the caller must come back with the same bytes and `sent`, since OpenSSL may
    // hold a half-written record and expects the retry to repeat it.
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
    // A worker may have called this before the loop does; a second SSL_shutdown would start
    // looking for the client's answer.
    if (std::exchange(m_ended, true)) return;
    // The TLS closing alert must go out before the sending side is shut.
    if (m_tls) SSL_shutdown(m_tls.get());
    shutdown(m_socket, SHUT_WR);
}

size_t HttpConnection::Unsent() const {
    // A connection that the client has reset keeps the count of what it never took, which no one will take now.
    tcp_info state{};
    socklen_t length = sizeof state;
    if (getsockopt(m_socket, IPPROTO_TCP, TCP_INFO, &state, &length) != 0 || state.tcpi_state == TCP_CLOSE) return 0;
    int bytes = 0;
    // Bytes count here until the client's system has acknowledged them, even if they have left
    // this machine.
    return ioctl(m_socket, SIOCOUTQ, &bytes) == 0 ? static_cast<size_t>(std::max(bytes, 0)) : 0;
}

size_t HttpConnection::HandshakeBytes() const {
    // The counter runs on with the requests that follow, so it measures the handshake only until
    // that is finished.
    if (!m_tls || SSL_is_init_finished(m_tls.get())) return 0;
    return BIO_number_read(SSL_get_rbio(m_tls.get()));
}

void HttpConnection::CutOnClose() {
    const linger cut{.l_onoff = 1, .l_linger = 0};
    setsockopt(m_socket, SOL_SOCKET, SO_LINGER, &cut, sizeof cut);
}

HttpConnection::Io HttpConnection::TlsWait(int result) const {
    // This also consults the thread's error queue, so it must come before the clearing and on the
    // thread of the failed call.
    const int error = SSL_get_error(m_tls.get(), result);
    // The queue is per thread and would otherwise blame the next connection for this one's fault.
    if (error == SSL_ERROR_SSL || error == SSL_ERROR_SYSCALL) ERR_clear_error();
    if (error == SSL_ERROR_WANT_READ) return Io::WantRead;
    if (error == SSL_ERROR_WANT_WRITE) return Io::WantWrite;
    return Io::Closed;
}

} // namespace server
