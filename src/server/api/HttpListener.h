#pragma once

#include <memory>
#include <thread>

#include "protocol/Scrambler.h"
#include "server/Server.h"

namespace httplib {
class Server;
}

namespace server {

class Backend;

/// The backend's TCP port: HTTP or HTTPS, size limits and the scrambled text form, on threads of its own.
class HttpListener {
public:
    /// Serves on the options' host and port. Throws when the TLS files are unusable; null when the port is taken.
    static std::unique_ptr<HttpListener> Open(const ServerOptions& options, Backend& backend,
                                              const protocol::ScrambleTable& table);

    /// Starts serving on a server that is bound to `port`.
    HttpListener(std::unique_ptr<httplib::Server> http, int port);
    ~HttpListener();

    int Port() const { return m_port; }

private:
    std::unique_ptr<httplib::Server> m_http;
    int m_port;
    std::jthread m_thread;
};

} // namespace server
