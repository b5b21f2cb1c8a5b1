#pragma once

#include <functional>
#include <map>

#include "game/economy/Counts.h"
#include "game/economy/cards/SkillCard.h"

namespace Trevalon {

/// How many of each skill card the player owns. After a change, call UserEconomy::SyncCardsPurchases.
class UserCards {
public:
    /// Also keeps the ids that this version's catalogue does not know.
    static inline Counts CardsInventory;
    /// The owned cards, as of the last `UpdateAvailableCards`.
    static inline SkillCard::List CardsAvailable;
    static inline std::map<SkillCardType, SkillCard::List> CardsAvailableByType;

    static int GetCount(const std::string& id) { return CardsInventory.Find(id).value_or(0); }
    /// What it changes goes to the backend with the frame's GoodsChanges.
    static void SetCount(const std::string& id, int amount);
    static void Give(const std::string& id, int amount);
    /// One of each id; a repeat counts again.
    static void GiveEach(const std::vector<std::string>& ids);
    /// Takes one, if there is one.
    static void Take(const std::string& id);
    /// Counts every copy.
    static int TypeCount(SkillCardType type);
    static void UpdateAvailableCards();
    static void ZeroBalanceAll();

    /// Replaces all counts with those of a player record.
    static void FromJSON(const std::string& json, bool IsLocal = false);
    static void FromRemoteJSON(const std::string& json) { FromJSON(json); }
    /// Adds "cards" to a player record.
    static void ToJSONWriter(nlohmann::ordered_json& w);
    static nlohmann::ordered_json AsRemoteData();
    /// `OnComplete` gets the reply's text; a failure is not reported.

    /// An owned card that is not in the list. It gives up after a few tries, so null does not prove that there is none.
    static SkillCard::Ptr RollAny(const SkillCard::List& currentCards);
    static SkillCard::Ptr Roll(const SkillCard::List& currentCards, SkillCardType type);
};

} // namespace Trevalon
