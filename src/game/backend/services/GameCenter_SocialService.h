#pragma once

#include "game/backend/services/PlatformGamesService.h"

namespace Trevalon {

/// Game Center, on iOS. A refused sign-in is tried again for a while, but the login waits only a few seconds of that.
class GameCenter_SocialService : public PlatformGamesService {
public:
    std::string ServiceName() const override { return "gamecenter"; }
    void Login(Done OnSuccess, ErrorCallback OnError) override;
    void AddServiceInfo(nlohmann::ordered_json& data) const override;

private:
    void Authenticate();
    void OnUserAuthenicated(bool result);
    void Retry();

    int authenticateRetryCount = 0;
};

} // namespace Trevalon
