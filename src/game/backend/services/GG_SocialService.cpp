/*
 * Signs the player in through the platform's games service and reports the outcome through the
 * callbacks held by PlatformGamesService. Activate has to come before Login, which otherwise ends
 * in an error.
 */
#include "game/backend/services/GG_SocialService.h"

#include <nlohmann/json.hpp>

#include "engine/reflect/Reflect.h"
#include "platform/games/GamesService.h"

namespace Trevalon {

using platform::GamesService;

REFLECT(GG_SocialService, ISocialService);

void GG_SocialService::Activate() {
    GamesService::ActivateAndroidService(/*debugLog=*/true);
    IsActive = true;
}

void GG_SocialService::Login(Done OnSuccess, ErrorCallback OnError) {
    // Held before the first check, because the early returns below report through these members
    // too.
    onLoginSuccess = std::move(OnSuccess);
    onLoginError = std::move(OnError);
    if (!IsActive) return ReportLoginError(ErrorCode::GOOGLE_SERVICE_LOGIN_NOT_ACTIVE);
    if (GamesService::IsAuthenticated()) return OnUserAuthenticated(true);
    // The captured shared pointer keeps this object alive until the answer comes, so the object
    // must be owned by a shared_ptr.
    GamesService::Authenticate([this, keepAlive = shared_from_this()](bool result) { OnUserAuthenticated(result); });
}

void GG_SocialService::Logout() { GamesService::SignOut(); }

void GG_SocialService::AddServiceInfo(nlohmann::ordered_json& data) const { data["googlePlayId"] = UserId(); }

void GG_SocialService::OnUserAuthenticated(bool result) {
    IsLoggedIn = result;
    if (!result) return ReportLoginError(ErrorCode::GOOGLE_SERVICE_AUTHENTICATION_ERROR);
    ReportLoginSuccess();
}

} // namespace Trevalon
