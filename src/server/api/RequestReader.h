#pragma once

#include <map>
#include <string>
#include <string_view>

#include "server/api/HttpLimits.h"

namespace server {

/// A request as it arrived, with its path and query decoded.
struct HttpRequest {
    std::string method;
    std::string path;
    std::multimap<std::string, std::string> query;
    /// Names in lower case; of a repeated header the first counts.
    std::map<std::string, std::string> headers;
    std::string body;
    /// The client's IPv4 address, dotted; the listener fills it in.
    std::string address;
    /// Whether the connection ends with this request's reply: the client speaks HTTP/1.0 or says "Connection: close".
    bool closes = false;

    bool Has(const std::string& lowerCaseName) const { return headers.contains(lowerCaseName); }
    /// Empty when absent.
    std::string Header(const std::string& lowerCaseName) const;
};

/// Gathers one request from the bytes of a connection as they come, and refuses it as soon as it is malformed or
/// outgrows a limit, so that a client can never make it hold more than the limits allow. Only bodies of a declared
/// length are taken: chunks, compressed bodies and ranges would each slip past the size limit or multiply a reply.
/// A connection that carries several requests takes a new reader for each.
class RequestReader {
public:
    enum class Progress { Reading, Complete, Refused };

    explicit RequestReader(const HttpLimits& limits) : m_limits(limits) {}

    /// Bytes after a complete request are kept for the next one: see `TakeExcess`.
    Progress Add(std::string_view bytes);
    Progress Now() const { return m_progress; }

    /// The status of the refusal: 400, 405, 411, 413, 414 or 431.
    int RefusalStatus() const { return m_refusal; }
    /// Whether the client holds back its body until told to go on. True once, when the headers are in.
    bool TakeContinueWish();
    /// The memory that the request holds so far: a body's declared length counts as soon as the head is in.
    size_t BufferedBytes() const {
        return m_headBytes + m_buffer.capacity() + m_request.body.capacity() + m_excess.capacity();
    }
    /// How much more it could take before its request is whole or refused: read no more than that at a time, and the
    /// rest waits in the socket rather than in memory. At least 1.
    size_t WantedBytes() const;
    /// Whether nothing of a request has come yet.
    bool IsEmpty() const { return m_buffer.empty() && !m_headDone && m_progress == Progress::Reading; }
    /// Once complete.
    HttpRequest Take() {
        m_headBytes = 0;
        return std::move(m_request);
    }
    /// What came after the complete request: the start of the next one.
    std::string TakeExcess() { return std::move(m_excess); }

private:
    Progress ReadHead();
    Progress ReadBody();
    bool ParseRequestLine(std::string_view line);
    bool ParseHeader(std::string_view line);
    Progress Refuse(int status);
    Progress CheckHead();

    const HttpLimits& m_limits;
    Progress m_progress = Progress::Reading;
    int m_refusal = 0;
    std::string m_buffer;
    size_t m_lineStart = 0;
    bool m_headDone = false;
    bool m_requestLineDone = false;
    /// What the head took, which its parts still hold once it is parsed.
    size_t m_headBytes = 0;
    bool m_wantsContinue = false;
    bool m_isHttp10 = false;
    int m_headerLines = 0;
    size_t m_bodyLength = 0;
    HttpRequest m_request;
    std::string m_excess;
};

} // namespace server
