#pragma once

#include <cstddef>
#include <filesystem>

namespace server {

/// What the backend's port puts up with from one client, and from all of them together. Slow clients cost the server
/// a socket and a buffer each, never a worker, so these bound memory and sockets rather than speed.
struct HttpLimits {
    /// Open connections in all. At the limit the one that has waited longest for its request to arrive makes room.
    int connections = 2048;
    /// Open connections from one address. Several games share one address behind a home router, and the game talks to
    /// its built-in server over loopback, so this is sized for a household, not one game. At the limit the address's
    /// own oldest unfinished request makes room, so a flood from an address never locks its honest games out.
    int connectionsPerAddress = 64;
    /// From the connection to the last byte of its request, the TLS handshake included; on a connection kept open,
    /// from the first byte of the next request.
    double requestSeconds = 5;
    /// To hand over the whole reply, until the client has taken it from the socket.
    double replySeconds = 10;
    /// A connection carries this many requests, one after another, and then closes. The game keeps one connection
    /// open and sends every request on it.
    int requestsPerConnection = 1000;
    /// Between the requests of a connection. Longer than the game waits between its polls, so that it keeps its
    /// connection through a quiet menu.
    double idleSeconds = 30;
    int headerLines = 64;
    /// The request line and the headers together.
    size_t headerBytes = 16 * 1024;
    size_t pathBytes = 256;
    size_t bodyBytes = 512 * 1024;
    /// All that the connections hold together, apart from their sockets: requests arriving or with a worker, TLS
    /// handshakes, and replies, those waiting in a socket for the client to take them included. Beyond it the request
    /// or handshake that holds the most is dropped (never one with a worker), and a reply only when none is left.
    size_t bufferedBytes = 64 * 1024 * 1024;

    /// Reads the member "httpLimits" of Settings.json in the content folder; what it leaves out keeps the value above.
    /// Throws, naming the member, when the file is missing or a value is of the wrong kind or out of range.
    static HttpLimits Load(const std::filesystem::path& contentFolder);
};

} // namespace server
