#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

/// Stands in for the social network's client. Signing in needs no dialog, and lasts from run to run. The player has no
/// friends there. Callbacks run before the call returns, which a real client would not promise.
class SocialNetwork {
public:
    struct AccessToken {
        std::string text;
        std::string userId;
    };

    static bool IsInitialized();
    /// Completes at once when it is initialised already.
    static void Init(const std::function<void()>& onComplete);
    static void ActivateApp();

    static bool IsLoggedIn();
    /// Afterwards, `IsLoggedIn` tells how it went.
    static void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                         const std::function<void()>& onResult);
    /// Empty while signed out.
    static AccessToken CurrentAccessToken();

    /// The reply is JSON, with "error" for a failure.
    static void GraphGet(const std::string& path, const std::function<void(const std::string&)>& onReply);
    /// Lets the player pass the game's link on.
    static void AppInvite(const std::string& appLink);
};

} // namespace platform
