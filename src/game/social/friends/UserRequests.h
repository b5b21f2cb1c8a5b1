#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Trevalon {

/// Something that another player asks of this one, or their answer.
struct UserRequest {
    using Ptr = std::shared_ptr<UserRequest>;

    static constexpr auto FriendRequestType = "friend";
    static constexpr auto AcceptFriendRequestType = "friendaccept";
    static constexpr auto DeclineFriendRequestType = "frienddecline";
    static constexpr auto GameInviteRequestType = "gameinvite";
    static constexpr auto GameDecline = "gamedecline";

    std::string type;
    /// These two are the sender's.
    std::string username;
    std::string userId;
    /// The room of an invitation or of its refusal.
    std::string racePassword;
    /// Seconds since 1970.
    double dateTimeReceived = 0;
    bool Joined = false;

    /// Null without a type and a sender.
    static Ptr FromData(const nlohmann::ordered_json& data);

    bool IsGameInvite() const { return type == GameInviteRequestType; }
    bool IsNew() const { return m_isNew && !Joined; }
    void SetIsNew(bool isNew) { m_isNew = isNew; }
    int MinutesAgo() const;
    bool IsExpired() const;

private:
    bool m_isNew = true;
};

/// Takes the requests from the status poll and puts them before the player one at a time, never during a race.
/// Invitations stay listed afterwards, for the friends popup.
class UserRequests {
public:
    using Text = const std::string&;

    static inline std::vector<UserRequest::Ptr> requestList;
    static inline bool IsInitialized = false;

    static void Init();
    static void StartPolling();
    static void StopPolling();
    /// Handles the next new request, unless the player is busy.
    static void PollForRequests();
    static void CheckForNewRequests();

    /// Takes the whole status reply. The friend list must be fresh: an invitation counts only from a friend online.
    static void ParseRequestsFromData(const nlohmann::ordered_json& data);
    /// Whether a listed request names that room, or the player is in it.
    static bool GameInviteExists(Text password);
    static void ShowRequest(const UserRequest::Ptr& r);

    static void AddRequest(UserRequest::Ptr r) { requestList.push_back(std::move(r)); }
    static void DeleteRequest(UserRequest::Ptr r) { std::erase(requestList, r); }
    static void DeleteRequestOfTypeAndUser(Text type, Text userId);
    static void DeleteAllGameInvitesFrom(Text userId);
    /// A rematch moves to another room, and the invitations with it, as good as new.
    static void UpdateGameID(Text oldId, Text newId);
};

} // namespace Trevalon
