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

    bool Has(const std::string& lowerCaseName) const { return headers.contains(lowerCaseName); }
    /// Empty when absent.
    std::string Header(const std::string& lowerCaseName) const;
};

/// Gathers one request from the bytes of a connection as they come, and refuses it as soon as it is malformed or
/// outgrows a limit, so that a client can never make it hold more than the limits allow. Only bodies of a declared
/// length are taken: chunks, compressed bodies and ranges would each slip past the size limit or multiply a reply.
class RequestReader {
public:
    enum class Progress { Reading, Complete, Refused };

    explicit RequestReader(const HttpLimits& limits) : m_limits(limits) {}

    /// Bytes after a complete request are ignored; the connection closes after one reply.
    Progress Add(std::string_view bytes);
    Progress Now() const { return m_progress; }

    /// The status of the refusal: 400, 405, 411, 413, 414 or 431.
    int RefusalStatus() const { return m_refusal; }
    /// Whether the client holds back its body until told to go on. True once, when the headers are in.
    bool TakeContinueWish();
    /// The memory that the request holds so far: a body's declared length counts as soon as the head is in.
    size_t BufferedBytes() const { return m_buffer.capacity() + m_request.body.capacity(); }
    /// Once complete.
    HttpRequest Take() { return std::move(m_request); }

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
    bool m_wantsContinue = false;
    int m_headerLines = 0;
    size_t m_bodyLength = 0;
    HttpRequest m_request;
};

} // namespace server
