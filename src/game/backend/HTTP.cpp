/*
 * Queues the game's backend requests, spaces out their sending and turns the replies into
 * callbacks and events. ProcessRequest builds the wire message and appends it to `waiting`,
 * SendWaiting takes from the front and comes back by timer while anything is left, and OnResponse
 * judges the reply. A reply that is unusable goes out as an event, whose listener calls Retry, and
 * that puts the same wrapper through ProcessRequest again. `waiting` and `underWay` together tell
 * IsIdle whether work is left, so each path has to keep both in step.
 */
#include "game/backend/HTTP.h"

#include <nlohmann/json.hpp>

#include <deque>
#include <limits>

#include "engine/app/Log.h"
#include "engine/app/Time.h"
#include "engine/http/Http.h"
#include "engine/reflect/Reflect.h"
#include "game/backend/ErrorEvent.h"
#include "game/backend/JsonText.h"
#include "game/backend/RestAPI.h"
#include "game/backend/RestAPIEvent.h"
#include "game/core/GameGuard.h"
#include "game/core/Helpers.h"
#include "game/core/WholeNumber.h"
#include "game/core/localization/ErrorMap.h"
#include "game/core/timing/Timer.h"
#include "game/devtools/Developer.h"
#include "game/shell/DeviceInfo.h"
#include "platform/analytics/DesignEventClient.h"
#include "protocol/ReplyLimits.h"

namespace Trevalon {

// MessageOf puts these names on the wire as the verb, so they must stay the exact HTTP method
// names.
REFLECT_ENUM(HTTPMethod, {"POST", HTTPMethod::POST}, {"GET", HTTPMethod::GET}, {"PUT", HTTPMethod::PUT},
             {"DELETE", HTTPMethod::DELETE});

REFLECT(ErrorEvent, GameEvent)
    .StaticField("ERROR_THROWN", &ErrorEvent::ERROR_THROWN)
    .StaticField("RETRY_ON_CONNECTION_ERROR", &ErrorEvent::RETRY_ON_CONNECTION_ERROR)
    .StaticField("TOO_MANY_REQUESTS", &ErrorEvent::TOO_MANY_REQUESTS)
    .Field("code", &ErrorEvent::code)
    .Field("message", &ErrorEvent::message);

REFLECT(RestAPIEvent, GameEvent)
    .StaticField("AUTH_REQUEST_RESOLVED", &RestAPIEvent::AUTH_REQUEST_RESOLVED)
    .Field("json", &RestAPIEvent::json)
    .Field("error", &RestAPIEvent::error);

namespace {

using Json = HTTP::Fields;
using Request = HTTPRequestWrapper::Ptr;

static_assert(Http::kMaxReplyBytes == protocol::kMaxReplyBytes, "the server checks what it serves against this");

constexpr int kNotModified = 304;
// Resent like a server error, unlike 429, but its text for the player is kept.
constexpr int kContentTooLarge = 413;
constexpr int kTooManyRequests = 429;

/// A request as it goes on the wire.
struct Outgoing {
    // Built when the request is queued, so later changes to the wrapper show only in a resend.
    HttpRequest message;
    Request request;
    bool isAuthorisation;
};

/// In the order of the calls, or an older save could overwrite a newer one on the backend.
std::deque<Outgoing> waiting;
/// In game time, which a change of the device's clock does not move.
double lastSentRequestTime = std::numeric_limits<double>::lowest();
/// Requests that have left, or wait for their resend.
int underWay = 0;
/// The refusal whose error callback is running.
std::string refusalBeingReported;

// Gives the scrambled body of a request that is not a GET. Missing fields are reported and
// replaced by an empty object, which stays on the request, so a resend does not report them again.
std::string BodyOf(HTTPRequestWrapper& request) {
    if (!request.fields) {
        platform::DesignEventClient::ErrorEvent(
            "debug", fmt::format("Device {} is trying to send empty FIELDS for request [ {} ] -> {}", DeviceInfo::id,
                                 EnumName(request.method), request.url));
        request.fields = std::make_shared<Json>(Json::object());
    }
    // A copy, because the request's own fields are const and serve again for a resend.
    Json fields = *request.fields;
    GameGuard::ProtectFields(fields);
    // Has to come before the encoding, while the fields are still JSON whose credentials ForLog
    // can blank.
    if (Developer::DebugJson()) Log::Info("JSON Send:" + JsonText::ForLog(fields));
    return GameGuard::Encode(JsonText::Write(fields));
}

HttpRequest MessageOf(HTTPRequestWrapper& request) {
    HttpRequest message{.method = EnumName(request.method), .url = request.url};
    if (request.method != HTTPMethod::GET) {
        message.body = BodyOf(request);
    } else if (request.fields) {
        message.url = HTTP::AppendGetParams(request.url, *request.fields);
    }

    message.headers.assign(request.headers.begin(), request.headers.end());
    // Header names ignore case in HTTP, but the caller's map does not, so a "content-type" from
    // the caller must go before "Content-Type" is added. Running after the caller's headers are
    // copied, this makes the game's own values win.
    const auto set = [&](const std::string& name, const std::string& value) {
        std::erase_if(message.headers,
                      [&](const auto& header) { return Helpers::ToLower(header.first) == Helpers::ToLower(name); });
        message.headers.emplace_back(name, value);
    };
    if (Developer::UseGameGuard()) set("GG", "1.0");
    set("User-Agent", HTTP::USER_AGENT);
    set("Content-Type", "application/json");
    set("X-HTTP-Method-Override", message.method);
    return message;
}

// For RETRY_ON_CONNECTION_ERROR the request must be set, since the listener hands it to Retry.
void Announce(const char* type, ErrorCode code, Request request) {
    ErrorEvent::Emit(type, {}, {.code = code, .message = ErrorMap::Message(code), .request = std::move(request)});
}

/// Runs the request's error callback, with its refusal's text at hand for `HTTP::Refusal`.
void ReportError(const Request& request, ErrorCode code) {
    if (!request->OnError) return;
    // Clears the text on leaving the scope, even when the callback throws, so that Refusal does
    // not return it afterwards.
    struct Reporting {
        explicit Reporting(const std::string& text) { refusalBeingReported = text; }
        ~Reporting() { refusalBeingReported.clear(); }
    } reporting(request->refusal);
    request->OnError(code);
}

// Ends a request for good, with the event first and the callback second. The event carries the
// request only if Retry has counted it, so a failure on the first attempt comes with null.
void Fail(const Request& request, ErrorCode code) {
    Announce(ErrorEvent::ERROR_THROWN, code, request->retryCount > 0 ? request : nullptr);
    ReportError(request, code);
}

/// A backend's quota refusals carry a text for the player in "error"; one without it, as from a proxy, gives none.
std::string RefusalText(const std::string& reply) {
    // A text that is no JSON gives a discarded value, which is no object, so an HTML page or an
    // empty reply ends as an empty string instead of an exception.
    const Json body = Json::parse(reply, nullptr, /*allow_exceptions=*/false);
    return body.is_object() && body.contains("error") && body["error"].is_string() ? body["error"].get<std::string>()
                                                                                   : "";
}

/// The log names the request, so that a player who reports it says which.
void LogRefusal(const HTTPRequestWrapper& request, int status, const std::string& reply) {
    std::string text = RefusalText(reply);
    if (text.empty()) text = reply;
    Log::Warning(fmt::format("The backend refused {} {} with {}: {}", EnumName(request.method), request.url, status,
                             text.empty() ? "no reason given" : text));
}

// Sorts a reply in a fixed order: quota refusals, then connection and server failures, then errors
// inside a successful reply, and last the success itself.
void OnResponse(const Request& request, bool isAuthorisation, const HttpResponse& response) {
    // The wrapper is reused for resends, so the text of an earlier refusal must not be reported
    // with a later failure.
    request->refusal.clear();
    if (response.status == kTooManyRequests || response.status == kContentTooLarge) {
        const std::string reply = GameGuard::Decode(response.body);
        LogRefusal(*request, response.status, reply);
        request->refusal = RefusalText(reply);
    }
    // A throttled request ends here without a resend. Its error callback runs only if it asked for
    // that, and gets the request's own code.
    if (response.status == kTooManyRequests) {
        ErrorEvent::Emit(ErrorEvent::TOO_MANY_REQUESTS, {}, {.message = GameGuard::Decode(response.body)});
        if (request->failsWhenThrottled) ReportError(request, request->code);
        return;
    }
    // 304 / 100 is 3, so "not modified" has to be named beside the 2xx range to count as a
    // success.
    const bool isSuccess = response.status / 100 == 2 || response.status == kNotModified;
    // A reply without headers counts as a lost connection whatever its status. A 413 also lands
    // here, and its refusal text is still on the request if the resends run out.
    if (!isSuccess || response.headers.empty())
        return Announce(ErrorEvent::RETRY_ON_CONNECTION_ERROR, ErrorCode::SERVER_ERROR, request);

    const std::string payload = GameGuard::Decode(response.body);
    // The status message is judged first, and the payload only if that shows no error. An error
    // found by either is final and is not resent.
    ErrorCode code = HTTP::ParseErrorBody(response.message);
    if (code == ErrorCode::SUCCESS) code = HTTP::ErrorHandler(payload, request->takesPartialReply);
    if (code != ErrorCode::SUCCESS) return Fail(request, code);

    if (request->OnCompleted) request->OnCompleted(payload);
    // Follows OnCompleted, so listeners run after the caller has handled the authorisation reply.
    if (isAuthorisation) RestAPIEvent::Emit(RestAPIEvent::AUTH_REQUEST_RESOLVED);
}

/// Sends the oldest waiting request when its time has come, and comes back for as long as any waits.
void SendWaiting() {
    // The first request leaves at once, because the time of the last send starts at the lowest
    // double.
    if (Time::Now() - lastSentRequestTime >= HTTP::ALLOWED_SEND_RATE_THRESHOLD) {
        Outgoing next = std::move(waiting.front());
        waiting.pop_front();
        lastSentRequestTime = Time::Now();
        ++underWay;
        Http::Send(std::move(next.message),
                   [request = next.request, isAuthorisation = next.isAuthorisation](const HttpResponse& response) {
                       // Lowered before the callbacks run, so that one that asks IsIdle does not
                       // count its own request.
                       --underWay;
                       OnResponse(request, isAuthorisation, response);
                   });
    }
    if (waiting.empty()) return;
    // Waits for the rest of the interval: after a send at 10.00, a request queued at 10.02 waits
    // 0.04 seconds with the threshold at 0.06. If the timer comes early, the check above fails and
    // the remainder is waited for.
    Timer::Wait(static_cast<float>(lastSentRequestTime + HTTP::ALLOWED_SEND_RATE_THRESHOLD - Time::Now()), SendWaiting)
        ->Start();
}

} // namespace

// Copies the fields. JSON null becomes a null pointer, while an empty object stays an object and
// so is not reported by BodyOf. The arguments fill the struct's members in the order of their
// declaration, so a member inserted before `code` must be added here too.
Request HTTPRequestWrapper::Create(std::string url, const Json& fields, HTTPHeaders headers, HTTPMethod method,
                                   ReplyCallback OnCompleted, ErrorCallback OnError, ErrorCode code) {
    return std::make_shared<HTTPRequestWrapper>(
        std::move(url), fields.is_null() ? nullptr : std::make_shared<Json>(fields), std::move(headers), method,
        std::move(OnCompleted), std::move(OnError), code);
}

void HTTP::Get(const std::string& url, const Fields& fields, const HTTPHeaders& headers, ReplyCallback OnCompleted,
               ErrorCallback OnError) {
    ProcessRequest(HTTPRequestWrapper::Create(url, fields, headers, HTTPMethod::GET, OnCompleted, OnError));
}

void HTTP::Post(const std::string& url, const Fields& fields, const HTTPHeaders& headers, ReplyCallback OnCompleted,
                ErrorCallback OnError) {
    ProcessRequest(HTTPRequestWrapper::Create(url, fields, headers, HTTPMethod::POST, OnCompleted, OnError));
}

void HTTP::Put(const std::string& url, const Fields& fields, const HTTPHeaders& headers, ReplyCallback OnCompleted,
               ErrorCallback OnError) {
    ProcessRequest(HTTPRequestWrapper::Create(url, fields, headers, HTTPMethod::PUT, OnCompleted, OnError));
}

void HTTP::Delete(const std::string& url, const Fields& fields, const HTTPHeaders& headers, ReplyCallback OnCompleted,
                  ErrorCallback OnError) {
    ProcessRequest(HTTPRequestWrapper::Create(url, fields, headers, HTTPMethod::DELETE, OnCompleted, OnError));
}

void HTTP::ProcessRequest(const Request& request) {
    waiting.push_back({MessageOf(*request), request, request->url == RestAPI::URL + RestAPI::EP_OAUTH});
    // With more than one waiting, a timer is already set. Calling SendWaiting then would start a
    // second chain of timers.
    if (waiting.size() == 1) SendWaiting();
}

void HTTP::Retry(const Request& request) {
    // Counts before comparing: with a limit of 3, calls one to three resend and the fourth fails,
    // which makes four sends in all.
    if (++request->retryCount > HTTPRequestWrapper::NUMBER_OF_RETRIES_ON_ERROR) return Fail(request, request->code);
    const auto resend = [request] {
        --underWay;
        ProcessRequest(request);
    };
    // During the pause the request is not in `waiting`, so it is counted here to keep IsIdle
    // false. The resend gives the count back and joins the end of the queue.
    ++underWay;
    Timer::Wait(HTTPRequestWrapper::RETRY_TIMEOUT, resend)->Owner("RestAPI_Retry")->Start();
}

// Turns {"id": 7, "name": "Bo"} into "?id=7&name=Bo" after the URL, which must not have a query of
// its own. An empty object leaves the URL as it is, and a null value gives a key with nothing
// after the equals sign.
std::string HTTP::AppendGetParams(const std::string& url, const Fields& fields) {
    std::string whole = url;
    char separator = '?';
    for (const auto& field : fields.items()) {
        whole += std::exchange(separator, '&') + Http::Escape(field.key()) + '=' +
                 Http::Escape(JsonText::Plain(field.value()));
    }
    return whole;
}

ErrorCode HTTP::ParseErrorBody(const std::string& statusMessage) {
    const std::string message = Helpers::ToLower(statusMessage);
    const bool isRefusal =
        message.find("401") != std::string::npos || message.find("unauthorized") != std::string::npos;
    return isRefusal ? ErrorCode::UNAUTHORIZED_ACCESS : ErrorCode::SUCCESS;
}

ErrorCode HTTP::ErrorHandler(const std::string& payload, bool takesPartialReply) {
    if (payload.empty()) return ErrorCode::SUCCESS;
    std::string failure;
    const Json reply = takesPartialReply ? JsonText::ReadParts(payload, 1) : JsonText::Read(payload, &failure);
    if (reply.is_discarded()) {
        // ReadParts gives no reason for a failure, so the text is read once more to get one for
        // the log.
        if (failure.empty()) JsonText::Read(payload, &failure);
        Log::Info(failure);
        return ErrorCode::INVALID_JSON_DATA;
    }
    if (Developer::DebugJson()) Log::Info("JSON Received:" + JsonText::ForLog(reply));
    // Also holds for a reply that is no object, such as an array, which therefore passes as a
    // success.
    if (!reply.contains("error")) return ErrorCode::SUCCESS;

    const std::string text = JsonText::Member(reply, "error");
    // Member returns plain text, so 17 and "17" both become error code 17.
    if (const auto number = ParseWholeNumber(text)) return static_cast<ErrorCode>(*number);
    Log::Info("The backend's error is no number: " + text);
    return ErrorCode::SERVER_ERROR;
}

bool HTTP::IsIdle() { return waiting.empty() && underWay == 0; }

// Refers to the shared text, which is cleared when the error callback returns, so a caller that
// needs it longer must copy it.
const std::string& HTTP::Refusal() { return refusalBeingReported; }

} // namespace Trevalon
