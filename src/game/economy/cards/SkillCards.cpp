/*
 * Holds the catalogue of skill cards and draws random cards from it. A script registers each card
 * through AddCard, which files it both in the list Cards and in a lookup by id. A pack is rolled
 * as one or more draws from a table; each draw picks a rarity by weight and then a card of that
 * rarity. Rolling only yields ids and gives the player nothing.
 */
#include "game/economy/cards/SkillCards.h"

#include <algorithm>
#include <iterator>

#include "engine/app/Log.h"
#include "engine/app/Random.h"
#include "game/core/GameGuard.h"
#include "game/core/localization/L.h"
#include "game/core/lua/LuaMap.h"
#include "game/core/lua/LuaReader.h"
#include "game/economy/PickByWeight.h"
#include "game/economy/cards/SkillCard.h"
#include "game/shell/Globals.h"

namespace Trevalon {
namespace {

/// A catalogue with too few cards must not hang a draw.
constexpr int kMaxDrawsPerCard = 1000;

/// The draws that make up the booster packs, in order.
constexpr struct {
    std::string_view packID;
    int count;
    const SkillCards::RaretyList* rarities;
    // Checked against all ids picked so far for the pack, not just those of the same draw.
    bool unique = false;
} kPackDraws[] = {
    {"booster_pack_3", 3, &SkillCards::cardAllType, true},
    {"booster_pack_6", 1, &SkillCards::cardRareOrLegendaryType},
    {"booster_pack_6", 5, &SkillCards::cardAllType},
    {"booster_pack_9", 1, &SkillCards::cardLegendaryType},
    {"booster_pack_9", 2, &SkillCards::cardRareOrLegendaryType},
    {"booster_pack_9", 6, &SkillCards::cardAllType},
};

template <class Test>
SkillCard::Ptr AnyCardThat(Test fits) {
    SkillCard::List candidates;
    std::ranges::copy_if(SkillCards::Cards, std::back_inserter(candidates), fits);
    // Null tells the caller that no card fits; picking from an empty list is avoided.
    return candidates.empty() ? nullptr : Random::Pick(candidates);
}

std::string SortName(const SkillCard::Ptr& card) {
    return Helpers::ToLower(L::T(card->SkillID + "_title", card->SkillID));
}

} // namespace

const SkillCards::RaretyList SkillCards::cardAllType = {SkillCardRarety::NORMAL, SkillCardRarety::LEGENDARY,
                                                        SkillCardRarety::RARE};
const SkillCards::RaretyList SkillCards::cardRareOrLegendaryType = {SkillCardRarety::LEGENDARY, SkillCardRarety::RARE};
const SkillCards::RaretyList SkillCards::cardLegendaryType = {SkillCardRarety::LEGENDARY};

void SkillCards::Init() {
    const std::string source = GameGuard::Decode(Helpers::OpenFileSync(Globals::AssetPath() / "skill-cards.lua"));
    // An empty source returns before anything is cleared, so definitions loaded earlier stay.
    if (source.empty()) return Log::Error("Invalid Skill Cards definition");
    LoadDefinitions(source);
}

void SkillCards::LoadDefinitions(const std::string& source) {
    CardsDefintions.clear();
    Cards.clear();
    LuaMap::Register("SkillCard", &AddCard);
    LuaMap::Compile(source);
    // Sorted after the compile, because AddCard appends in script order. Cards with equal titles
    // keep that order.
    std::ranges::stable_sort(Cards, {}, &SortName);
}

void SkillCards::AddCard(const Value& luaTable) {
    const auto card = std::make_shared<SkillCard>();
    LuaReader::ReadClassData(card.get(), luaTable);
    if (card->CardID.empty()) return Log::Error("A skill card has no CardID");
    Cards.push_back(card);
    // If two cards share an id, both stay in Cards, but Find returns the later one.
    CardsDefintions[card->CardID] = card;
}

SkillCard::Ptr SkillCards::Find(std::string_view cardID) {
    const auto found = CardsDefintions.find(cardID);
    return found == CardsDefintions.end() ? nullptr : found->second;
}

std::vector<std::string> SkillCards::RollPack(std::string_view packID) {
    std::vector<std::string> ids;
    for (const auto& draw : kPackDraws) {
        // A pack may match several rows: "booster_pack_6" adds one rare or legendary card, then
        // five of any rarity. An unknown pack matches none and gives an empty list.
        if (draw.packID == packID) GetRandomCards(draw.count, ids, draw.unique, *draw.rarities);
    }
    return ids;
}

std::vector<std::string> SkillCards::GetRandomCards(int count) {
    std::vector<std::string> ids;
    GetRandomCards(count, ids, false, cardAllType);
    return ids;
}

void SkillCards::GetRandomCards(int count, std::vector<std::string>& alreadyPicked, bool unique,
                                const RaretyList& raretyFilter) {
    // Misses are counted in a row and reset by each hit. When 1000 follow one another the draw
    // gives up, so the result can be short: three unique cards from a catalogue of two yield two
    // ids.
    for (int misses = 0; count > 0 && misses < kMaxDrawsPerCard;) {
        const SkillCard::Ptr card = RollCard(raretyFilter);
        if (!card || (unique && std::ranges::count(alreadyPicked, card->CardID) > 0)) {
            ++misses;
            continue;
        }
        alreadyPicked.push_back(card->CardID);
        misses = 0;
        --count;
    }
}

SkillCard::Ptr SkillCards::GetUniqueRandomCardOfType(const SkillCard::List& rolledCards, SkillCardType type) {
    return AnyCardThat([&](const SkillCard::Ptr& card) {
        // Compares the card objects themselves, not their ids. Null is returned once every fitting
        // card has been rolled.
        return (type == SkillCardType::ANY || card->CardType == type) && std::ranges::count(rolledCards, card) == 0;
    });
}

float SkillCards::GetChanceForRarety(SkillCardRarety rarety) {
    switch (rarety) {
        case SkillCardRarety::NORMAL: return Globals::CARD_CHANCE_NORMAL;
        case SkillCardRarety::RARE: return Globals::CARD_CHANCE_RARE;
        case SkillCardRarety::LEGENDARY: return Globals::CARD_CHANCE_LEGENDARY;
        default: return 0;
    }
}

SkillCardRarety SkillCards::RollRarety(const RaretyList& rarities) {
    return PickByWeight(rarities, &GetChanceForRarety);
}

SkillCard::Ptr SkillCards::RollCard(const RaretyList& raretyFilter) {
    // The rarity is rolled first, so adding cards to a rarity does not make it come up more often.
    // A rarity without cards gives null, which GetRandomCards counts as a miss and rolls again.
    const SkillCardRarety rarety = RollRarety(raretyFilter);
    return AnyCardThat([rarety](const SkillCard::Ptr& card) { return card->Rarety == rarety; });
}

} // namespace Trevalon
