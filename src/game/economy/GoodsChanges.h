#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Trevalon {

struct GearItem;

/// Every change of the player's goods, on its way to the backend: coins, diamonds, heroes, pets, packs, cards, reward
/// claims, gear, slots, experience, league points and the hero and pet the player races with.
///
/// The ledger, the cards, the gear and the player record tell it of each change as they make it, so no change can be
/// forgotten: what one frame changes becomes one change, with an id of its own, saved in the player's file with the
/// goods it changed, and sent when the frame ends. The backend applies each id once, whatever the order or the device,
/// and answers with the account's goods; the game takes those and lays over them the changes that are still on their
/// way, so nothing that the player sees goes back. A change without an answer stays in the file and is sent again
/// until it has one. One that the backend refuses is undone by that answer, and the player is told why.
///
///     Store::Take("coins", pack.Price);   // told to GoodsChanges by the ledger
///     UserCards::GiveEach(cards);         // and by the cards
///     GoodsChanges::Send();               // at once, or else at the end of the frame
class GoodsChanges {
public:
    using Json = nlohmann::ordered_json;
    /// The backend's outcome of a change: "applied" with its "gifts", or an "error" with its "reason".
    using OnOutcome = std::function<void(const Json& outcome)>;

    // What the game tells of a change as it makes it. Counts may be negative: taken, lost.
    static void Item(const std::string& id, long long delta);
    static void Card(const std::string& id, long long delta);
    static void Claim(const std::string& reward, long long count);
    /// The change is refused when the reward has been claimed before, on any device.
    static void Once(const std::string& reward);
    static void Experience(long long xp, int levelBefore, int levelAfter);
    /// Pays the reward of a level reached, which waits at the backend until it is claimed.
    static void ClaimLevel(int level);
    static void League(long long points, int league);
    static void AddGear(const GearItem& item);
    static void SellGear(const std::string& hash);
    /// Who wears it now, and whether its tier gate is lifted.
    static void WearGear(const GearItem& item);
    static void AddSlot(const std::string& hero);
    /// The hero and pet that the player races with.
    static void Choose(const std::string& hero, const std::string& pet);

    /// A change of its own whose gifts the backend decides: {"promo": code} or {"pendingRewards": true}. `then` gets
    /// its outcome when it is answered, after the account has been taken.
    static void Ask(const Json& members, OnOutcome then);

    /// Ends the change that is being made, saves the player's file and sends it, unless it is empty.
    static void Send();

    /// While one lives, what is sent waits for its end, and goes as one change: a reward claimed once with its gifts.
    struct Together {
        Together();
        ~Together();
        Together(const Together&) = delete;
        Together& operator=(const Together&) = delete;
    };

    /// While one lives, goods are written from a record rather than changed by play, and nothing is told.
    struct Quiet {
        Quiet();
        ~Quiet();
        Quiet(const Quiet&) = delete;
        Quiet& operator=(const Quiet&) = delete;
    };

    /// The player's goods have just been read from the backend at login: lays over them what is still on its way, and
    /// sends it. Until then nothing is sent, so that changes made offline wait for the account.
    static void OnAccountRead(const std::string& accountData);
    /// Levels whose reward waits for its claim, lowest first.
    static std::vector<int> LevelRewards();

    /// For the player's file: the changes that have no answer yet, with the account they belong to.
    static Json Saved();
    static void Load(const Json& saved);
    /// Drops every change still on its way, for an account that was made anew from the record that holds them.
    static void Forget();
    static bool IsWaiting() { return !s_pending.empty() || s_sending > 0; }

private:
    static void Close();
    static void Deliver();
    static void OnReply(const std::string& text);
    static void OnNoReply(int code);
    static void Adopt(const Json& account);
    /// The server's waiting level rewards, and over what it holds the changes still on their way to it.
    static void LayOverPending(const Json& account);
    static void ApplyLocally(const Json& change);

    static inline std::vector<Json> s_pending;
    static inline std::string s_owner;
    static inline size_t s_sending = 0;
    static inline bool s_accountRead = false;
};

} // namespace Trevalon
