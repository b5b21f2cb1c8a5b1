#include "server/Clock.h"
#include "server/api/Routes.h"

namespace server {
namespace {

/// Only the newest of each kind are kept.
constexpr int kReportsKept = 500;
constexpr size_t kMaxTitleLength = 2000;
constexpr size_t kMaxContentLength = 256 * 1024;

Json Store(Request& request, const char* kind, const std::string& title, const char* contentKey) {
    request.db.Query("INSERT INTO reports VALUES (?1, ?2, ?3, ?4, ?5)", kind, request.clock.Date(), title,
                     request.fields.RequiredText(contentKey, kMaxContentLength), request.userId);
    request.db.Query(
        "DELETE FROM reports WHERE rowid IN "
        "(SELECT rowid FROM reports WHERE kind = ?1 ORDER BY rowid DESC LIMIT -1 OFFSET ?2)",
        kind, kReportsKept);
    return Done();
}

std::string Title(const Request& request) { return request.fields.Text("issue_title", kMaxTitleLength); }

Json StoreHeatmap(Request& request) { return Store(request, "heatmap", "", "heatdata"); }
Json StoreIssue(Request& request) { return Store(request, "issues", Title(request), "issue_content"); }
Json StoreComment(Request& request) { return Store(request, "comments", Title(request), "issue_content"); }

// A report is kept under the account that sent it, as the token tells, never under the id that a heat map names in
// its body: anybody could name anybody, and what an account stores is counted against that account.
constexpr Route kRoutes[] = {
    {"PUT", "/admin/heatmap", Access::Bearer, StoreHeatmap},
    {"POST", "/admin/issues", Access::Bearer, StoreIssue},
    {"POST", "/admin/comments", Access::Bearer, StoreComment},
};

} // namespace

std::span<const Route> ReportRoutes() { return kRoutes; }

} // namespace server
