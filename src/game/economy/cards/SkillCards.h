#pragma once

#include <map>

#include "game/core/Prelude.h"
#include "game/economy/cards/SkillCard.h"

namespace Trevalon {

/// The card catalogue (data/skill-cards.lua) and every draw from it. A draw that the catalogue cannot serve gives
/// fewer cards.
class SkillCards {
public:
    using RaretyList = std::vector<SkillCardRarety>;

    /// Sorted by name, in the language of the time of loading.
    static inline SkillCard::List Cards;
    static inline std::map<std::string, SkillCard::Ptr, std::less<>> CardsDefintions;

    static const RaretyList cardAllType;
    static const RaretyList cardRareOrLegendaryType;
    static const RaretyList cardLegendaryType;

    /// Each call makes new card objects.
    static void Init();
    static void LoadDefinitions(const std::string& source);
    /// Null for an unknown id.
    static SkillCard::Ptr Find(std::string_view cardID);

    /// The ids in a booster pack, its guaranteed cards first; none for an unknown pack.
    static std::vector<std::string> RollPack(std::string_view packID);
    /// Of all rarities, with repeats.
    static std::vector<std::string> GetRandomCards(int count);
    /// Appends to `alreadyPicked`; with `unique`, only ids that it does not hold.
    static void GetRandomCards(int count, std::vector<std::string>& alreadyPicked, bool unique,
                               const RaretyList& raretyFilter);
    /// Any card of the type that is not in the list, whatever its rarity; null when none is left.
    static SkillCard::Ptr GetUniqueRandomCardOfType(const SkillCard::List& rolledCards, SkillCardType type);

    static float GetChanceForRarety(SkillCardRarety rarety);
    static SkillCardRarety RollRarety(const RaretyList& rarities);
    /// Null when the catalogue has no card of the rolled rarity.
    static SkillCard::Ptr RollCard(const RaretyList& raretyFilter);

private:
    static void AddCard(const Value& luaTable);
};

} // namespace Trevalon
