/*
 * Keeps a player's lifetime counters, derives ratios from them and converts them to and from JSON.
 * Init subscribes to game events that add to the counters of the current user, while others are
 * raised by direct calls such as IncrementPlaceIDFromFinishPos. The JSON methods reach the
 * counters by name through the reflection table, so the names there are also the keys in the data.
 * FromNetworkData fills in just the counters that the two derived figures need.
 */
#include "game/ads_analytics/UserGameEventAnalytics.h"

#include "engine/reflect/Reflect.h"
#include "game/backend/User.h"
#include "game/characters/Character.h"
#include "game/core/events/PlayerEvent.h"
#include "game/race/network/NetworkManager.h"
#include "game/race/network/NetworkPlayerData.h"
#include "game/skills/SkillConstants.h"
#include "game/skills/SkillEvent.h"

#include <nlohmann/json.hpp>

#include <numeric>

namespace Trevalon {

namespace {

using Stats = UserGameEventAnalytics;
using Json = nlohmann::ordered_json;

constexpr auto kObserver = "UserGameEventAnalytics";

/// The counters go by the names in the reflection table; this is their order in the player's file.
constexpr const char* kFileOrder[] = {"games_played",
                                      "kills",
                                      "deaths",
                                      "death_by_obstacle",
                                      "death_by_weapon",
                                      "place_finished_1",
                                      "place_finished_2",
                                      "place_finished_3",
                                      "place_finished_4",
                                      "sessions",
                                      "days_since_registration",
                                      "pet_summons",
                                      "pet_rides",
                                      "cards_used",
                                      "stars_collected",
                                      "survived_attacks"};

// Indexed by finishing position from zero, so the order matters: entry 0 is first place.
constexpr std::array kPlaces{&Stats::place_finished_1, &Stats::place_finished_2, &Stats::place_finished_3,
                             &Stats::place_finished_4};

/// Adds what `amountOf` makes of each such event to the current player's counter.
template <class Event, class Amount>
void Count(int Stats::*counter, const EventNames& names, Amount amountOf) {
    GameEvent::On<Event>(kObserver, names, [=](const Event& e) {
        // The user is looked up when the event fires, so after a change of user the counts go to
        // the new one. With no user the event is not counted. The amount may be a bool, where true
        // adds 1 and false adds 0.
        if (User::Current) *User::Current->analytics.*counter += Value(static_cast<float>(amountOf(e))).As<int>();
    });
}

bool IsSurvivedAttack(const SkillEvent& e) {
    // The null test matters when there is no local player: two nulls would otherwise compare equal
    // and count as a survived attack.
    return e.caster && e.caster == Character::LocalPlayer && e.weapon != SkillConstants::WEAPON_OBSTACLE &&
           NetworkManager::raceType != RaceType::OFFLINE_PRACTICE;
}

} // namespace

// FromJSON and ToFileJSON look up the names of `kFileOrder` here, so a new counter for the
// player's file has to be entered in both places under the same name.
REFLECT(UserGameEventAnalytics)
    .StaticField("IsInitialized", &Stats::IsInitialized)
    .Field("kills", &Stats::kills)
    .Field("deaths", &Stats::deaths)
    .Field("death_by_obstacle", &Stats::death_by_obstacle)
    .Field("death_by_weapon", &Stats::death_by_weapon)
    .Field("games_played", &Stats::games_played)
    .Field("sessions", &Stats::sessions)
    .Field("days_since_registration", &Stats::days_since_registration)
    .Field("pet_summons", &Stats::pet_summons)
    .Field("pet_rides", &Stats::pet_rides)
    .Field("cards_used", &Stats::cards_used)
    .Field("stars_collected", &Stats::stars_collected)
    .Field("survived_attacks", &Stats::survived_attacks)
    .Field("place_finished_1", &Stats::place_finished_1)
    .Field("place_finished_2", &Stats::place_finished_2)
    .Field("place_finished_3", &Stats::place_finished_3)
    .Field("place_finished_4", &Stats::place_finished_4)
    .Method("KillDeathRatio", &Stats::KillDeathRatio);

void UserGameEventAnalytics::Init() {
    // The exchange returns the old value, so a second call leaves before it can subscribe again
    // and count each event twice.
    if (std::exchange(IsInitialized, true)) return;

    const auto one = [](const GameEvent&) { return 1; };
    Count<PlayerEvent>(&Stats::pet_summons, PlayerEvent::MOUNTED_PET, one);
    Count<SkillEvent>(&Stats::pet_rides, SkillEvent::ON_PET_CAST,
                      [](const SkillEvent& e) { return e.character && e.character->IsPlayer; });
    Count<SkillEvent>(&Stats::cards_used, SkillEvent::ON_LOCAL_PLAYER_EQUIP_CARD, one);
    Count<SkillEvent>(&Stats::stars_collected, SkillEvent::ON_GIVE_STARS, [](const SkillEvent& e) { return e.amount; });
    // A star counts with its multiplier when the event names no character or the character is the
    // player; with a multiplier of 2 that adds 2. Anyone else's star adds 0.
    Count<PlayerEvent>(&Stats::stars_collected, PlayerEvent::TARGET_COLLECTABLE_STAR,
                       [](const PlayerEvent& e) { return !e.character || e.character->IsPlayer ? e.Multiplier : 0; });
    Count<SkillEvent>(&Stats::survived_attacks,
                      {SkillEvent::ON_REFLECTED_PROJECTILE, SkillEvent::ON_PLAYER_DEFLECTED_ATTACK}, IsSurvivedAttack);
}

void UserGameEventAnalytics::IncrementPlaceIDFromFinishPos(int place_id) {
    // Position 0 raises `place_finished_1` and 3 raises `place_finished_4`. Values such as -1 or 4
    // are ignored.
    if (place_id >= 0 && place_id < std::ssize(kPlaces)) ++(this->*kPlaces[place_id]);
}

float UserGameEventAnalytics::KillDeathRatio() const {
    // With no or one death by weapon the ratio is simply the kills, which also keeps zero out of
    // the division below: 5 kills and no deaths give 5.
    if (death_by_weapon < 2) return static_cast<float>(kills);
    // No kills count as one, so the ratio still falls as deaths rise: 0 kills and 4 deaths give
    // 0.25. `deaths` and `death_by_obstacle` play no part.
    return static_cast<float>(kills == 0 ? 1 : kills) / static_cast<float>(death_by_weapon);
}

std::array<int, 4> UserGameEventAnalytics::FinishPlaceDistribution() const {
    // The counters of another racer come from a peer, and can be anything.
    constexpr float kLargestShare = 1e8f;
    // Zero games count as one, to avoid dividing by zero.
    const auto games = static_cast<float>(games_played == 0 ? 1 : games_played);
    std::array<int, 4> shares{};
    std::ranges::transform(kPlaces, shares.begin(), [&](int Stats::*place) {
        // Converted to float before the multiplication, because a huge counter times 100 would
        // overflow an int.
        const float share = static_cast<float>(this->*place) * 100 / games;
        // The limit keeps the conversion to int in range, and also the sum of the four shares,
        // which is at most 400 million.
        return static_cast<int>(std::nearbyint(std::clamp(share, -kLargestShare, kLargestShare)));
    });
    int& largest = *std::ranges::max_element(shares);
    // Rounding can miss 100, so the largest share takes up the difference. Three games with one
    // first, one second and one third place give 33, 33, 33 and 0; the first of the equals becomes
    // 34. When no share is above zero, all are left as they are.
    if (largest > 0) largest += 100 - std::reduce(shares.begin(), shares.end());
    return shares;
}

// Overwrites these seven counters and leaves the rest as they were. They are the ones that
// KillDeathRatio and FinishPlaceDistribution read.
UserGameEventAnalytics& UserGameEventAnalytics::FromNetworkData(const NetworkPlayerData& playerData) {
    kills = playerData.kills;
    death_by_weapon = playerData.death_by_weapon;
    games_played = playerData.games_played;
    place_finished_1 = playerData.place_finished_1;
    place_finished_2 = playerData.place_finished_2;
    place_finished_3 = playerData.place_finished_3;
    place_finished_4 = playerData.place_finished_4;
    return *this;
}

UserGameEventAnalytics UserGameEventAnalytics::FromJSON(const Json& json) {
    Stats stats;
    for (const char* name : kFileOrder) {
        // A key that is missing or not a number leaves the counter at its default. The test for
        // the key must come first, since indexing a const JSON object with an absent key is
        // undefined.
        if (json.contains(name) && json[name].is_number()) Instance::Of(stats).Set(name, json[name].get<double>());
    }
    return stats;
}

Json UserGameEventAnalytics::ToFileJSON() const {
    Json json;
    // The ordered JSON type keeps keys as they were inserted, so the loop fixes the order in the
    // file.
    for (const char* name : kFileOrder) json[name] = Instance::Of(*this).Get(name).As<int>();
    return json;
}

Json UserGameEventAnalytics::ToRequestJSON() const {
    Json json{{"IsInitialized", IsInitialized}};
    for (const Member* member : TypeOf<Stats>().Members()) {
        // Static members are skipped because they do not belong to one player; `IsInitialized` has
        // already been written above. Counters added to the reflection table appear here without
        // any change to this method.
        if (!member->isStatic) json[member->name] = Instance::Of(*this).Get(*member).As<int>();
    }
    return json;
}

} // namespace Trevalon
