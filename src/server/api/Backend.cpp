#include "server/api/Backend.h"

#include <fmt/format.h>

#include "server/Clock.h"
#include "server/store/Secrets.h"

namespace server {
namespace {

constexpr int kMaxNesting = 16;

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
    for (const auto family : {LoginRoutes, ProfileRoutes, GearRoutes, PurchaseRoutes, ChangeRoutes, RewardRoutes,
                              LeaderboardRoutes, FriendRoutes, ChatRoutes, ContentRoutes, ReportRoutes})
        for (const Route& route : family())
            if (route.verb == verb)
                if (auto wildcard = Match(route.path, path)) return {route, std::move(*wildcard)};
    throw Refusal{ErrorCode::END_POINT_NOT_FOUND};
}

Json ReadFields(const Backend::Question& question) {
    if (question.verb == "GET" || question.body.empty())
        return Json::object_t(question.query.begin(), question.query.end());

    const auto limitNesting = [](int depth, Json::parse_event_t, Json&) {
        Require(depth <= kMaxNesting);
        return true;
    };
    return Json::parse(question.body, limitNesting, /*allow_exceptions=*/false);
}

Backend::Answer Refuse(ErrorCode code) { return {200, Json{{"error", code}}.dump()}; }

} // namespace

Backend::Backend(const std::filesystem::path& databaseFile, const std::filesystem::path& contentFolder,
                 const Clock& clock, bool isLocal, bool isBuiltIn)
    : m_content(contentFolder),
      m_settings(protocol::Settings::Load(contentFolder)),
      m_clock(clock),
      m_isLocal(isLocal),
      m_isBuiltIn(isBuiltIn),
      m_db(databaseFile, isBuiltIn ? Database::OnDamage::SetAside : Database::OnDamage::Refuse) {}

Backend::Answer Backend::Ask(const Question& question) {
    try {
        return Run(question);
    } catch (const Refusal& refusal) {
        return Refuse(refusal.code);
    } catch (const std::exception& error) {
        fmt::print(stderr, "A request failed: {}\n", error.what());
        return Refuse(ErrorCode::SERVER_ERROR);
    }
}

Backend::Answer Backend::Run(const Question& question) {
    const auto [route, wildcard] = FindRoute(question.verb, question.path);
    const Json fields = ReadFields(question);
    Request request{m_db, m_content, m_settings, m_clock, m_presence, m_isLocal, m_isBuiltIn, Fields(fields), wildcard};

    std::string body;
    const std::lock_guard lock(m_mutex);
    m_db.InTransaction([&, &route = route] {
        const bool namesItself = route.access == Access::Optional && !question.bearerToken.empty();
        if (route.access == Access::Bearer || namesItself) request.userId = Authenticate(question.bearerToken);
        body = route.answer(request).dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
    });
    return {request.status, std::move(body)};
}

std::string Backend::Authenticate(const std::string& token) {
    const Json row = m_db.Find("SELECT user_id FROM tokens WHERE hash = ?1", HashSecret(token));
    Require(!row.is_null(), ErrorCode::UNAUTHORIZED_ACCESS);
    const std::string userId = row["user_id"];
    m_presence.Touch(userId, m_clock.Seconds());
    return userId;
}

} // namespace server
