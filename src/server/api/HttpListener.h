#pragma once

#include <functional>
#include <memory>

#include "protocol/Scrambler.h"
#include "server/Server.h"
#include "server/api/HttpLimits.h"
#include "server/api/RequestReader.h"

namespace server {

class Backend;
class TlsContext;

/// The backend's TCP port: HTTP or HTTPS, the limits on what a client may send, and the scrambled text form.
///
/// One thread owns every connection and only ever does what it can without waiting: it gathers each request whole,
/// then hands it to a few workers, and sends their reply; TLS handshakes, whose arithmetic costs, run on threads of
/// their own. So a client that connects and says nothing, or sends a byte a second, costs a socket and a small buffer
/// until its time runs out, and never keeps a worker from anyone else. A connection carries one request after another
/// (HTTP/1.1 keeps it open), each once the client has taken the reply before it.
class HttpListener {
public:
    struct Reply {
        int status = 200;
        std::string body;
        std::string contentType = "application/json";
    };
    /// Called on a worker thread, several at once.
    using Handler = std::function<Reply(const HttpRequest&)>;

    /// The requests handled at once. The backend takes one at a time; the workers overlap the rest of the work and keep
    /// a slow route from holding up the replies that are ready.
    static constexpr int kWorkerThreads = 4;

    /// Serves the backend on the options' host and port. Throws when the TLS files are unusable; null when the port is
    /// taken.
    static std::unique_ptr<HttpListener> Open(const ServerOptions& options, const HttpLimits& limits, Backend& backend,
                                              const protocol::ScrambleTable& table);

    /// Starts serving on a socket that is bound and listening, which it then owns. A null TLS context means plain HTTP.
    HttpListener(int listeningSocket, int port, const HttpLimits& limits, std::unique_ptr<TlsContext> tls,
                 Handler handler);
    /// Starts no further request: those still queued are dropped, and their clients hung up on at once, as is every
    /// client but those whose request is under way. Returns once those are answered.
    ~HttpListener();

    int Port() const { return m_port; }

private:
    class Front;

    int m_port;
    std::unique_ptr<Front> m_front;
};

} // namespace server
