#pragma once

#include <string>
#include <string_view>

#include "server/api/TlsContext.h"

namespace server {

/// One client's non-blocking socket, plain or with TLS, which it closes when destroyed. Each call does what it can
/// without waiting and says what it waits for next; a TLS session may need to write in order to read, or the reverse.
class HttpConnection {
public:
    enum class Io {
        /// Finished, or stopped at the given amount with more to do.
        Done,
        WantRead,
        WantWrite,
        /// The client hung up, or the connection broke.
        Closed,
    };

    /// A null session means plain HTTP.
    HttpConnection(int socket, TlsContext::Session tls);
    ~HttpConnection();
    HttpConnection(const HttpConnection&) = delete;

    int Socket() const { return m_socket; }

    /// Done at once for plain HTTP.
    Io Handshake();
    /// Appends what has arrived, up to `atMost` bytes. Bytes may have been appended when it reports Closed.
    Io Receive(std::string& into, size_t atMost);
    /// Sends from `bytes`, and adds to `sent` what went out; Done once all of it has.
    Io Send(std::string_view bytes, size_t& sent);
    /// Tells the client that no more will come, without waiting for its answer. Once only.
    void EndSending();
    /// What has been sent but not yet taken by the client: it waits in the system's buffer of the socket, which keeps
    /// it after a close for as long as the client lets it.
    size_t Unsent() const;
    /// What the TLS handshake has read so far, which the session holds until it is done; 0 for plain HTTP.
    size_t HandshakeBytes() const;
    /// Makes the close a reset, which throws away what the client has not taken rather than leave it to the system.
    void CutOnClose();

private:
    Io TlsWait(int result) const;

    int m_socket;
    TlsContext::Session m_tls;
    bool m_ended = false;
};

} // namespace server
