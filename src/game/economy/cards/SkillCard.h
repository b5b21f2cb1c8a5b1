#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Trevalon {

/// An ACTIVE card is a weapon; the others are cast as the race starts. ANY is only a filter.
enum class SkillCardType { ACTIVE = 0, PASSIVE = 1, TRIGGERED = 2, ANY = 99 };
enum class SkillCardRarety { ANY = -1, NORMAL = 0, RARE = 1, LEGENDARY = 2 };

/// A card's definition: it gives its holder a skill for one race. Cards are the same when they are the same object.
class SkillCard {
public:
    using Ptr = std::shared_ptr<SkillCard>;
    using List = std::vector<Ptr>;

    std::string CardID;
    SkillCardType CardType = SkillCardType::ACTIVE;
    SkillCardRarety Rarety = SkillCardRarety::NORMAL;
    /// Also names the terms, with "_title" and "_info", and the icon "icon_<SkillID>" in "Skills".
    std::string SkillID;

    /// The frame: "bronze", "silver" or "gold".
    static std::string ColorByRarety(SkillCardRarety rarety);
    static std::string ColorByGearRarety(std::string_view rarety);
    static int GearRaretyToIndex(std::string_view rarety);
    /// A term.
    static std::string CardTypeToName(SkillCardType type);
    /// "Normal", "Rare" or "Legendary".
    static std::string RaretyString(SkillCardRarety rarety);
};

} // namespace Trevalon
