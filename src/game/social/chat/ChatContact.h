#pragma once

#include <memory>
#include <string>

namespace Trevalon {

/// Somebody the player chats with, or has blocked.
struct ChatContact {
    using Ptr = std::shared_ptr<ChatContact>;

    static constexpr auto STATE_ACTIVE = "active";
    static constexpr auto STATE_BLOCKED = "blocked";
    /// The user id of the support desk, which is everybody's contact.
    static constexpr auto kSupport = "support_agent";

    std::string userId;
    std::string state;
    std::string username;
    /// The id of their hero.
    std::string avatar;

    static Ptr Active(std::string userId, std::string username, std::string avatar) {
        return std::make_shared<ChatContact>(std::move(userId), STATE_ACTIVE, std::move(username), std::move(avatar));
    }
    bool IsActive() const { return state == STATE_ACTIVE; }
    bool IsBlocked() const { return state == STATE_BLOCKED; }
};

} // namespace Trevalon
