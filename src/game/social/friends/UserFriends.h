#pragma once

#include <optional>
#include <vector>

#include "game/backend/HTTP.h"
#include "game/backend/UserStatusService.h"
#include "game/core/timing/TimerTask.h"

namespace Trevalon {

/// Sent as its number.
enum class UserFriendState {
    ANY = -2,
    NONE,
    /// The other player has asked, and this one must answer.
    WAITING_ANSWER,
    /// This player has asked.
    WAITING_APPROVE,
    FRIENDS
};

/// One entry of the friend list.
struct UserFriend {
    using Ptr = std::shared_ptr<UserFriend>;

    std::string username;
    std::string userId;
    UserStatus status = UserStatus::OFFLINE;
    UserFriendState friendState = UserFriendState::NONE;
    std::string lastClientVersion;
    /// The id of their hero.
    std::string inventory;
    int level = -1;
    bool isOnline = false;

    /// Null without a user id; anything else that is missing keeps its default.
    static Ptr FromData(const nlohmann::ordered_json& data);
    bool IsApprovedAndOnline() const { return friendState == UserFriendState::FRIENDS && isOnline; }
};

/// The backend's friend list as it was last fetched, and the requests that change it. Callbacks may be empty.
class UserFriends {
public:
    using Text = const std::string&;

    /// Requests of either direction too.
    static inline std::vector<UserFriend::Ptr> Friends;

    /// Every failure is reported as INVALID_JSON_DATA.
    static void UpdateFriends(Action OnComplete = {}, ErrorCallback OnError = {});

    /// Fails at once for anybody who is listed.
    static void RequestFriendship(Text userId, Action OnComplete = {}, Action OnError = {});
    /// For a bot: the backend hears nothing, so the entry lasts until the next update. It cannot fail.
    static void FakeRequestFriendShip(Text userId, Action OnComplete = {});
    static void RequestFriendFromUsername(Text username);
    static void ApproveFriendship(Text userId, Action OnComplete = {}, Action OnError = {});
    static void DeclineFriendship(Text userId, Action OnComplete = {}, Action OnError = {});
    static void DeleteFriendship(Text userId, Action OnComplete = {}, Action OnError = {});

    /// These three count entries in any state.
    static bool IsFriend(Text userId);
    static bool IsFriendByUsername(Text username);
    static bool IsFriendOnline(Text userId);
    static UserFriend::Ptr GetApprovedFriendById(Text userId);
    static void ChangeState(Text userId, UserFriendState state);
    static void DeleteFromList(std::string userId);

    /// Whether the toast that names the friends who are online is due again.
    static bool CanNotify();
    static void NotifyForOnlineFriends();

private:
    static inline std::optional<double> friendsOnlineNotificationTime;
};

} // namespace Trevalon
