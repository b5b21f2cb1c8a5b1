#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "game/core/ErrorCode.h"

namespace Trevalon {

enum class HTTPMethod { POST, GET, PUT, DELETE };

/// Receives a reply's text, already unscrambled.
using ReplyCallback = std::function<void(const std::string&)>;
using HTTPHeaders = std::map<std::string, std::string>;

/// A request, held so that it can be sent again.
struct HTTPRequestWrapper {
    using Ptr = std::shared_ptr<HTTPRequestWrapper>;

    static inline int NUMBER_OF_RETRIES_ON_ERROR = 3;
    static inline float RETRY_TIMEOUT = 0.5f;

    /// Without the query string of a GET.
    std::string url;
    /// Null for a request without fields.
    std::shared_ptr<const nlohmann::ordered_json> fields;
    HTTPHeaders headers;
    HTTPMethod method = HTTPMethod::GET;
    ReplyCallback OnCompleted;
    ErrorCallback OnError;
    /// What is reported when the resends run out.
    ErrorCode code = ErrorCode::SERVER_ERROR;
    int retryCount = 0;
    /// For requests that the start of the game waits for: "TOO_MANY_REQUESTS" is then followed by `OnError`.
    bool failsWhenThrottled = false;
    /// What the backend last gave for the player when it refused this request for a quota (429 or 413).
    std::string refusal;
    /// For a reply of parts that its reader can do without one by one: a part nested too deeply for the game then fails
    /// alone, where otherwise the request fails with "INVALID_JSON_DATA".
    bool takesPartialReply = false;

    static Ptr Create(std::string url, const nlohmann::ordered_json& fields, HTTPHeaders headers, HTTPMethod method,
                      ReplyCallback OnCompleted, ErrorCallback OnError, ErrorCode code = ErrorCode::SERVER_ERROR);
};

/// The one place where the game speaks to its backend. Fields are a JSON object, or null for none: the query string of
/// a GET, and the scrambled body of the other verbs. Requests leave in the order of the calls, a little apart.
///
/// Either callback may be empty, and at most one runs, in a later frame; guard them with `Bind`. A reply with status
/// 429 runs neither and comes as "TOO_MANY_REQUESTS". A request without a usable reply is announced as
/// "RETRY_ON_CONNECTION_ERROR", which RestAPI answers by calling `Retry`.
class HTTP {
public:
    using Fields = nlohmann::ordered_json;

    /// The least seconds between two sends.
    static inline float ALLOWED_SEND_RATE_THRESHOLD = 0.06f;
    static constexpr auto USER_AGENT = "Trevalon";

    static void Get(const std::string& url, const Fields& fields, const HTTPHeaders& headers,
                    ReplyCallback OnCompleted = {}, ErrorCallback OnError = {});
    static void Post(const std::string& url, const Fields& fields, const HTTPHeaders& headers,
                     ReplyCallback OnCompleted = {}, ErrorCallback OnError = {});
    static void Put(const std::string& url, const Fields& fields, const HTTPHeaders& headers,
                    ReplyCallback OnCompleted = {}, ErrorCallback OnError = {});
    static void Delete(const std::string& url, const Fields& fields, const HTTPHeaders& headers,
                       ReplyCallback OnCompleted = {}, ErrorCallback OnError = {});

    static void ProcessRequest(const HTTPRequestWrapper::Ptr& request);
    /// Sends the request again after a moment, or ends it with its code when its resends have run out.
    static void Retry(const HTTPRequestWrapper::Ptr& request);

    /// Keys and values are percent-encoded.
    static std::string AppendGetParams(const std::string& url, const Fields& fields);
    /// What the message of a success status says.
    static ErrorCode ParseErrorBody(const std::string& statusMessage);
    /// What a reply's text says. An empty one is a success.
    static ErrorCode ErrorHandler(const std::string& payload, bool takesPartialReply = false);

    /// Whether every request has had its answer.
    static bool IsIdle();

    /// While the error callback of a request that the backend refused for a quota runs, the text that it gave for the
    /// player ("Too many new accounts from your address..."), which says more than the code; empty otherwise.
    static const std::string& Refusal();
};

} // namespace Trevalon
