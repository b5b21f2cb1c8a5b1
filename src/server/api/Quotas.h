#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <unordered_map>

namespace server {

class Database;

/// What a player reads when the account would keep more than its quota.
inline constexpr const char* kAccountFull = "This account already holds all that the server keeps for one player.";

/// What an account keeps on the server, as the tables count it: the database keeps the counts, row by row.
struct KeptBytes {
    /// Its profile, achievements, gear and reports.
    int64_t stored = 0;
    /// The answers to its changes of goods, kept for resends. The server forgets the oldest by itself.
    int64_t answers = 0;
    /// Messages it sent that are still unread: these have a quota of their own.
    int64_t unreadChat = 0;

    /// None for an empty id, which names no account.
    static KeptBytes Of(Database& db, const std::string& userId);
};

/// What one address or one account may ask of the backend, beyond what the port bounds for every client (HttpLimits):
/// accounts are free to make, so each of these keeps a crowd of them from costing the host more than a few would. Each
/// is refused with 429 or 413, and a text for the player in "error". The game's own server, whose one player is the
/// machine's user and whose game may run faster than real time, keeps no pace of requests or new accounts.
struct Quotas {
    /// New accounts from one address in any hour. A household or a club shares one address behind its router.
    int accountsPerAddressPerHour = 20;
    /// What one account keeps on the server: its profile, achievements, gear, reports and the answers kept for
    /// resends. A save that would take an account beyond it is refused with 413, a change of goods alone (the others
    /// of its request go on).
    size_t storedBytesPerAccount = 1 << 20;
    /// The messages one account sent that are still unread, apart from the above, so that friends who never read
    /// them cannot stop its saves. A message that would take the account beyond it is refused with 413.
    size_t unreadChatBytesPerAccount = 1 << 20;
    /// Requests of one account a second, over any few seconds. A game leaves at least 0.06 s between two, so about 17
    /// at most.
    int requestsPerAccountPerSecond = 20;
    /// Wrong promo codes in any minute: for one account, and for all the accounts of one address together.
    int wrongCodesPerAccountPerMinute = 5;
    int wrongCodesPerAddressPerMinute = 20;

    /// Whether a save took an account past `storedBytesPerAccount`. An account beyond it, since the quota was lowered,
    /// may still save what takes no more room; the answers kept for resends count, but are no save.
    bool IsBeyondStoredBytes(const KeptBytes& before, const KeptBytes& after) const;
    /// The answers kept for resends take at most this part of `storedBytesPerAccount`, so that an account of many
    /// changes can still save its progress.
    int64_t AnswerBytes() const { return static_cast<int64_t>(storedBytesPerAccount / 4); }

    /// Reads the member "quotas" of Settings.json in the content folder; what it leaves out keeps the value above.
    /// Throws, naming the member, when a value is not a whole number in range: a count from 1 to 1,000,000, the bytes
    /// from 1 KiB to 4 GiB.
    static Quotas Load(const std::filesystem::path& contentFolder);
};

/// The quota of requests that each account may make a second, as a bucket that fills at that rate and holds a few
/// seconds' worth, for the bursts of a game that starts or comes back. In memory: a restart forgets only those few
/// seconds. Safe from any thread.
class RequestPace {
public:
    explicit RequestPace(int perSecond) : m_perSecond(perSecond), m_burst(perSecond * kBurstSeconds) {}

    /// Whether the account may make a request now, which it then has. `now` is in seconds.
    bool Take(const std::string& userId, double now);

private:
    struct Bucket {
        double requests;
        double filledAt;
    };

    /// Forgets the accounts whose buckets are full again, every so many requests.
    void Sweep(double now);

    static constexpr double kBurstSeconds = 5;

    const double m_perSecond;
    const double m_burst;
    std::mutex m_mutex;
    std::unordered_map<std::string, Bucket> m_buckets;
    int m_sinceSweep = 0;
};

} // namespace server
