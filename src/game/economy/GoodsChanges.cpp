#include "game/economy/GoodsChanges.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <random>

#include "engine/app/Log.h"
#include "engine/app/Loop.h"
#include "game/backend/RestAPI.h"
#include "game/backend/User.h"
#include "game/core/events/UIEvent.h"
#include "game/core/localization/ErrorMap.h"
#include "game/core/timing/Timer.h"
#include "game/economy/JsonMember.h"
#include "game/economy/UserEconomy.h"
#include "game/economy/cards/UserCards.h"
#include "game/economy/gear/Gear.h"
#include "game/economy/ledger/Store.h"
#include "game/social/Notifications.h"
#include "protocol/AccountChange.h"

namespace Trevalon {
namespace {

using Json = nlohmann::ordered_json;
using protocol::kMostOfAnyGood;

constexpr float kFirstRetrySeconds = 2;
constexpr float kLongestRetrySeconds = 30;

/// Not from the engine's seeded numbers: two runs with one seed must not name their changes alike.
std::string NewId() {
    std::random_device entropy;
    return fmt::format("{:08x}{:08x}{:08x}", entropy(), entropy(), entropy());
}

/// The change that this frame is making. Its id is its own from the start, so that a save of the player's file while
/// it is being made names it as it will be sent.
struct Making {
    std::string id = NewId();
    std::map<std::string, long long> items, cards, claims, slots;
    std::vector<std::string> onces;
    long long xp = 0;
    int level = 0;
    std::vector<int> claimedLevels;
    long long leaguePoints = 0;
    int league = -1;
    Json addGear = Json::array();
    Json sellGear = Json::array();
    std::map<std::string, Json> worn;
    std::optional<std::pair<std::string, std::string>> choice;

    bool IsEmpty() const { return AsChange().size() == 1; }

    Json AsChange() const {
        Json change = {{"id", id}};
        const auto counts = [&](const std::map<std::string, long long>& deltas, const char* give, const char* take) {
            for (const auto& [what, delta] : deltas)
                if (delta != 0) change[delta > 0 ? give : take][what] = std::llabs(delta);
        };
        counts(items, "give", "take");
        counts(cards, "giveCards", "takeCards");
        counts(claims, "claims", "claims");
        counts(slots, "addSlots", "addSlots");
        if (!onces.empty()) change["once"] = onces;
        if (xp > 0) change["xp"] = xp;
        if (level > 0) change["level"] = level;
        if (!claimedLevels.empty()) change["claimLevel"] = claimedLevels;
        if (leaguePoints != 0) change["leaguePoints"] = leaguePoints;
        if (league >= 0) change["league"] = league;
        if (!addGear.empty()) change["addGear"] = addGear;
        if (!sellGear.empty()) change["sellGear"] = sellGear;
        for (const auto& [hash, item] : worn) change["wearGear"].push_back(item);
        if (choice) {
            change["hero"] = choice->first;
            change["pet"] = choice->second;
        }
        return change;
    }
};

Making making;
int quiet = 0;
int together = 0;
std::map<std::string, GoodsChanges::OnOutcome> waitingForOutcome;
std::vector<int> levelRewards;
float retrySeconds = kFirstRetrySeconds;
/// The newest account that an answer brought, so that an older one that arrives after it is not taken.
long long revision = -1;
Json newestAccount;
bool isRetryDue = false;

long long Bounded(long long value) { return std::clamp<long long>(value, 0, kMostOfAnyGood); }

int Whole(const Json& value, int otherwise = 0) {
    return value.is_number_integer() ? static_cast<int>(Bounded(value.get<long long>())) : otherwise;
}

long long Net(const Json& change, const char* give, const char* take, const std::string& id) {
    const auto count = [&](const char* key) {
        const Json& entries = JsonMember(change, key);
        return entries.is_object() ? entries.value(id, 0ll) : 0ll;
    };
    return count(give) - count(take);
}

/// The ids that a change gives or takes.
std::vector<std::string> Ids(const Json& change, const char* give, const char* take) {
    std::vector<std::string> ids;
    for (const char* key : {give, take})
        if (const Json& entries = JsonMember(change, key); entries.is_object())
            for (const auto& entry : entries.items()) ids.push_back(entry.key());
    return ids;
}

/// Tells the log why the backend turned a change down, and the player the first reason of a reply: its goods have gone
/// back with the answer. A promo code's screen tells its own.
void Explain(const Json& outcome, bool& isPlayerTold) {
    Log::Warning(fmt::format("The backend refused a change of goods: {}", outcome.value("reason", "no reason given")));
    if (outcome.contains("promo") || std::exchange(isPlayerTold, true)) return;
    Notifications::Show(ErrorMap::Message(static_cast<ErrorCode>(Whole(outcome["error"], -1))));
}

/// Whether the backend has answered the change already, applied or refused, in the account: its reply was lost, and it
/// waits for the answer to its resend.
bool IsIn(const Json& account, const Json& change) {
    const Json& applied = JsonMember(account, "answeredChanges");
    return applied.is_array() && std::ranges::count(applied, JsonMember(change, "id")) > 0;
}

bool IsBusy() { return GoodsChanges::IsWaiting(); }

void FlushAtFrameEnd() {
    static const bool registered = (engine::Loop::AddBusyCheck(&IsBusy), true);
    (void)registered;
    if (!making.IsEmpty()) GoodsChanges::Send();
}

const engine::LoopHook flushHook(engine::Phase::FrameEnd, &FlushAtFrameEnd);

} // namespace

GoodsChanges::Quiet::Quiet() { ++quiet; }
GoodsChanges::Quiet::~Quiet() { --quiet; }

void GoodsChanges::Item(const std::string& id, long long delta) {
    if (!quiet) making.items[id] += delta;
}

void GoodsChanges::Card(const std::string& id, long long delta) {
    if (!quiet) making.cards[id] += delta;
}

void GoodsChanges::Claim(const std::string& reward, long long count) {
    if (!quiet && count > 0) making.claims[reward] += count;
}

void GoodsChanges::Once(const std::string& reward) {
    if (!quiet && std::ranges::count(making.onces, reward) == 0) making.onces.push_back(reward);
}

void GoodsChanges::Experience(long long xp, int levelBefore, int levelAfter) {
    if (quiet) return;
    making.xp += std::max(0ll, xp);
    if (levelAfter <= levelBefore) return;
    making.level = std::max(making.level, levelAfter);
    for (int passed = levelBefore + 1; passed <= levelAfter; ++passed) levelRewards.push_back(passed);
}

void GoodsChanges::ClaimLevel(int level) {
    if (quiet) return;
    making.claimedLevels.push_back(level);
    std::erase(levelRewards, level);
}

void GoodsChanges::League(long long points, int league) {
    if (quiet) return;
    making.leaguePoints += points;
    making.league = league;
}

void GoodsChanges::AddGear(const GearItem& item) {
    if (!quiet) making.addGear.push_back(GearItem::AsAPIData(item));
}

void GoodsChanges::SellGear(const std::string& hash) {
    if (quiet) return;
    making.worn.erase(hash);
    making.sellGear.push_back(hash);
}

void GoodsChanges::WearGear(const GearItem& item) {
    if (quiet) return;
    for (Json& added : making.addGear)
        if (added["hash"] == item.hash) return void(added = GearItem::AsAPIData(item));
    making.worn[item.hash] = {{"hash", item.hash}, {"equiped", item.equiped}, {"bypassTierGate", item.bypassTierGate}};
}

void GoodsChanges::AddSlot(const std::string& hero) {
    if (!quiet) ++making.slots[hero];
}

void GoodsChanges::Choose(const std::string& hero, const std::string& pet) {
    if (!quiet) making.choice = {hero, pet};
}

void GoodsChanges::Ask(const Json& members, OnOutcome then) {
    Close();
    Json change = members;
    change["id"] = NewId();
    waitingForOutcome[change["id"]] = std::move(then);
    s_pending.push_back(std::move(change));
    User::SyncLocal();
    Deliver();
}

GoodsChanges::Together::Together() { ++together; }

GoodsChanges::Together::~Together() {
    if (--together == 0) Send();
}

void GoodsChanges::Send() {
    if (together > 0) return;
    // The screens that list the cards read them from there.
    UserCards::UpdateAvailableCards();
    UIEvent::Emit(UIEvent::TABLEVIEW_UPDATED, {}, {.viewName = "CardsTableView"});
    Close();
    User::SyncLocal();
    Deliver();
}

void GoodsChanges::Close() {
    if (making.IsEmpty()) return;
    if (s_pending.empty() && User::Current) s_owner = User::Current->id;
    s_pending.push_back(making.AsChange());
    making = {};
}

void GoodsChanges::Deliver() {
    if (s_sending > 0 || s_pending.empty() || !s_accountRead || isRetryDue) return;
    s_sending = std::min(s_pending.size(), protocol::kMaxChangesPerRequest);
    Json batch = Json::array();
    for (size_t i = 0; i < s_sending; ++i) batch.push_back(s_pending[i]);
    RestAPI::SendChanges(batch, &OnReply, [](ErrorCode code) { OnNoReply(static_cast<int>(code)); });
}

void GoodsChanges::OnReply(const std::string& text) {
    const Json reply = Json::parse(text, nullptr, false);
    const Json& results = JsonMember(reply, "results");
    if (!results.is_array()) return OnNoReply(static_cast<int>(ErrorCode::INVALID_JSON_DATA));
    s_sending = 0;
    retrySeconds = kFirstRetrySeconds;

    std::vector<std::pair<Json, OnOutcome>> answered;
    for (const Json& outcome : results) {
        const Json id = JsonMember(outcome, "id");
        const auto sent = std::ranges::find_if(s_pending, [&](const Json& change) { return change["id"] == id; });
        if (sent == s_pending.end()) continue;
        Json explained = outcome;
        if (sent->contains("promo")) explained["promo"] = (*sent)["promo"];
        s_pending.erase(sent);
        auto then = id.is_string() ? waitingForOutcome.extract(id.get<std::string>())
                                   : decltype(waitingForOutcome)::node_type();
        answered.emplace_back(std::move(explained), then ? std::move(then.mapped()) : OnOutcome());
    }
    Adopt(JsonMember(reply, "account"));
    bool isPlayerTold = false;
    for (const auto& [outcome, then] : answered) {
        if (outcome.contains("error")) Explain(outcome, isPlayerTold);
        if (then) then(outcome);
    }
    Deliver();
}

void GoodsChanges::OnNoReply(int code) {
    s_sending = 0;
    Log::Info(fmt::format("Changes of goods had no answer ({}); they are sent again in {} s",
                          NameOf(static_cast<ErrorCode>(code)), retrySeconds));
    isRetryDue = true;
    Timer::Wait(retrySeconds, [] {
        isRetryDue = false;
        Deliver();
    })->Start();
    retrySeconds = std::min(retrySeconds * 2, kLongestRetrySeconds);
}

void GoodsChanges::Adopt(const Json& account) {
    if (!account.is_object() || !User::Current) return;
    const Json& answered = JsonMember(account, "revision");
    if (answered.is_number_integer() && answered.get<long long>() < revision) return;
    if (answered.is_number_integer()) revision = answered.get<long long>();
    newestAccount = account;
    Close();
    {
        const Quiet writingFromTheAccount;
        const std::string goods = Json{{"economy", JsonMember(account, "economy")},
                                       {"cards", JsonMember(account, "cards")},
                                       {"gear", JsonMember(account, "gear")}}
                                      .dump();
        UserEconomy::BalanceFromJSON(goods);
        UserCards::FromJSON(goods, false);
        Gear::Adopt(JsonMember(account, "gear"));
        User& user = *User::Current;
        user.xp = Whole(JsonMember(account, "xp"), user.xp);
        user.level = Whole(JsonMember(account, "level"), user.level);
        user.league_points = Whole(JsonMember(account, "league_points"), user.league_points);
        user.league_id = Whole(JsonMember(account, "league_id"), user.league_id);
        for (const auto& [key, field] : {std::pair{"inventory", &User::inventory}, {"pet_id", &User::pet_id}})
            if (const Json& id = JsonMember(account, key); id.is_string() && !id.get<std::string>().empty())
                user.*field = id.get<std::string>();
        LayOverPending(account);
    }
    UserCards::UpdateAvailableCards();
    UIEvent::Emit(UIEvent::GEAR_INVENTORY_CHANGED);
    UIEvent::Emit(UIEvent::TABLEVIEW_UPDATED, {}, {.viewName = "CardsTableView"});
    User::SyncLocal();
}

void GoodsChanges::LayOverPending(const Json& account) {
    levelRewards.clear();
    if (const Json& waiting = JsonMember(account, "levelRewards"); waiting.is_array())
        for (const Json& level : waiting) levelRewards.push_back(Whole(level));
    for (const Json& change : s_pending)
        if (!IsIn(account, change)) ApplyLocally(change);
}

void GoodsChanges::ApplyLocally(const Json& change) {
    for (const std::string& id : Ids(change, "give", "take"))
        Store::SetItemBalance(
            id, static_cast<int>(Bounded(std::max(0, Store::GetItemBalance(id)) + Net(change, "give", "take", id))));
    for (const std::string& id : Ids(change, "giveCards", "takeCards"))
        UserCards::SetCount(
            id, static_cast<int>(Bounded(UserCards::GetCount(id) + Net(change, "giveCards", "takeCards", id))));
    if (const Json& claims = JsonMember(change, "claims"); claims.is_object())
        for (const auto& [reward, count] : claims.items())
            Store::SetRewardClaimCount(reward, Store::GetRewardClaimCount(reward) + Whole(count));
    const Json& onces = JsonMember(change, "once");
    for (const Json& once : onces.is_array() ? onces : Json::array({onces}))
        if (once.is_string() && Store::GetRewardClaimCount(once) == 0) Store::SetRewardClaimCount(once, 1);

    User& user = *User::Current;
    user.xp = static_cast<int>(Bounded(user.xp + Whole(JsonMember(change, "xp"))));
    for (int passed = user.level + 1; passed <= Whole(JsonMember(change, "level")); ++passed)
        levelRewards.push_back(passed);
    user.level = std::max(user.level, Whole(JsonMember(change, "level")));
    const Json& claimed = JsonMember(change, "claimLevel");
    for (const Json& level : claimed.is_array() ? claimed : Json::array({claimed}))
        std::erase(levelRewards, Whole(level, -1));
    if (const Json& points = JsonMember(change, "leaguePoints"); points.is_number_integer())
        user.league_points = static_cast<int>(Bounded(user.league_points + points.get<long long>()));
    user.league_id = Whole(JsonMember(change, "league"), user.league_id);

    Gear::ApplyChange(change);
    if (const Json& hero = JsonMember(change, "hero"); hero.is_string()) user.inventory = hero;
    if (const Json& pet = JsonMember(change, "pet"); pet.is_string()) user.pet_id = pet;
}

void GoodsChanges::OnAccountRead(const std::string& accountData) {
    const Json account = Json::parse(accountData, nullptr, false);
    if (!User::Current) return;
    // What this frame changed before the account was read is laid over it like the rest.
    Close();
    if (s_owner != User::Current->id) {
        if (!s_pending.empty())
            Log::Warning(fmt::format("{} changes of another account's goods are dropped", s_pending.size()));
        s_pending.clear();
        revision = -1;
    }
    s_owner = User::Current->id;
    s_accountRead = true;
    isRetryDue = false;
    retrySeconds = kFirstRetrySeconds;

    const Json& read = JsonMember(account, "revision");
    if (read.is_number_integer() && read.get<long long>() < revision) {
        // An answer to a change came after the account was read at the server, and is newer.
        Adopt(Json(newestAccount));
        return Send();
    }
    revision = read.is_number_integer() ? read.get<long long>() : revision;
    {
        const Quiet layingOver;
        LayOverPending(account);
    }
    UserCards::UpdateAvailableCards();
    Send();
}

std::vector<int> GoodsChanges::LevelRewards() {
    std::vector<int> waiting = levelRewards;
    std::ranges::sort(waiting);
    return waiting;
}

Json GoodsChanges::Saved() {
    Json changes = Json::array();
    for (const Json& change : s_pending) changes.push_back(change);
    if (!making.IsEmpty()) changes.push_back(making.AsChange());
    return {{"account", s_owner}, {"changes", changes}};
}

void GoodsChanges::Forget() {
    revision = -1;
    s_pending.clear();
    making = {};
    levelRewards.clear();
}

void GoodsChanges::Load(const Json& saved) {
    s_pending.clear();
    making = {};
    s_accountRead = false;
    s_owner = JsonMember(saved, "account").is_string() ? JsonMember(saved, "account").get<std::string>() : "";
    if (const Json& changes = JsonMember(saved, "changes"); changes.is_array())
        for (const Json& change : changes)
            if (change.is_object() && change.contains("id")) s_pending.push_back(change);
}

} // namespace Trevalon
