#include "game/backend/RestTime.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <optional>

#include "engine/app/Time.h"
#include "game/backend/JsonText.h"
#include "game/backend/RestAPI.h"

namespace Trevalon {
namespace {

std::optional<double> TimeIn(const std::string& reply) {
    const std::string text = JsonText::Member(JsonText::Read(reply), "time");
    double seconds = 0;
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (problem != std::errc() || end != text.data() + text.size() || !std::isfinite(seconds)) return {};
    return seconds;
}

} // namespace

void RestTime::Sync(std::function<void()> onSync) {
    const auto finish = [onSync](std::optional<double> serverTime) {
        m_synced = serverTime.has_value();
        if (m_synced) {
            m_localLastSyncedUTC = Time::Utc();
            m_serverTimeUTC = *serverTime;
        }
        if (onSync) onSync();
    };
    RestAPI::GetServerTime([finish](const std::string& reply) { finish(TimeIn(reply)); },
                           [finish](ErrorCode) { finish(std::nullopt); });
}

double RestTime::Now() { return m_synced ? m_serverTimeUTC + (Time::Utc() - m_localLastSyncedUTC) : Time::Utc(); }

} // namespace Trevalon
