/*
 * Signs the player in to Game Center and repeats a refused attempt. Login holds the callbacks,
 * Authenticate asks the service, and OnUserAuthenicated either finishes or starts a timer for
 * Retry, which asks again. The callbacks of one login run once at most, so attempts that go on
 * after a reported error end without a second report.
 */
#include "game/backend/services/GameCenter_SocialService.h"

#include <nlohmann/json.hpp>

#include "engine/app/Log.h"
#include "engine/reflect/Reflect.h"
#include "game/core/timing/Timer.h"
#include "game/shell/Globals.h"
#include "platform/games/GamesService.h"

namespace Trevalon {
namespace {

using platform::GamesService;

constexpr auto kRetryTag = "gamecenter_auth";
constexpr float kRetrySeconds = 1;
/// The service may never answer a retry.
constexpr float kFailSafeSeconds = 2;

} // namespace

REFLECT(GameCenter_SocialService, ISocialService);

void GameCenter_SocialService::Login(Done OnSuccess, ErrorCallback OnError) {
    Log::Info("GAME CENTER LOGIN");
    onLoginSuccess = std::move(OnSuccess);
    onLoginError = std::move(OnError);
    if (!IsActive) {
        Log::Info("GAME CENTER NOT ACTIVE ON LOGIN");
        return ReportLoginError(ErrorCode::GAMECENTER_SERVICE_LOGIN_NOT_ACTIVE);
    }
    if (!GamesService::IsAuthenticated()) return Authenticate();
    Log::Info("GAME CENTER USER ALREADY AUTHENTICATED");
    OnUserAuthenicated(true);
}

void GameCenter_SocialService::AddServiceInfo(nlohmann::ordered_json& data) const { data["gameCenterId"] = UserId(); }

void GameCenter_SocialService::Authenticate() {
    GamesService::Authenticate([this, keepAlive = shared_from_this()](bool result) { OnUserAuthenicated(result); });
}

void GameCenter_SocialService::OnUserAuthenicated(bool result) {
    // A late answer from an overlapping attempt must not start another retry after one has
    // succeeded.
    if (IsLoggedIn) return;
    if (result) {
        IsLoggedIn = true;
        Log::Info("GAME CENTER LOGGED IN!!!!!");
        Timer::StopAll(kRetryTag);
        return ReportLoginSuccess();
    }

    Log::Info("GAME CENTER ERROR: ");
    // With a limit of 3, the first three refusals each lead to a retry and the fourth is reported.
    if (authenticateRetryCount >= Globals::MAX_GAMECENTER_RETRY_COUNT)
        return ReportLoginError(ErrorCode::GAMECENTER_SERVICE_AUTHENTICATION_ERROR);
    Timer::Wait(kRetrySeconds, [this, keepAlive = shared_from_this()] { Retry(); })->Tag(kRetryTag)->Unique()->Start();
}

void GameCenter_SocialService::Retry() {
    Log::Info(fmt::format("GAME CENTER Auth retry: {}", ++authenticateRetryCount));
    Authenticate();

    const auto giveUp = [this, keepAlive = shared_from_this()] {
        // This timer carries no tag, so a success does not stop it and it has to check for itself.
        // The first one fires about 1 + 2 = 3 seconds after the first refusal, even if retries are
        // left.
        if (!IsLoggedIn) ReportLoginError(ErrorCode::GAMECENTER_SERVICE_AUTHENTICATION_ERROR);
    };
    Timer::Wait(kFailSafeSeconds, giveUp)->Start();
}

} // namespace Trevalon
