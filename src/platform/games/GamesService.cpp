/*
 * Keeps achievements and scores in the preferences, as one JSON object for each, and merges new
 * numbers so that the highest stays. Signing in only marks the account; reports are kept once
 * Authenticate has read that mark into isAuthenticated. Reading the lists needs no sign-in, and
 * showing them writes them to the log.
 */
#include "platform/games/GamesService.h"

#include <nlohmann/json.hpp>

#include "engine/app/Log.h"
#include "engine/app/Preferences.h"
#include "engine/reflect/Reflect.h"
#include "platform/login/ServiceAccount.h"

namespace platform {
namespace {

using engine::Log;
using engine::Preferences;
using Json = nlohmann::json;

constexpr ServiceAccount kAccount("games");
/// Each holds a JSON object with the best number of every id.
constexpr auto kAchievementsKey = "services.games.achievements";
constexpr auto kScoresKey = "services.games.scores";

bool isAuthenticated = false;
bool logsSignIn = false;

Json Load(const char* key) {
    // With exceptions turned off, text that does not parse gives a discarded value, which is not
    // an object and so becomes an empty list.
    Json list = Json::parse(Preferences::GetString(key), nullptr, false);
    return list.is_object() ? list : Json::object();
}

void KeepBest(const char* key, const std::string& id, const Json& number) {
    if (!isAuthenticated) return;
    Json list = Load(key);
    // An id seen for the first time gives null, which the JSON library orders below every number,
    // so the first report wins. After that, 300 stays when 250 is reported.
    list[id] = std::max(list[id], number);
    Preferences::SetString(key, list.dump(-1, ' ', true, Json::error_handler_t::replace));
}

} // namespace

REFLECT(GamesService).StaticMethod("SignIn", &GamesService::SignIn).StaticMethod("SignOut", &GamesService::SignOut);

void GamesService::SignIn() { kAccount.SetSignedIn(true); }

void GamesService::SignOut() {
    kAccount.SetSignedIn(false);
    // Signing out takes effect at once, unlike signing in, so reports are dropped until the next
    // successful Authenticate.
    isAuthenticated = false;
}

void GamesService::ActivateAndroidService(bool debugLog) { logsSignIn = debugLog; }

void GamesService::Authenticate(const std::function<void(bool)>& onResult) {
    isAuthenticated = kAccount.IsSignedIn();
    if (logsSignIn) Log::Info(isAuthenticated ? "Games service: signed in" : "Games service: nobody is signed in");
    // Runs before Authenticate returns. The callback must be set, since calling an empty
    // std::function throws.
    onResult(isAuthenticated);
}

bool GamesService::IsAuthenticated() { return isAuthenticated; }

std::string GamesService::LocalUserId() { return isAuthenticated ? kAccount.Id() : std::string(); }

void GamesService::ReportProgress(const std::string& achievementId, double percent) {
    KeepBest(kAchievementsKey, achievementId, percent);
}

void GamesService::LoadAchievements(const std::function<void(const std::vector<Achievement>&)>& onLoaded) {
    const Json list = Load(kAchievementsKey);
    std::vector<Achievement> achievements;
    for (const auto& entry : list.items()) achievements.push_back({entry.key(), entry.value() >= kComplete});
    onLoaded(achievements);
}

void GamesService::ReportScore(const std::string& leaderboardId, std::int64_t score) {
    KeepBest(kScoresKey, leaderboardId, score);
}

std::vector<std::int64_t> GamesService::BestScores() {
    const Json list = Load(kScoresKey);
    std::vector<std::int64_t> scores;
    for (const auto& entry : list.items()) {
        // Anything but a number is skipped, as the conversion would throw on a text.
        if (entry.value().is_number()) scores.push_back(entry.value().get<std::int64_t>());
    }
    return scores;
}

void GamesService::ShowAchievements() { Log::Info("Games service: achievements " + Load(kAchievementsKey).dump()); }

void GamesService::ShowLeaderboards() { Log::Info("Games service: best scores " + Load(kScoresKey).dump()); }

} // namespace platform
