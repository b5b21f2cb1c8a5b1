#pragma once

#include <mutex>
#include <string>
#include <unordered_map>

namespace server {

/// Who is online. The game never says goodbye, so this goes by when an account was last heard from. It is kept in
/// memory: polls then write nothing, and a restart forgets only what the next polls bring back. Safe from any thread.
class Presence {
public:
    void Touch(const std::string& userId, double now) {
        const std::lock_guard lock(m_mutex);
        m_lastHeard[userId] = now;
    }

    bool IsOnline(const std::string& userId, double now) const {
        const std::lock_guard lock(m_mutex);
        const auto found = m_lastHeard.find(userId);
        return found != m_lastHeard.end() && now - found->second < kOfflineAfterSeconds;
    }

private:
    /// Three missed polls.
    static constexpr double kOfflineAfterSeconds = 35;

    mutable std::mutex m_mutex;
    std::unordered_map<std::string, double> m_lastHeard;
};

} // namespace server
