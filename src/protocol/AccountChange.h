#pragma once

#include <cstddef>
#include <cstdint>

namespace protocol {

// What the game sends when a player's goods change, and what the backend answers.
//
// A player may play on two devices, lose a reply, or be overtaken by a slow request of their own, so the game never
// tells the backend what the balances are: it tells it what changed. Each change has an id that the device made, and
// the backend applies an id once, whole or not at all, and in whatever order the changes reach it. Changes add up, so
// two devices' changes add up too, and a resend, however late, is answered as the first sending was and changes
// nothing.
//
//     POST /changes   {"changes": [change, ...]}            at most kMaxChangesPerRequest, applied in that order
//
// A change is an object; every member but "id" may be left out. Counts are whole numbers from 1 to kMostOfAnyGood.
//
//     "id"             text of 1 to kMaxChangeIdLength characters, never used again by any device
//     "give", "take"   {item id: count}   coins, diamonds, heroes ("character_<id>"), pets ("pet_<id>"), card packs
//     "giveCards", "takeCards"            {card id: count}
//     "xp"             experience earned
//     "level"          the level that the game reckons the player has reached; the higher of it and the kept one stays,
//                      and each level passed waits for its reward's claim
//     "claimLevel"     a level, or a list of them, whose reward this change pays; refused unless each still waits for
//                      its claim
//     "leaguePoints"   league points won or, when negative, lost; the total stops at 0
//     "league"         the league that the game reckons those points put the player in
//     "claims"         {reward id: count}  how many more times each reward was claimed
//     "once"           a reward id, or a list of them: the change is refused when one has been claimed before, and
//                      else claims each
//     "addGear"        [{"hash", "id", "bypassTierGate", "equiped"}]  new items; the device makes each hash
//     "sellGear"       [hash]   items that leave the inventory; refused when one is not the player's
//     "wearGear"       [{"hash", "equiped", "bypassTierGate"}]  the hero that wears an item ("" for none)
//     "addSlots"       {hero id: count}  gear slots bought
//     "hero", "pet"    the hero and pet the player races with; refused unless the player owns them after the change
//     "promo"          a promo code: the backend adds its gifts, and names them in the result
//     "pendingRewards" true: the backend adds what the offer wall has paid since, and names it in the result
//
// The reply names the outcome of each change, in order, and the account's goods as they are after all of them:
//
//     {"results": [{"id", "applied": true, "gifts": [...]} or {"id", "error": code, "reason": text}, ...],
//      "account": {"economy": {"items", "rewards"}, "cards", "gear": {"availableSlots", "inventory"}, "xp", "level",
//                  "levelRewards": [level, ...], "league_points", "league_id", "inventory", "pet_id", "revision",
//                  "answeredChanges": [id, ...]}}
//
// "revision" counts the changes applied to the account, so the game can tell which of two answers is the newer when
// they cross, such as the account read at login and the reply to a change sent just before; the account that the
// login reads carries it too. "answeredChanges" names the latest changes that the backend has answered, applied or
// refused, newest first, so a game whose reply was lost lays over the account only those that it has not seen yet.
//
// A change is refused whole when it would take any balance or count below zero or past kMostOfAnyGood, names an item,
// card, gear, hero or pet that the served content does not, or holds a negative or malformed count. The game adopts
// the account as answered and lays over it the changes that it has made since it sent these, so nothing that the
// player sees goes back. A change that reached the backend before a lost reply is answered again from its record.

/// No balance, card count, experience or league total passes this, so that a sum of two never wraps a 32-bit integer.
constexpr int64_t kMostOfAnyGood = 2'000'000'000;
/// A level beyond any that the game's curve names.
constexpr int64_t kHighestLevel = 1'000;
constexpr std::size_t kMaxChangeIdLength = 64;
constexpr std::size_t kMaxChangesPerRequest = 64;

} // namespace protocol
