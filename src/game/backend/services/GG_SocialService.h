/*
 * Declares the Android games login, which adds activation, sign-in and sign-out to what
 * PlatformGamesService shares; both a fresh and an existing sign-in end in OnUserAuthenticated.
 */
#pragma once

#include "game/backend/services/PlatformGamesService.h"

namespace Trevalon {

/// Google Play Games, on Android.
class GG_SocialService : public PlatformGamesService {
public:
    std::string ServiceName() const override { return "googleplay"; }
    void Activate() override;
    void Login(Done OnSuccess, ErrorCallback OnError) override;
    void Logout() override;
    void AddServiceInfo(nlohmann::ordered_json& data) const override;

private:
    void OnUserAuthenticated(bool result);
};

} // namespace Trevalon
