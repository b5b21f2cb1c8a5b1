/*
 * Fetches the top ten, the friends' board and the player's own place, and keeps the last readable
 * answer in shared static data. Each public method hands RestAPI a callback built by Reading,
 * which parses the reply and lets one Read function store it. Only when that succeeds does
 * OnComplete run; otherwise OnError gets INVALID_JSON_DATA. The same OnError also goes to RestAPI
 * itself.
 */
#include "game/quests/leagues/LeagueRanks.h"

#include "engine/reflect/Value.h"
#include "game/backend/JsonText.h"
#include "game/backend/RestAPI.h"
#include "game/backend/User.h"
#include "game/economy/JsonMember.h"

namespace Trevalon {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t kTopRanks = 10;

// Empty when the member is not a JSON number: 7 is read, but "7" in quotes counts as absent.
std::optional<int> WholeNumber(const Json& object, const char* key) {
    const Json& member = JsonMember(object, key);
    return member.is_number() ? std::optional(Value(member.get<double>()).As<int>()) : std::nullopt;
}

bool ReadRanks(const Json& reply, std::vector<LeagueRank>& ranks) {
    if (!reply.is_array()) return false;
    // Cleared only once the reply has proved to be an array, so the rows of the last fetch outlive
    // an unreadable one.
    ranks.clear();
    for (const Json& row : reply) {
        ranks.push_back({JsonText::Member(row, "username"), JsonText::Member(row, "league_points"),
                         JsonText::Member(row, "level"), WholeNumber(row, "league_id")});
    }
    return true;
}

bool ReadTopRanks(const Json& reply) {
    auto& ranks = LeagueRanks::currentLeagueTopRanks;
    if (!ReadRanks(reply, ranks)) return false;
    // Of 12 rows the first 10 stay, in the backend's order; a shorter list is not padded.
    if (ranks.size() > kTopRanks) ranks.resize(kTopRanks);
    return true;
}

bool ReadFriendsRanks(const Json& reply) { return ReadRanks(reply, LeagueRanks::friendsRanks); }

bool ReadPlace(const Json& reply) {
    const std::optional<int> place = WholeNumber(reply, "place");
    if (place) User::Current->league_place = *place;
    return place.has_value();
}

/// A reply that `read` can make nothing of is an error.
ReplyCallback Reading(bool (*read)(const Json&), std::function<void()> OnComplete, ErrorCallback OnError) {
    // Captures copies, because the reply can arrive after the method that asked has returned.
    return [=](const std::string& text) {
        const bool isRead = read(JsonText::Read(text));
        if (isRead && OnComplete) OnComplete();
        if (!isRead && OnError) OnError(ErrorCode::INVALID_JSON_DATA);
    };
}

} // namespace

void LeagueRanks::GetCurrentLeagueTopRanks(std::function<void()> OnComplete, ErrorCallback OnError) {
    RestAPI::GetLeagueTop10(User::Current->league_id, Reading(ReadTopRanks, OnComplete, OnError), OnError);
}

void LeagueRanks::GetFriendsRanks(std::function<void()> OnComplete, ErrorCallback OnError) {
    RestAPI::GetLeagueFriends(Reading(ReadFriendsRanks, OnComplete, OnError), OnError);
}

void LeagueRanks::GetCurrentPlace(std::function<void()> OnComplete, ErrorCallback OnError) {
    RestAPI::GetLeaguePlace(Reading(ReadPlace, OnComplete, OnError), OnError);
}

} // namespace Trevalon
