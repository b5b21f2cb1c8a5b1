/*
 * Answers a client's questions about the content the server holds: release, scripts, settings,
 * language packs, news and time. The version exchange starts from the release description and adds
 * the full source of whatever differs from the versions the client reports. Handlers only read the
 * content, so repeating a request does no harm.
 */
#include <algorithm>

#include "server/Clock.h"
#include "server/api/Routes.h"
#include "server/store/ServedContent.h"

namespace server {
namespace {

/// A platform without a version file is told of no update.
Json DescribeRelease(Request& request) {
    const auto found = request.content.releases.find(request.fields.Text("platform"));
    const Json release = found == request.content.releases.end() ? Json::object() : found->second;
    return {{"version", release.value("version", "0.0.0")},
            {"changes", release.value("changes", "none")},
            {"updateURL", release.value("updateURL", "")}};
}

/// All three sources are always named, so that a client drops one that has been withdrawn.
Json RemoteSettingsFor(const Request& request) {
    const auto source = [&](const std::string& name) {
        const auto found = request.content.remoteSettings.find(name);
        return found == request.content.remoteSettings.end() ? "" : found->second;
    };
    Json bundle = {{"global", source("global")},
                   {"platform", source("platform-" + request.fields.Text("platform"))},
                   {"user", source("user-" + request.fields.Text("userid"))}};
    // Taken before the key itself is added, so the version covers just the three sources, and an
    // unchanged bundle gets the same version on every request.
    bundle["rs_version"] = VersionOf(bundle.dump());
    return bundle;
}

Json ChangedLanguagePacks(const Request& request) {
    Json packs = Json::array();
    if (!request.fields.Has("localization")) return packs;
    const Fields held(request.fields.Get("localization"));
    for (const auto& [language, pack] : request.content.languagePacks) {
        // A language the client does not name is not sent. Any difference counts, not just a newer
        // pack: a client holding 7 gets the pack when the server has 5.
        if (held.Has(language) && pack.version != held.Integer(language))
            packs.push_back({{"language", language}, {"source", Json::parse(pack.source)}});
    }
    return packs;
}

Json ExchangeVersions(Request& request) {
    Json reply = DescribeRelease(request);
    for (const auto& script : request.content.scripts)
        if (request.fields.Text(script.requestKey) != script.version) reply[script.replyKey] = script.source;
    // Compared after assembly, since the version depends on the client's platform and user.
    if (Json settings = RemoteSettingsFor(request); settings["rs_version"] != request.fields.Text("rs_version"))
        reply["remote_settings"] = std::move(settings);
    if (Json packs = ChangedLanguagePacks(request); !packs.empty()) reply["localization"] = std::move(packs);
    return reply;
}

Json NewsSince(Request& request) {
    const Json& news = request.content.news;
    const std::string lastId = request.fields.Text("lastNewsID");
    const auto last = std::ranges::find_if(news, [&](const Json& item) { return item.at("newsID") == lastId; });
    // With news a, b, c and a last id of b, the reply is c. An id that is not found gives the
    // whole list, and the last one gives an empty array.
    return last == news.end() ? news : Json(std::next(last), news.end());
}

Json ServerTime(Request& request) { return {{"time", request.clock.Date()}}; }

constexpr Route kRoutes[] = {
    {"POST", "/platform-manifest", Access::Open, ExchangeVersions},
    {"POST", "/deployment", Access::Open, DescribeRelease},
    {"GET", "/news", Access::Bearer, NewsSince},
    {"GET", "/servertime", Access::Bearer, ServerTime},
};

} // namespace

std::span<const Route> ContentRoutes() { return kRoutes; }

} // namespace server
