#pragma once

#include <vector>

#include "game/backend/services/ISocialService.h"

namespace Trevalon {

/// The login through Facebook, and the player's friends there.
class FB_SocialService : public ISocialService {
public:
    static inline const std::vector<std::string> PERMISSIONS = {"email, public_profile, user_friends"};
    /// The ids of the friends who play.
    static inline std::vector<std::string> FacebookFriends;

    /// Refills `FacebookFriends`, if the session is valid, and always completes.
    static void GraphListFriendsInstalledApp(Done OnComplete = {});
    static bool IsValidSession();

    /// Signs in and links the current player's account. The outcome comes as "SOCIAL_USER_LINKED"; the service keeps
    /// itself alive until then: `std::make_shared<FB_SocialService>()->LinkRemoteUser()`.
    void LinkRemoteUser();

    std::string ServiceName() const override { return "facebook"; }
    /// Both stay empty when the player was signed in already.
    std::string UserId() const override { return userId; }
    std::string Token() const override { return accessToken; }

    void Init(Done OnComplete) override;
    void Activate() override;
    void Login(Done OnSuccess, ErrorCallback OnError) override;
    /// Throws: no account is ever registered through Facebook.
    void AddServiceInfo(nlohmann::ordered_json& data) const override;

private:
    void SignIn(Done onSignedIn, ErrorCallback onError);
    void AnnounceLink(ErrorCode code);

    std::string accessToken;
    std::string userId;
};

} // namespace Trevalon
