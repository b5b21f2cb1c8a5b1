/*
 * Parses one HTTP request from bytes that arrive in pieces of any size. Add gathers the head in
 * m_buffer until its blank line, CheckHead then settles the body's length, and later bytes go
 * straight into the body. Progress stays at Reading until the request is complete or refused, and
 * neither state is left again. Bytes past the end of the request are collected in m_excess.
 */
#include "server/api/RequestReader.h"

#include <algorithm>
#include <charconv>

namespace server {
namespace {

constexpr std::string_view kVerbs[] = {"GET", "POST", "PUT", "DELETE"};
constexpr std::string_view kSpace = " \t";
/// Longer would not fit the body limit's type on any machine we build for.
constexpr size_t kMaxLengthDigits = 15;

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// A '%' that is not followed by two hex digits stands for itself.
std::string Decode(std::string_view text, bool plusIsSpace) {
    std::string decoded;
    decoded.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // The bound makes sure both digits exist: "%41" becomes 'A' (4 * 16 + 1 = 65), while a
        // trailing "%4" is kept as it is.
        if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
            decoded += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            i += 2;
        } else {
            decoded += plusIsSpace && text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

// Pairs are split before they are decoded, so an encoded "%26" or "%3D" stays part of its name or
// value. "a=1&&b&=2&a=3" gives a twice, with 1 and 3, and b with an empty value; the empty pair
// and the one without a name are dropped.
std::multimap<std::string, std::string> DecodeQuery(std::string_view query) {
    std::multimap<std::string, std::string> pairs;
    for (size_t start = 0; start <= query.size();) {
        size_t end = query.find('&', start);
        if (end == std::string_view::npos) end = query.size();
        const std::string_view pair = query.substr(start, end - start);
        const size_t equals = pair.find('=');
        if (equals != 0 && !pair.empty())
            pairs.emplace(Decode(pair.substr(0, equals), true),
                          equals == std::string_view::npos ? "" : Decode(pair.substr(equals + 1), true));
        start = end + 1;
    }
    return pairs;
}

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// Visible ASCII without HTTP's separators, and at least one character. A header name with a space
// before its colon therefore fails.
bool IsToken(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) {
        return (c >= '!' && c <= '~') && std::string_view("\"(),/:;<=>?@[\\]{}").find(c) == std::string_view::npos;
    });
}

/// Whether a comma-separated list holds the token, in any case.
bool HasToken(std::string_view list, std::string_view token) {
    for (size_t start = 0; start <= list.size();) {
        // Without a further comma, find gives npos, which min turns into the end of the list; the
        // next start then lies past it and ends the loop.
        const size_t end = std::min(list.find(',', start), list.size());
        const std::string_view item = Trimmed(list.substr(start, end - start));
        if (std::ranges::equal(item, token, [](char a, char b) { return std::tolower(a) == std::tolower(b); }))
            return true;
        start = end + 1;
    }
    return false;
}

} // namespace

// An absent header and an empty one both give "", so callers that must tell them apart ask Has
// first.
std::string HttpRequest::Header(const std::string& lowerCaseName) const {
    const auto found = headers.find(lowerCaseName);
    return found == headers.end() ? "" : found->second;
}

// May be called again after the end: a complete request puts the bytes into m_excess, a refused
// one drops them.
RequestReader::Progress RequestReader::Add(std::string_view bytes) {
    if (m_progress == Progress::Complete) m_excess.append(bytes);
    if (m_progress != Progress::Reading) return m_progress;
    if (m_headDone) {
        // Takes no more than the body still lacks: with 10 bytes announced and 8 held, a piece of
        // 5 gives 2 to the body and 3 to m_excess.
        const size_t taken = std::min(bytes.size(), m_bodyLength - m_request.body.size());
        m_request.body.append(bytes.substr(0, taken));
        m_progress = ReadBody();
        if (m_progress == Progress::Complete) m_excess.append(bytes.substr(taken));
        return m_progress;
    }
    m_buffer.append(bytes);
    return m_progress = ReadHead();
}

// Never zero. While the head is being read it allows one byte beyond the limit, so that an
// oversized head can be noticed: with a limit of 8192 and 8000 bytes held, it wants 193.
size_t RequestReader::WantedBytes() const {
    if (m_progress != Progress::Reading) return 1;
    if (m_headDone) return std::max<size_t>(1, m_bodyLength - m_request.body.size());
    return m_limits.headerBytes + 1 - std::min(m_buffer.size(), m_limits.headerBytes);
}

// Reading the wish clears it, so it is reported once at most.
bool RequestReader::TakeContinueWish() { return std::exchange(m_wantsContinue, false); }

RequestReader::Progress RequestReader::ReadHead() {
    // m_lineStart outlives the call, so lines already parsed are not parsed again when more bytes
    // arrive; an unfinished line is searched again from its start.
    for (size_t end; (end = m_buffer.find('\n', m_lineStart)) != std::string::npos;) {
        if (end >= m_limits.headerBytes) return Refuse(431);
        std::string_view line(m_buffer.data() + m_lineStart, end - m_lineStart);
        if (line.ends_with('\r')) line.remove_suffix(1);
        m_lineStart = end + 1;
        // A CR alone or a NUL could end the line or the text for a proxy in front, which would then see other headers.
        if (line.find_first_of(std::string_view("\r\0", 2)) != std::string_view::npos) return Refuse(400);
        if (!m_requestLineDone) {
            // A client may end its previous request with a line break too many.
            if (line.empty()) continue;
            m_requestLineDone = true;
            if (!ParseRequestLine(line)) return Refuse(400);
        } else if (line.empty()) {
            // Must be set before the call to Add below, which otherwise would take the rest for
            // more of the head. That call also completes a request whose announced length is 0,
            // with no further bytes needed.
            m_headDone = true;
            m_headBytes = m_lineStart;
            // Copied out first, because the swap below frees the buffer. It also leaves `line`
            // dangling, so nothing after it may use that view.
            std::string rest = m_buffer.substr(m_lineStart);
            // Assigning {} would keep its capacity.
            std::string().swap(m_buffer);
            const Progress head = CheckHead();
            if (head == Progress::Complete) m_excess = std::move(rest);
            if (head != Progress::Reading) return head;
            return Add(rest);
        } else {
            if (++m_headerLines > m_limits.headerLines) return Refuse(431);
            if (!ParseHeader(line)) return Refuse(400);
        }
    }
    // Catches a head that has outgrown the limit without ending its current line.
    return m_buffer.size() > m_limits.headerBytes ? Refuse(431) : Progress::Reading;
}

RequestReader::Progress RequestReader::ReadBody() {
    return m_request.body.size() == m_bodyLength ? Progress::Complete : Progress::Reading;
}

bool RequestReader::ParseRequestLine(std::string_view line) {
    const size_t firstSpace = line.find(' ');
    const size_t lastSpace = line.rfind(' ');
    // Two separate spaces are needed, one on each side of the target; any space between them is
    // refused below.
    if (firstSpace == std::string_view::npos || firstSpace == lastSpace) return false;
    const std::string_view target = line.substr(firstSpace + 1, lastSpace - firstSpace - 1);
    const std::string_view version = line.substr(lastSpace + 1);
    if (!target.starts_with('/') || target.find(' ') != std::string_view::npos) return false;
    if (version != "HTTP/1.1" && version != "HTTP/1.0") return false;
    m_isHttp10 = version == "HTTP/1.0";

    m_request.method = line.substr(0, firstSpace);
    // The '?' is looked for before decoding, so "/a%3Fb?c=1" has the path "/a?b" and the query
    // c=1.
    const size_t question = std::min(target.find('?'), target.size());
    m_request.path = Decode(target.substr(0, question), false);
    if (question < target.size()) m_request.query = DecodeQuery(target.substr(question + 1));
    return IsToken(m_request.method);
}

bool RequestReader::ParseHeader(std::string_view line) {
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos || !IsToken(line.substr(0, colon))) return false;
    std::string name(line.substr(0, colon));
    // Names are stored in lower case, which lets the lookups for "host" or "content-length" work
    // however the client wrote them.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    const std::string_view value = Trimmed(line.substr(colon + 1));
    // Two lengths would let a proxy and the server see different requests.
    if (name == "content-length" && m_request.Has(name)) return false;
    m_request.headers.emplace(std::move(name), value);
    return true;
}

// Runs once, after the blank line. Complete means a GET without a body; Reading means m_bodyLength
// is set and the body follows, even if it is empty.
RequestReader::Progress RequestReader::CheckHead() {
    // This measures the decoded path without its query, so "%41" counts as one byte.
    if (m_request.path.size() > m_limits.pathBytes) return Refuse(414);
    // Without a host a request is not HTTP/1.1, whatever it says.
    if (!m_isHttp10 && !m_request.Has("host")) return Refuse(400);
    m_request.closes = m_isHttp10 || HasToken(m_request.Header("connection"), "close");
    if (std::ranges::find(kVerbs, m_request.method) == std::end(kVerbs)) return Refuse(405);
    // The body's end is found from content-length alone, so a request that frames its body by
    // transfer-encoding cannot be read here.
    for (const char* unbounded : {"transfer-encoding", "content-encoding", "range"})
        if (m_request.Has(unbounded)) return Refuse(400);

    if (!m_request.Has("content-length")) return m_request.method == "GET" ? Progress::Complete : Refuse(411);
    const std::string length = m_request.Header("content-length");
    const auto [end, error] = std::from_chars(length.data(), length.data() + length.size(), m_bodyLength);
    // The whole value must be digits: "12abc" stops early at 'a', and a sign is no digit to
    // from_chars for an unsigned type.
    if (length.empty() || length.size() > kMaxLengthDigits || error != std::errc() ||
        end != length.data() + length.size())
        return Refuse(400);
    // Must precede the reserve, which would otherwise allocate whatever length the head claims.
    if (m_bodyLength > m_limits.bodyBytes) return Refuse(413);
    // At once, so that what a request holds is known from its head rather than grows by the whims of appending.
    m_request.body.reserve(m_bodyLength);
    // HTTP/1.0 has no such answer, and a client of it would take it for the reply.
    m_wantsContinue = m_bodyLength > 0 && !m_isHttp10 && m_request.Header("expect") == "100-continue";
    return Progress::Reading;
}

// Only records the status and frees the head; the caller has to return the result so that Add
// stores it in m_progress.
RequestReader::Progress RequestReader::Refuse(int status) {
    m_refusal = status;
    std::string().swap(m_buffer);
    return Progress::Refused;
}

} // namespace server
