/*
 * Loads the limits on what accounts may store and ask, decides when a save goes too far, and paces
 * each account's requests. Load fills a Quotas from the settings; KeptBytes::Of reads an account's
 * counts, and IsBeyondStoredBytes compares those from before and after a save. RequestPace keeps
 * its buckets under one mutex, apart from the database.
 */
#include "server/api/Quotas.h"

#include <algorithm>

#include "server/SettingsSection.h"
#include "server/store/Database.h"

namespace server {
namespace {

constexpr int kRequestsBetweenSweeps = 4096;
/// Beyond these a figure is surely a typo.
constexpr int kMostOfACount = 1'000'000;
/// About what a new account keeps, so that one can always be made.
constexpr size_t kLeastStoredBytes = 1024;
constexpr size_t kMostStoredBytes = size_t{1} << 32;

} // namespace

// An account without a row in stored_bytes counts as keeping nothing.
KeptBytes KeptBytes::Of(Database& db, const std::string& userId) {
    if (userId.empty()) return {};
    const Json row = db.Find("SELECT bytes, answers, unread_chat FROM stored_bytes WHERE user_id = ?1", userId);
    if (row.is_null()) return {};
    return {row["bytes"].get<int64_t>(), row["answers"].get<int64_t>(), row["unread_chat"].get<int64_t>()};
}

// Both conditions must hold. With a quota of 1,048,576, 900,000 stored bytes and 200,000 of
// answers exceed it, yet the save passes unless the stored part grew.
bool Quotas::IsBeyondStoredBytes(const KeptBytes& before, const KeptBytes& after) const {
    return after.stored + after.answers > static_cast<int64_t>(storedBytesPerAccount) && after.stored > before.stored;
}

Quotas Quotas::Load(const std::filesystem::path& contentFolder) {
    const SettingsSection section(contentFolder, "quotas");
    Quotas quotas;
    section.Read("accountsPerAddressPerHour", quotas.accountsPerAddressPerHour, 1, kMostOfACount);
    section.Read("storedBytesPerAccount", quotas.storedBytesPerAccount, kLeastStoredBytes, kMostStoredBytes);
    section.Read("unreadChatBytesPerAccount", quotas.unreadChatBytesPerAccount, kLeastStoredBytes, kMostStoredBytes);
    section.Read("requestsPerAccountPerSecond", quotas.requestsPerAccountPerSecond, 1, kMostOfACount);
    section.Read("wrongCodesPerAccountPerMinute", quotas.wrongCodesPerAccountPerMinute, 1, kMostOfACount);
    section.Read("wrongCodesPerAddressPerMinute", quotas.wrongCodesPerAddressPerMinute, 1, kMostOfACount);
    return quotas;
}

bool RequestPace::Take(const std::string& userId, double now) {
    const std::lock_guard lock(m_mutex);
    // Sweeping comes before the lookup, so it cannot erase the bucket that the reference below
    // points to.
    if (++m_sinceSweep >= kRequestsBetweenSweeps) Sweep(now);
    const auto [found, isNew] = m_buckets.try_emplace(userId, Bucket{m_burst, now});
    Bucket& bucket = found->second;
    // At 20 requests a second the burst is 100; an emptied bucket allows one request again after
    // 0.05 s.
    bucket.requests = std::min(m_burst, bucket.requests + (now - bucket.filledAt) * m_perSecond);
    bucket.filledAt = now;
    if (bucket.requests < 1) return false;
    bucket.requests -= 1;
    return true;
}

// Call with m_mutex held. A full bucket equals the one Take would create anew, so erasing it
// changes no answer.
void RequestPace::Sweep(double now) {
    m_sinceSweep = 0;
    std::erase_if(m_buckets, [&](const auto& entry) {
        const Bucket& bucket = entry.second;
        return bucket.requests + (now - bucket.filledAt) * m_perSecond >= m_burst;
    });
}

} // namespace server
