#include "server/api/HttpListener.h"

#include <httplib.h>

#include "server/api/Backend.h"

namespace server {
namespace {

constexpr size_t kMaxBodyBytes = 512 * 1024;
constexpr size_t kMaxPathBytes = 256;
constexpr size_t kWorkerThreads = 16;
constexpr std::string_view kBearer = "Bearer ";

std::unique_ptr<httplib::Server> MakeServer(const ServerOptions& options) {
    if (options.tlsCertificate.empty()) return std::make_unique<httplib::Server>();
    auto https = std::make_unique<httplib::SSLServer>(options.tlsCertificate.c_str(), options.tlsKey.c_str());
    if (!https->is_valid()) throw std::runtime_error("Cannot use the TLS certificate and key");
    return https;
}

/// The library's size limit holds only for plain bodies of a declared length, so no other kind gets as far as being
/// read. Ranges are refused because they would multiply a reply.
httplib::Server::HandlerResponse RefuseUnbounded(const httplib::Request& request, httplib::Response& response) {
    const bool lengthKnown = request.method == "GET" || request.has_header("Content-Length");
    if (lengthKnown && request.path.size() <= kMaxPathBytes && !request.has_header("Transfer-Encoding") &&
        !request.has_header("Content-Encoding") && !request.has_header("Range"))
        return httplib::Server::HandlerResponse::Unhandled;
    response.status = 400;
    return httplib::Server::HandlerResponse::Handled;
}

void Serve(Backend& backend, const protocol::ScrambleTable& table, const httplib::Request& request,
           httplib::Response& response) {
    // The game's connectivity probe takes any text for a server that is down.
    if (request.method == "GET" && request.path == "/") return response.set_content("", "text/plain");

    const bool scrambled = request.has_header("GG");
    const std::string authorization = request.get_header_value("Authorization");
    const auto answer = backend.Ask({
        .verb = request.method,
        .path = request.path,
        .bearerToken = authorization.starts_with(kBearer) ? authorization.substr(kBearer.size()) : "",
        .query = request.params,
        .body = scrambled ? protocol::Unscramble(request.body, table) : request.body,
    });
    response.status = answer.status;
    response.set_content(scrambled ? protocol::Scramble(answer.body, table) : answer.body,
                         scrambled ? "application/octet-stream" : "application/json");
}

/// Returns the port, or -1 when it is taken.
int Bind(httplib::Server& http, const ServerOptions& options) {
    // The library's own options would let a second server share the port unnoticed.
    const auto listening = std::make_shared<socket_t>(INVALID_SOCKET);
    http.set_socket_options([listening](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        *listening = socket;
    });
    http.set_address_family(AF_INET);

    const int port = options.port == 0                               ? http.bind_to_any_port(options.host)
                     : http.bind_to_port(options.host, options.port) ? options.port
                                                                     : -1;
    // Every request is a new connection, and the library's backlog of five would turn a burst of them away.
    if (port > 0) listen(*listening, SOMAXCONN);
    return port;
}

} // namespace

std::unique_ptr<HttpListener> HttpListener::Open(const ServerOptions& options, Backend& backend,
                                                 const protocol::ScrambleTable& table) {
    auto http = MakeServer(options);
    const httplib::Server::Handler serve = [&backend, table](const auto& request, auto& response) {
        Serve(backend, table, request, response);
    };
    http->Get(".*", serve).Post(".*", serve).Put(".*", serve).Delete(".*", serve);
    http->set_pre_routing_handler(RefuseUnbounded).set_payload_max_length(kMaxBodyBytes);
    http->set_keep_alive_max_count(1).set_tcp_nodelay(true);
    http->new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(kWorkerThreads).release(); };

    const int port = Bind(*http, options);
    return port > 0 ? std::make_unique<HttpListener>(std::move(http), port) : nullptr;
}

HttpListener::HttpListener(std::unique_ptr<httplib::Server> http, int port)
    : m_http(std::move(http)), m_port(port), m_thread([this] { m_http->listen_after_bind(); }) {
    // A stop that came before the thread had begun to listen would be lost.
    while (!m_http->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

HttpListener::~HttpListener() { m_http->stop(); }

} // namespace server
