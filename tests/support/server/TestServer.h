#pragma once

#include <arpa/inet.h>
#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "server/Server.h"

namespace support {

/// A folder for a server: its database, and content that holds only the game's settings and what the test writes.
class ServerFolder {
public:
    enum class Paces {
        /// A test's clients send as fast as they can and all come from one address, unlike games: their server takes
        /// any number of requests and new accounts.
        Unbounded,
        /// As the game's settings have them.
        Shipped,
    };

    explicit ServerFolder(Paces paces = Paces::Unbounded) {
        std::string pattern = std::filesystem::temp_directory_path() / "trevalon-server-XXXXXX";
        m_root = mkdtemp(pattern.data());
        std::filesystem::create_directory(m_root / "content");
        auto settings = nlohmann::json::parse(std::ifstream(GameContent() / "Settings.json"));
        if (paces == Paces::Unbounded)
            for (const char* key : {"accountsPerAddressPerHour", "requestsPerAccountPerSecond"})
                settings["quotas"][key] = 1'000'000;
        WriteContent("Settings.json", settings.dump());
    }
    ServerFolder(const ServerFolder&) = delete;
    ~ServerFolder() { std::filesystem::remove_all(m_root); }

    static std::filesystem::path GameContent() {
        return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "data";
    }

    void WriteContent(const std::string& path, std::string_view text) const {
        const auto file = m_root / "content" / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    /// What the server reads from Settings.json.
    nlohmann::json Settings() const {
        return nlohmann::json::parse(std::ifstream(m_root / "content" / "Settings.json"));
    }

    server::ServerOptions Options() const { return {.dataFolder = m_root / "db", .contentFolder = m_root / "content"}; }

    /// Changes some of the relay's figures from the game's own.
    void SetRelayFigures(const nlohmann::json& figures) const {
        const auto file = m_root / "content" / "Settings.json";
        auto settings = nlohmann::json::parse(std::ifstream(file));
        if (figures.is_object()) settings["relay"].update(figures);
        std::ofstream(file) << settings.dump(2);
    }

private:
    std::filesystem::path m_root;
};

/// Sends the bytes as they are over a new loopback connection, from the loopback address `from`, and returns all that
/// comes back.
inline std::string ExchangeBytes(int port, std::string_view bytes, bool awaitReply = true,
                                 const char* from = "127.0.0.1") {
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in local{AF_INET, 0, {}, {}};
    inet_pton(AF_INET, from, &local.sin_addr);
    bind(connection, reinterpret_cast<const sockaddr*>(&local), sizeof local);
    const timeval patience{.tv_sec = 20};
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    const sockaddr_in address{AF_INET, htons(static_cast<uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};

    std::string reply;
    if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        char buffer[4096];
        for (ssize_t count; awaitReply && (count = read(connection, buffer, sizeof buffer)) > 0;)
            reply.append(buffer, count);
    }
    close(connection);
    return reply;
}

struct HttpReply {
    /// 0 when nothing came back.
    int status = 0;
    std::string body;
};

/// `route` is verb and path, as in "GET /status"; each of the `headers` ends its own line. The server closes the
/// connection after its reply.
inline std::string HttpRequest(std::string_view route, std::string_view body, std::string_view headers = "") {
    return fmt::format(
        "{} HTTP/1.1\r\nHost: test\r\nConnection: close\r\nContent-Type: application/json\r\n{}Content-Length: {}"
        "\r\n\r\n{}",
        route, headers, body.size(), body);
}

inline HttpReply AskHttp(int port, std::string_view route, std::string_view body = "", std::string_view headers = "",
                         const char* from = "127.0.0.1") {
    const std::string reply = ExchangeBytes(port, HttpRequest(route, body, headers), true, from);
    const size_t bodyStart = reply.find("\r\n\r\n");
    if (bodyStart == std::string::npos) return {};
    return {std::stoi(reply.substr(reply.find(' '))), reply.substr(bodyStart + 4)};
}

/// A new account, logged in, that talks plain JSON.
struct TestAccount {
    using Json = nlohmann::json;

    explicit TestAccount(int serverPort, const Json& registration = {{"inventory", "dutch"}, {"pet_id", "wolf"}})
        : port(serverPort) {
        record = Ask("POST /user", registration);
        id = record.at("id");
        name = record.at("username");
        token = Ask("POST /oauth/token", Credentials()).at("access_token");
    }

    Json Credentials() const {
        return {{"grant_type", "password"},
                {"userId", id},
                {"username", name},
                {"password", record["password"]},
                {"client_id", record["clientId"]},
                {"client_secret", record["clientSecret"]},
                {"last_client_version", "1.2.3"}};
    }

    std::string Authorization() const { return "Authorization: Bearer " + token + "\r\n"; }

    /// Throws when the reply is not JSON.
    Json Ask(std::string_view route, const Json& body = {}) const {
        return Json::parse(AskHttp(port, route, body.is_null() ? "" : body.dump(), Authorization()).body);
    }

    int port;
    Json record;
    std::string id;
    std::string name;
    std::string token;
};

} // namespace support
