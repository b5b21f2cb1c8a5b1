#include "server/Clock.h"
#include "server/api/Routes.h"

namespace server {
namespace {

/// Reports come without a token, so only the newest of each kind are kept.
constexpr int kReportsKept = 500;
constexpr size_t kMaxTitleLength = 2000;
constexpr size_t kMaxContentLength = 256 * 1024;

Json Store(Request& request, const char* kind, const char* titleKey, const char* contentKey) {
    request.db.Query("INSERT INTO reports VALUES (?1, ?2, ?3, ?4)", kind, request.clock.Date(),
                     request.fields.Text(titleKey, kMaxTitleLength),
                     request.fields.RequiredText(contentKey, kMaxContentLength));
    request.db.Query(
        "DELETE FROM reports WHERE rowid IN "
        "(SELECT rowid FROM reports WHERE kind = ?1 ORDER BY rowid DESC LIMIT -1 OFFSET ?2)",
        kind, kReportsKept);
    return Done();
}

Json StoreHeatmap(Request& request) { return Store(request, "heatmap", "userid", "heatdata"); }
Json StoreIssue(Request& request) { return Store(request, "issues", "issue_title", "issue_content"); }
Json StoreComment(Request& request) { return Store(request, "comments", "issue_title", "issue_content"); }

constexpr Route kRoutes[] = {
    {"PUT", "/admin/heatmap", Access::Open, StoreHeatmap},
    {"POST", "/admin/issues", Access::Open, StoreIssue},
    {"POST", "/admin/comments", Access::Open, StoreComment},
};

} // namespace

std::span<const Route> ReportRoutes() { return kRoutes; }

} // namespace server
