#include "engine/http/Http.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <openssl/conf.h>
#include <openssl/ssl.h>

#include <algorithm>
#include <cctype>
#include <list>
#include <memory>

#include "engine/app/Immortal.h"
#include "engine/app/Log.h"
#include "engine/app/Loop.h"

namespace engine {
namespace {

template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

std::filesystem::path caFile;

/// Readies TLS and the transfer library, once and before either is used.
void StartLibraries() {
    // Left to itself, the transfer library would have the TLS library list every cipher and digest by name and load
    // all its error messages: about 1 MB of its code and tables touched, and the messages kept on the heap, for
    // nothing, since a handshake finds its algorithms without those lists and the game reports the transfer library's
    // own words. Nor are the system's TLS settings read yet: reading them registers every object that the file names,
    // which touches another 0.45 MB of the TLS library in a game that talks only to its built-in server, in plain text.
    // `ReadTlsSettings` reads them before the first transfer over TLS. Whoever asks first decides, so this comes first.
    OPENSSL_init_ssl(OPENSSL_INIT_NO_ADD_ALL_CIPHERS | OPENSSL_INIT_NO_ADD_ALL_DIGESTS | OPENSSL_INIT_NO_LOAD_SSL_STRINGS |
                         OPENSSL_INIT_NO_LOAD_CRYPTO_STRINGS | OPENSSL_INIT_NO_LOAD_CONFIG,
                     nullptr);
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

/// The system's TLS settings, read as the TLS library reads them at its start when it is left to itself.
void ReadTlsSettings() {
    static const bool isRead = [] {
        CONF_modules_load_file(nullptr, nullptr,
                               CONF_MFLAGS_DEFAULT_SECTION | CONF_MFLAGS_IGNORE_MISSING_FILE |
                                   CONF_MFLAGS_IGNORE_RETURN_CODES);
        return true;
    }();
    static_cast<void>(isRead);
}

struct Address {
    std::string scheme, host;

    explicit Address(const std::string& text) {
        const Owned<CURLU, &curl_url_cleanup> url(curl_url());
        if (curl_url_set(url.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return;
        scheme = Part(url.get(), CURLUPART_SCHEME);
        host = Part(url.get(), CURLUPART_HOST);
    }

    bool IsLoopback() const {
        in_addr ip{};
        return host == "localhost" || host == "[::1]" ||
               (inet_pton(AF_INET, host.c_str(), &ip) == 1 && ntohl(ip.s_addr) >> 24 == IN_LOOPBACKNET);
    }

private:
    static std::string Part(CURLU* url, CURLUPart part) {
        char* text = nullptr;
        curl_url_get(url, part, &text, 0);
        const Owned<char, &curl_free> owned(text);
        return text ? text : "";
    }
};

std::string Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return std::string(text.substr(0, text.find_last_not_of(kBlanks) + 1));
}

struct Transfer {
    HttpRequest request;
    std::function<void(const HttpResponse&)> onComplete;
    HttpResponse response;
    bool isDone = false;
    Owned<curl_slist, &curl_slist_free_all> headerLines;
    Owned<CURL, &curl_easy_cleanup> easy;

    void Fail(std::string reason) {
        response = {.message = std::move(reason)};
        isDone = true;
    }

    void Finish(CURLcode result) {
        if (result != CURLE_OK) return Fail(curl_easy_strerror(result));
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        isDone = true;
    }

    static std::size_t OnBody(char* data, std::size_t, std::size_t length, void* self) {
        std::string& body = static_cast<Transfer*>(self)->response.body;
        return body.append(data, length).size() > Http::kMaxReplyBytes ? 0 : length;
    }

    static std::size_t OnHeader(char* data, std::size_t, std::size_t length, void* self) {
        HttpResponse& response = static_cast<Transfer*>(self)->response;
        const std::string_view line(data, length);
        if (line.starts_with("HTTP/")) {
            const std::size_t reason = line.find(' ', line.find(' ') + 1);
            response.message = reason == std::string_view::npos ? "" : Trimmed(line.substr(reason));
        } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
            response.headers.emplace_back(line.substr(0, colon), Trimmed(line.substr(colon + 1)));
        }
        return length;
    }

    void AddHeaderLine(const std::string& line) {
        if (line.find_first_of("\r\n") != std::string::npos) return;
        headerLines.reset(curl_slist_append(headerLines.release(), line.c_str()));
    }

    void Prepare(CURLSH* shared) {
        easy.reset(curl_easy_init());
        for (const auto& [name, value] : request.headers) AddHeaderLine(name + ": " + value);
        AddHeaderLine("Connection: close");
        AddHeaderLine("Expect:");

        const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(easy.get(), option, value); };
        set(CURLOPT_URL, request.url.c_str());
        set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
        set(CURLOPT_HTTPHEADER, headerLines.get());
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_FORBID_REUSE, 1L);
        set(CURLOPT_SHARE, shared);
        set(CURLOPT_PATH_AS_IS, 1L);
        set(CURLOPT_WRITEFUNCTION, &OnBody);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_HEADERFUNCTION, &OnHeader);
        set(CURLOPT_HEADERDATA, this);
        if (Address(request.url).IsLoopback()) set(CURLOPT_PROXY, "");
        if (!caFile.empty()) set(CURLOPT_CAINFO, caFile.c_str());
        if (request.method != "GET") {
            set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
            set(CURLOPT_POSTFIELDS, request.body.data());
        }
    }
};

class Client {
public:
    void Start(HttpRequest request, std::function<void(const HttpResponse&)> onComplete) {
        Transfer& transfer = m_transfers.emplace_back(Transfer{std::move(request), std::move(onComplete)});
        if (!Http::IsAllowed(transfer.request.url)) return transfer.Fail("Only https leaves this machine");
        if (!m_multi) Open();
        if (Address(transfer.request.url).scheme == "https") ReadTlsSettings();
        transfer.Prepare(m_shared.get());
        curl_multi_add_handle(m_multi.get(), transfer.easy.get());
    }

    /// Moves the transfers on, and says whether any is still under way.
    bool Pump() {
        if (m_transfers.empty() || !m_multi) return false;
        int running = 0, queued = 0;
        curl_multi_perform(m_multi.get(), &running);
        while (const CURLMsg* message = curl_multi_info_read(m_multi.get(), &queued)) {
            CURL* easy = message->easy_handle;
            std::ranges::find(m_transfers, easy, [](const Transfer& t) {
                return t.easy.get();
            })->Finish(message->data.result);
            curl_multi_remove_handle(m_multi.get(), easy);
        }
        return running > 0;
    }

    void Deliver() {
        Pump();
        std::list<Transfer> done;
        for (auto next = m_transfers.begin(); next != m_transfers.end();) {
            if (const auto transfer = next++; transfer->isDone) done.splice(done.end(), m_transfers, transfer);
        }
        for (const Transfer& transfer : done) {
            if (transfer.onComplete) Guarded([&] { transfer.onComplete(transfer.response); });
        }
    }

private:
    void Open() {
        StartLibraries();
        m_multi.reset(curl_multi_init());
        // Each request has a connection of its own, which resumes the TLS session of the one before rather than shake
        // hands in full.
        m_shared.reset(curl_share_init());
        curl_share_setopt(m_shared.get(), CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
    }

    Owned<CURLM, &curl_multi_cleanup> m_multi;
    Owned<CURLSH, &curl_share_cleanup> m_shared;
    std::list<Transfer> m_transfers;
};

Client& TheClient() {
    static Immortal<Client> client;
    return *client;
}

const LoopHook delivery(Phase::Network, [] { TheClient().Deliver(); });

} // namespace

void Http::Send(HttpRequest request, std::function<void(const HttpResponse&)> onComplete) {
    static bool isKnownToLoop = false;
    if (!std::exchange(isKnownToLoop, true)) Loop::AddBusyCheck([] { return TheClient().Pump(); });
    TheClient().Start(std::move(request), std::move(onComplete));
    TheClient().Pump();
}

void Http::SetCaFile(std::filesystem::path file) { caFile = std::move(file); }

bool Http::IsAllowed(const std::string& url) {
    const Address address(url);
    return address.scheme == "https" || (address.scheme == "http" && address.IsLoopback());
}

std::string Http::Escape(std::string_view text) {
    std::string escaped;
    for (const unsigned char c : text) {
        const bool isPlain = (c < 0x80 && std::isalnum(c)) || c == '-' || c == '_' || c == '.' || c == '~';
        escaped += isPlain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return escaped;
}

} // namespace engine
