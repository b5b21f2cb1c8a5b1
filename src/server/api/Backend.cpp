#include "server/api/Backend.h"

#include <fmt/format.h>

#include "server/Clock.h"
#include "server/store/Secrets.h"

namespace server {
namespace {

constexpr int kMaxNesting = 16;
constexpr int kTooManyRequests = 429;
constexpr int kContentTooLarge = 413;
constexpr const char* kTooFast = "Too many requests at once. Please wait a moment.";
constexpr const char* kChatFull =
    "You have sent as many unread messages as the server keeps. Please wait until they are read.";

/// What the pattern's "*" stands for (empty without one), or nothing when the path does not fit.
std::optional<std::string> Match(std::string_view pattern, std::string_view path) {
    const size_t star = pattern.find('*');
    if (star == std::string_view::npos) return pattern == path ? std::optional<std::string>("") : std::nullopt;
    if (path.size() < pattern.size() || !path.starts_with(pattern.substr(0, star)) ||
        !path.ends_with(pattern.substr(star + 1)))
        return {};
    return std::string(path.substr(star, path.size() - pattern.size() + 1));
}

std::pair<const Route&, std::string> FindRoute(std::string_view verb, std::string_view path) {
    for (const auto family : {LoginRoutes, ProfileRoutes, ChangeRoutes, RewardRoutes, LeaderboardRoutes, FriendRoutes,
                              ChatRoutes, ContentRoutes, ReportRoutes})
        for (const Route& route : family())
            if (route.verb == verb)
                if (auto wildcard = Match(route.path, path)) return {route, std::move(*wildcard)};
    throw Refusal{ErrorCode::END_POINT_NOT_FOUND};
}

/// Reads a body without building it, to refuse one nested too deeply before it is parsed. The parser's own callback
/// would do it in one pass, but looks through a container's earlier members each time one of them ends, so that a
/// body of many small objects would cost the square of their number.
class NestingCheck : public nlohmann::json_sax<Json> {
public:
    bool null() override { return Fits(); }
    bool boolean(bool) override { return Fits(); }
    bool number_integer(number_integer_t) override { return Fits(); }
    bool number_unsigned(number_unsigned_t) override { return Fits(); }
    bool number_float(number_float_t, const string_t&) override { return Fits(); }
    bool string(string_t&) override { return Fits(); }
    bool binary(binary_t&) override { return Fits(); }
    bool key(string_t&) override { return Fits(); }
    bool start_object(std::size_t) override { return Open(); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    bool Fits() const { return m_open <= kMaxNesting; }
    bool Open() { return Fits() && ++m_open; }
    bool Close() {
        --m_open;
        return true;
    }

    int m_open = 0;
};

Json ReadFields(const Backend::Question& question) {
    if (question.verb == "GET" || question.body.empty())
        return Json::object_t(question.query.begin(), question.query.end());

    NestingCheck nesting;
    Require(Json::sax_parse(question.body, &nesting));
    return Json::parse(question.body, nullptr, /*allow_exceptions=*/false);
}

Backend::Answer Refuse(ErrorCode code) { return {200, Json{{"error", code}}.dump()}; }

} // namespace

Backend::Backend(const std::filesystem::path& databaseFile, const std::filesystem::path& contentFolder,
                 const Clock& clock, bool isLocal, bool isBuiltIn)
    : m_content(contentFolder),
      m_settings(protocol::Settings::Load(contentFolder)),
      m_quotas(Quotas::Load(contentFolder)),
      m_clock(clock),
      m_isLocal(isLocal),
      m_isBuiltIn(isBuiltIn),
      m_db(databaseFile, isBuiltIn ? Database::OnDamage::SetAside : Database::OnDamage::Refuse),
      m_pace(m_quotas.requestsPerAccountPerSecond) {}

Backend::Answer Backend::Ask(const Question& question) {
    try {
        return Run(question);
    } catch (const Refusal& refusal) {
        return Refuse(refusal.code);
    } catch (const OverQuota& over) {
        return {over.status, Json{{"error", over.message}}.dump()};
    } catch (const std::exception& error) {
        fmt::print(stderr, "A request failed: {}\n", error.what());
        return Refuse(ErrorCode::SERVER_ERROR);
    }
}

Backend::Answer Backend::Run(const Question& question) {
    const auto [route, wildcard] = FindRoute(question.verb, question.path);
    Answer answer;
    m_db.Use([&, &route = route, &wildcard = wildcard](Database& db) {
        const bool namesItself = route.access == Access::Optional && !question.bearerToken.empty();
        const std::string userId =
            route.access == Access::Bearer || namesItself ? Authenticate(db, question.bearerToken) : "";
        // Before the body is read, so that an account beyond its pace costs the server next to nothing. The game's own
        // server has one player, whose game may run faster than real time.
        if (!userId.empty() && !m_isBuiltIn && !m_pace.Take(userId, m_clock.Seconds()))
            throw OverQuota{kTooManyRequests, kTooFast};
        const auto makeRequest = [&](const Json& fields) {
            return Request{db,        m_content,   m_settings,       m_quotas,       m_clock,  m_presence,
                           m_isLocal, m_isBuiltIn, question.address, Fields(fields), wildcard, userId};
        };
        if (route.refuseEarly) {
            const Json none = Json::object();
            Request early = makeRequest(none);
            route.refuseEarly(early);
        }
        const Json fields = ReadFields(question);

        db.InTransaction([&] {
            Request request = makeRequest(fields);
            // A GET brings nothing to keep, so it needs no count.
            const bool mayKeepMore = question.verb != "GET" && !route.keepsEachPartWithinQuota;
            const KeptBytes before = mayKeepMore ? KeptBytes::Of(db, userId) : KeptBytes{};
            std::string body =
                route.answer(request).dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
            if (mayKeepMore) KeepWithinQuota(db, request.userId, before);
            answer = {request.status, std::move(body)};
        });
    });
    return answer;
}

std::string Backend::Authenticate(Database& db, const std::string& token) {
    const Json row = db.Find("SELECT user_id FROM tokens WHERE hash = ?1", HashSecret(token));
    Require(!row.is_null(), ErrorCode::UNAUTHORIZED_ACCESS);
    const std::string userId = row["user_id"];
    m_presence.Touch(userId, m_clock.Seconds());
    return userId;
}

/// An account that is beyond a quota, since the quota was lowered, may still save what takes no more room. Only a new
/// message adds to unread chat, so a full chat refuses nothing else.
void Backend::KeepWithinQuota(Database& db, const std::string& userId, const KeptBytes& before) const {
    const KeptBytes after = KeptBytes::Of(db, userId);
    if (m_quotas.IsBeyondStoredBytes(before, after)) throw OverQuota{kContentTooLarge, kAccountFull};
    if (after.unreadChat > static_cast<int64_t>(m_quotas.unreadChatBytesPerAccount) &&
        after.unreadChat > before.unreadChat)
        throw OverQuota{kContentTooLarge, kChatFull};
}

} // namespace server
