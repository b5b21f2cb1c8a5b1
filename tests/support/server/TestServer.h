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
    ServerFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "trevalon-server-XXXXXX";
        m_root = mkdtemp(pattern.data());
        std::filesystem::create_directory(m_root / "content");
        std::filesystem::copy(GameContent() / "Settings.json", m_root / "content");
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

    server::ServerOptions Options() const { return {.dataFolder = m_root / "db", .contentFolder = m_root / "content"}; }

private:
    std::filesystem::path m_root;
};

/// Sends the bytes as they are over a new loopback connection, and returns all that comes back.
inline std::string ExchangeBytes(int port, std::string_view bytes, bool awaitReply = true) {
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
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

/// `route` is verb and path, as in "GET /status"; each of the `headers` ends its own line.
inline std::string HttpRequest(std::string_view route, std::string_view body, std::string_view headers = "") {
    return fmt::format("{} HTTP/1.1\r\nHost: test\r\nContent-Type: application/json\r\n{}Content-Length: {}\r\n\r\n{}",
                       route, headers, body.size(), body);
}

inline HttpReply AskHttp(int port, std::string_view route, std::string_view body = "", std::string_view headers = "") {
    const std::string reply = ExchangeBytes(port, HttpRequest(route, body, headers));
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
