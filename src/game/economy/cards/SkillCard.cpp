/*
 * Exposes a card's fields to scripts and translates rarities and types into the names that frames,
 * terms and pooled objects use. Gear rarities arrive as text and are turned into the same numbers
 * as SkillCardRarety, so both kinds share one set of colours.
 */
#include "game/economy/cards/SkillCard.h"

#include "engine/reflect/Reflect.h"

namespace Trevalon {

// Scripts write the type and the rarity as their numbers.
REFLECT(SkillCard)
    .Property("CardID", &SkillCard::CardID)
    .Property(
        "CardType", [](SkillCard& card) { return static_cast<int>(card.CardType); },
        [](SkillCard& card, int code) { card.CardType = static_cast<SkillCardType>(code); })
    .Property(
        "Rarety", [](SkillCard& card) { return static_cast<int>(card.Rarety); },
        [](SkillCard& card, int code) { card.Rarety = static_cast<SkillCardRarety>(code); })
    .Property("SkillID", &SkillCard::SkillID);

std::string SkillCard::ColorByRarety(SkillCardRarety rarety) {
    switch (rarety) {
        case SkillCardRarety::RARE: return "silver";
        case SkillCardRarety::LEGENDARY: return "gold";
        // NORMAL ends here, and so does ANY.
        default: return "bronze";
    }
}

std::string SkillCard::ColorByGearRarety(std::string_view rarety) {
    return ColorByRarety(static_cast<SkillCardRarety>(GearRaretyToIndex(rarety)));
}

// The results must match the values of SkillCardRarety, as callers cast them: "LEGENDARY" gives 2
// and so "gold". Unknown text counts as NORMAL.
int SkillCard::GearRaretyToIndex(std::string_view rarety) {
    if (rarety == "LEGENDARY") return 2;
    return rarety == "RARE" ? 1 : 0;
}

std::string SkillCard::CardTypeToName(SkillCardType type) {
    switch (type) {
        case SkillCardType::ACTIVE: return "active";
        case SkillCardType::PASSIVE: return "passive";
        case SkillCardType::TRIGGERED: return "triggered";
        default: return {};
    }
}

std::string SkillCard::RaretyString(SkillCardRarety rarety) {
    switch (rarety) {
        case SkillCardRarety::NORMAL: return "Normal";
        case SkillCardRarety::RARE: return "Rare";
        case SkillCardRarety::LEGENDARY: return "Legendary";
        // ANY has no name, as it is not a rarity that a card can be shown with.
        default: return {};
    }
}

} // namespace Trevalon
