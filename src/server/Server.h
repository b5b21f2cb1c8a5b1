#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace server {

struct ServerOptions {
    /// Where the database lives; made when missing.
    std::filesystem::path dataFolder;
    /// The game's data/ folder, for Settings.json and served/.
    std::filesystem::path contentFolder;
    /// Anything but loopback needs the TLS files.
    std::string host = "127.0.0.1";
    /// The backend's TCP port and the relay's UDP port. 0 picks a number that is free for both.
    int port = 0;
    std::filesystem::path tlsCertificate;
    std::filesystem::path tlsKey;
    /// Players in or looking for rooms at one time; further ones are told that the relay is full.
    int maxRelayUsers = 1000;
    /// The game's own server, whose one player is the machine's user. A damaged database is then set aside and a new
    /// one made, and the player's saved record may make their account anew on it. Never for a server that others use.
    bool builtIn = false;
};

/// The backend and the room relay, on background threads from construction to destruction.
class Server {
public:
    /// Returns once both ports are open. Throws std::runtime_error with a reason that can be shown to the user.
    explicit Server(const ServerOptions& options);
    ~Server();

    /// Scheme, host and port, without a trailing slash: "http://127.0.0.1:41234".
    std::string Url() const;
    int Port() const;

    /// Pushes the server's date and the rooms' shared clock ahead, for a game that runs faster than real time.
    /// The clock keeps running by itself as well and never goes back. Safe from any thread.
    void AdvanceClock(double seconds);

    /// Stops or restarts the clock's own running. A stopped clock moves by AdvanceClock alone, so a game that pushes it
    /// by each frame's length stays level with it, however fast or slow its frames are.
    void SetClockRunning(bool running);

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

} // namespace server
