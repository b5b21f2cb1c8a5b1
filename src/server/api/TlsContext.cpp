#include "server/api/TlsContext.h"

#include <openssl/ssl.h>

#include <stdexcept>

namespace server {
namespace {

/// The server's own choice, whatever the system's policy prefers: the cheapest that every client of the last decade
/// speaks. A client that offers only others is asked again for one of these.
constexpr const char* kKeyExchangeGroups = "X25519:P-256";
/// Enough for a game that reconnects to skip the certificate's arithmetic; the tickets are sealed with a key that
/// lives as long as the process, so the server keeps nothing for them.
constexpr size_t kTicketsPerHandshake = 1;
constexpr unsigned char kSessionContext[] = "trevalon";

} // namespace

void TlsContext::SessionFree::operator()(ssl_st* session) const { SSL_free(session); }

TlsContext::TlsContext(const std::filesystem::path& certificateChain, const std::filesystem::path& key)
    : m_context(SSL_CTX_new(TLS_server_method())) {
    if (!m_context) throw std::runtime_error("Cannot start TLS");
    SSL_CTX_set_min_proto_version(m_context, TLS1_2_VERSION);
    // A reply is written from a string that may move between attempts, and in pieces when the client is slow. An idle
    // connection gives back its buffers.
    SSL_CTX_set_mode(m_context,
                     SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER | SSL_MODE_RELEASE_BUFFERS);
    SSL_CTX_set_session_id_context(m_context, kSessionContext, sizeof kSessionContext - 1);
    SSL_CTX_set_session_cache_mode(m_context, SSL_SESS_CACHE_OFF);
    SSL_CTX_set_num_tickets(m_context, kTicketsPerHandshake);
    if (SSL_CTX_set1_groups_list(m_context, kKeyExchangeGroups) != 1 ||
        SSL_CTX_use_certificate_chain_file(m_context, certificateChain.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(m_context, key.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_check_private_key(m_context) != 1) {
        SSL_CTX_free(m_context);
        throw std::runtime_error("Cannot use the TLS certificate and key");
    }
}

TlsContext::~TlsContext() { SSL_CTX_free(m_context); }

TlsContext::Session TlsContext::Accept(int socket) const {
    Session session(SSL_new(m_context));
    if (!session || SSL_set_fd(session.get(), socket) != 1) return nullptr;
    SSL_set_accept_state(session.get());
    return session;
}

} // namespace server
