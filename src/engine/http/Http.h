#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    HttpHeaders headers;
    /// Sent with every method but GET.
    std::string body;
    /// Real seconds for the whole exchange.
    float timeoutSeconds = 15;
};

struct HttpResponse {
    /// 0 when no whole reply came; `message` then says why.
    int status = 0;
    std::string message;
    HttpHeaders headers;
    std::string body;
};

/// The HTTP client. Each request opens a connection of its own, so that several may be under way at once and one slow
/// reply holds up no other; over TLS each resumes the session of the last. It keeps no cache, follows no redirects,
/// verifies certificates, and speaks plain http only to this machine.
class Http {
public:
    /// A longer reply body fails, so that no server can make the game hold any amount.
    static constexpr std::size_t kMaxReplyBytes = 16 << 20;

    /// `onComplete` runs exactly once, on the main thread, in a later frame.
    static void Send(HttpRequest request, std::function<void(const HttpResponse&)> onComplete);

    /// Trusts the certificates in that file in place of the system's.
    static void SetCaFile(std::filesystem::path file);

    /// Whether `Send` would go to that address.
    static bool IsAllowed(const std::string& url);
    /// Percent-encodes a path segment or a query value.
    static std::string Escape(std::string_view text);
};

} // namespace engine
