#pragma once

#include <filesystem>
#include <memory>

struct ssl_st;
struct ssl_ctx_st;

namespace server {

/// The server's certificate and key, from which each TLS connection starts its session. Sessions resume from tickets,
/// so a game that connects again skips the certificate's arithmetic. Safe to use from several threads.
class TlsContext {
public:
    struct SessionFree {
        void operator()(ssl_st* session) const;
    };
    using Session = std::unique_ptr<ssl_st, SessionFree>;

    /// Throws when the files are unusable or do not belong together.
    TlsContext(const std::filesystem::path& certificateChain, const std::filesystem::path& key);
    ~TlsContext();
    TlsContext(const TlsContext&) = delete;

    /// A session on a non-blocking socket that waits for the client's handshake. It does not own the socket.
    Session Accept(int socket) const;

private:
    ssl_ctx_st* m_context;
};

} // namespace server
