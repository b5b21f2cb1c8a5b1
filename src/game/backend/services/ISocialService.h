#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <string>

#include "game/core/ErrorCode.h"
#include "game/core/Prelude.h"

namespace Trevalon {

class ISocialUser;

/// An outside service that knows who the player is, and may keep their achievements and scores. Make one with
/// `make_shared`. Callbacks may be empty, and may run before the call returns.
class ISocialService : public std::enable_shared_from_this<ISocialService> {
public:
    using Ptr = std::shared_ptr<ISocialService>;
    using Done = std::function<void()>;

    bool IsLoggedIn = false;
    /// It is set up and may be used.
    bool IsActive = false;

    virtual ~ISocialService() = default;

    const Type& GetType() const;
    /// The class's full name.
    std::string ToString() const;
    /// As the backend and the sprites "icon_service_..." name it.
    virtual std::string ServiceName() const = 0;
    virtual std::string UserId() const = 0;
    virtual std::string Token() const { return {}; }

    virtual void Init(Done OnComplete);
    virtual void Activate() { IsActive = true; }
    virtual void Login(Done OnSuccess, ErrorCallback OnError) = 0;
    virtual void Logout() {}
    /// Adds the player's id to the body of a registration.
    virtual void AddServiceInfo(nlohmann::ordered_json& data) const = 0;

    /// A service without achievements and leaderboards ignores these four.
    virtual void ReportAchievement(const std::string& /*achievementId*/) {}
    virtual void ReportLeaderboardProgress(const std::string& /*leaderboardID*/, int /*value*/) {}
    virtual void OpenLeaderboards() {}
    virtual void OpenAchievements() {}

    void LinkUser(ISocialUser& account) const;
    bool IsUserLinked(const ISocialUser& account) const;
};

/// Both are false for null.
bool IsFacebook(const ISocialService* service);
bool IsGooglePlay(const ISocialService* service);

} // namespace Trevalon
