#include "server/api/Quotas.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

namespace server {
namespace {

constexpr int kRequestsBetweenSweeps = 4096;

template <class Number>
Number Read(const nlohmann::json& quotas, const char* key, Number fallback) {
    if (!quotas.contains(key)) return fallback;
    const nlohmann::json& value = quotas[key];
    if (!value.is_number_integer() || value.get<int64_t>() < 1 ||
        value.get<int64_t>() > std::numeric_limits<Number>::max())
        throw std::runtime_error(
            fmt::format("quotas.{} must be a whole number of at least 1, not {}", key, value.dump()));
    return value.get<Number>();
}

} // namespace

Quotas Quotas::Load(const std::filesystem::path& contentFolder) {
    const auto file = contentFolder / "Settings.json";
    try {
        const auto json = nlohmann::json::parse(std::ifstream(file)).value("quotas", nlohmann::json::object());
        const Quotas defaults;
        return {
            .accountsPerAddressPerHour = Read(json, "accountsPerAddressPerHour", defaults.accountsPerAddressPerHour),
            .storedBytesPerAccount = Read(json, "storedBytesPerAccount", defaults.storedBytesPerAccount),
            .requestsPerAccountPerSecond =
                Read(json, "requestsPerAccountPerSecond", defaults.requestsPerAccountPerSecond),
            .wrongCodesPerAccountPerMinute =
                Read(json, "wrongCodesPerAccountPerMinute", defaults.wrongCodesPerAccountPerMinute),
            .wrongCodesPerAddressPerMinute =
                Read(json, "wrongCodesPerAddressPerMinute", defaults.wrongCodesPerAddressPerMinute),
        };
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("Cannot read the quotas of {}: {}", file.string(), error.what()));
    }
}

bool RequestPace::Take(const std::string& userId, double now) {
    const std::lock_guard lock(m_mutex);
    if (++m_sinceSweep >= kRequestsBetweenSweeps) Sweep(now);
    const auto [found, isNew] = m_buckets.try_emplace(userId, Bucket{m_burst, now});
    Bucket& bucket = found->second;
    bucket.requests = std::min(m_burst, bucket.requests + (now - bucket.filledAt) * m_perSecond);
    bucket.filledAt = now;
    if (bucket.requests < 1) return false;
    bucket.requests -= 1;
    return true;
}

void RequestPace::Sweep(double now) {
    m_sinceSweep = 0;
    std::erase_if(m_buckets, [&](const auto& entry) {
        const Bucket& bucket = entry.second;
        return bucket.requests + (now - bucket.filledAt) * m_perSecond >= m_burst;
    });
}

} // namespace server
