/*
 * Keeps the player's card counts and derives from them the lists of owned cards that the rolls
 * draw from. Give, GiveEach and Take end in SetCount, which reports the difference to GoodsChanges
 * and then stores the count. SetCount does not touch the derived lists, so UpdateAvailableCards
 * has to run before a newly given card can be rolled.
 */
#include "game/economy/cards/UserCards.h"

#include <algorithm>

#include "engine/app/Log.h"
#include "engine/app/Random.h"
#include "game/economy/GoodsChanges.h"
#include "game/economy/JsonMember.h"
#include "game/economy/cards/SkillCards.h"
#include "protocol/AccountChange.h"

namespace Trevalon {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kMaxPicks = 11;

// Draws at random, repeats included, up to 11 times. With four owned cards of which three are
// used, an even draw misses three times in four, so about 4% of the calls give null. Cards are
// compared as pointers, so `used` must hold the catalogue's present objects and not those from
// before a reload.
SkillCard::Ptr PickUnused(const SkillCard::List& owned, const SkillCard::List& used) {
    for (int pick = 0; pick < kMaxPicks && !owned.empty(); ++pick) {
        const SkillCard::Ptr& card = Random::Pick(owned);
        if (std::ranges::count(used, card) == 0) return card;
    }
    return nullptr;
}

const SkillCard::List& OwnedOfType(SkillCardType type) {
    static const SkillCard::List none;
    const auto found = UserCards::CardsAvailableByType.find(type);
    return found == UserCards::CardsAvailableByType.end() ? none : found->second;
}

} // namespace

void UserCards::SetCount(const std::string& id, int amount) {
    // The report must come before Set, because it reads the old count. Negative counts are taken
    // as 0: going from 3 to -2 reports -3.
    GoodsChanges::Card(id, std::int64_t{std::max(0, amount)} - std::max(0, GetCount(id)));
    CardsInventory.Set(id, amount);
}

void UserCards::Give(const std::string& id, int amount) {
    // The sum is made in 64 bits, so that a large amount is clamped and does not overflow an int.
    SetCount(id, static_cast<int>(
                     std::clamp<std::int64_t>(std::int64_t{GetCount(id)} + amount, 0, protocol::kMostOfAnyGood)));
}

void UserCards::GiveEach(const std::vector<std::string>& ids) {
    for (const std::string& id : ids) Give(id, 1);
}

void UserCards::Take(const std::string& id) {
    if (GetCount(id) > 0) Give(id, -1);
}

int UserCards::TypeCount(SkillCardType type) {
    int count = 0;
    for (const SkillCard::Ptr& card : OwnedOfType(type)) count += GetCount(card->CardID);
    return count;
}

void UserCards::UpdateAvailableCards() {
    CardsAvailable.clear();
    CardsAvailableByType = {{SkillCardType::ACTIVE, {}}, {SkillCardType::PASSIVE, {}}, {SkillCardType::TRIGGERED, {}}};
    for (const auto& [id, count] : CardsInventory) {
        const SkillCard::Ptr card = SkillCards::Find(id);
        // An id that the catalogue does not know stays in the inventory but enters neither list.
        if (count == 0 || !card || !CardsAvailableByType.contains(card->CardType)) continue;
        CardsAvailableByType[card->CardType].push_back(card);
        CardsAvailable.push_back(card);
    }
}

void UserCards::ZeroBalanceAll() {
    const GoodsChanges::Quiet fromARecord;
    for (const SkillCard::Ptr& card : SkillCards::Cards) SetCount(card->CardID, 0);
    UpdateAvailableCards();
}

void UserCards::FromJSON(const std::string& json, bool /*IsLocal*/) {
    const GoodsChanges::Quiet fromARecord;
    ZeroBalanceAll();
    // With exceptions turned off, malformed text gives a discarded value and does not throw.
    const Json record = Json::parse(json, nullptr, false);
    for (const auto& [id, count] : Counts::FromJSON(JsonMember(record, "cards"))) SetCount(id, count);
    UpdateAvailableCards();
}

void UserCards::ToJSONWriter(Json& w) { w["cards"] = CardsInventory.ToJSON(); }

Json UserCards::AsRemoteData() {
    Json fields;
    ToJSONWriter(fields);
    return fields;
}

SkillCard::Ptr UserCards::RollAny(const SkillCard::List& currentCards) {
    return PickUnused(CardsAvailable, currentCards);
}

SkillCard::Ptr UserCards::Roll(const SkillCard::List& currentCards, SkillCardType type) {
    return PickUnused(OwnedOfType(type), currentCards);
}

} // namespace Trevalon
