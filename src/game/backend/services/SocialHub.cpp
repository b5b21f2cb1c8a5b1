/*
 * Brings up the login service and, beside it, the games service that receives achievements and
 * scores. Init stores the service in Current, picks Progress, then runs a chain of Init, Activate
 * and Login and answers through its callback. When Current is Facebook, Progress is meant for a
 * second service with a login of its own; otherwise both are one object and one login serves for
 * both.
 */
#include "game/backend/services/SocialHub.h"

#include "engine/app/Device.h"
#include "engine/app/Log.h"
#include "game/backend/services/FB_SocialService.h"
#include "game/backend/services/FakeGG_SocialService.h"
#include "game/backend/services/GG_SocialService.h"
#include "game/backend/services/GameCenter_SocialService.h"
#include "game/backend/services/ISocialUser.h"
#include "game/core/DeploymentSettings.h"
#include "game/core/events/UserEvent.h"
#include "game/core/timing/ControlFlow.h"
#include "game/devtools/Developer.h"

namespace Trevalon {
namespace {

constexpr auto kObserver = "SocialHub";
constexpr std::size_t kShortestUserId = 3;

bool IsAndroid() { return !Device::IsEditor() && Device::Platform() == PhonePlatform::Android; }

ISocialService::Ptr CreatePlatformService() {
    if (Device::IsEditor()) return nullptr;
    if (IsAndroid()) return std::make_shared<GG_SocialService>();
    // Every platform other than Android gets Game Center.
    return std::make_shared<GameCenter_SocialService>();
}

bool IsSignedIn(const ISocialService::Ptr& service) { return service && service->IsActive && service->IsLoggedIn; }

} // namespace

ISocialService::Ptr SocialHub::CreateActiveService(const ISocialUser* account) {
    // A stored Facebook link wins over the developer switch, and the switch wins over the
    // platform.
    if (account && account->IsLinkedToService(&TypeOf<FB_SocialService>())) return std::make_shared<FB_SocialService>();
    if (Developer::UseFakeGooglePlay()) return std::make_shared<FakeGG_SocialService>();
    return CreatePlatformService();
}

void SocialHub::Init(const ISocialService::Ptr& service, std::function<void(bool)> onSocialServiceLoggedIn) {
    const auto answer = [onSocialServiceLoggedIn](bool isLoggedIn) {
        if (onSocialServiceLoggedIn) onSocialServiceLoggedIn(isLoggedIn);
    };
    // Drops the handler of an earlier Init; without this, a repeated Init would report each
    // achievement twice.
    GameEvent::UnsubscribeAll(kObserver);
    if (!service) return answer(false);
    Current = service;
    InitProgressService();

    ControlFlow::Create()
        .Add([service](auto step) { service->Init([step] { step.SuccessNext(); }); })
        .Add([service](auto step) {
            // The games services refuse a login while they are inactive, so Activate comes first.
            service->Activate();
            service->Login([step] { step.SuccessNext(); }, step.error);
        })
        .OnError([service, answer](ErrorCode) {
            if (service->UserId().size() < kShortestUserId) Log::Info("Service is without a valid ID!");
            // With both flags down, IsEligibleForAuthentication is false, and the report functions
            // skip the service if it is also Progress.
            service->IsActive = service->IsLoggedIn = false;
            answer(false);
        })
        .Start([service, answer](ControlFlow) {
            // A separate Progress is announced from its own login, so this covers only the shared
            // case and avoids a second event.
            if (service == Progress) OnProgressServiceLoggedIn();
            answer(true);
        });
}

void SocialHub::InitProgressService() {
    GameEvent::On<UserEvent>(kObserver, UserEvent::ON_FINISHED_REMOTE_ACHIEVEMENT, [](const UserEvent& e) {
        if (Progress) Progress->ReportAchievement(e.achievementID);
    });
    if (!IsFacebook(Current.get())) {
        Progress = Current;
        return;
    }

    if (const auto service = CreatePlatformService()) {
        Progress = service;
    } else if (Developer::UseFakeGooglePlay()) {
        Progress = std::make_shared<FakeGG_SocialService>();
    }
    if (!Progress) return;
    Progress->Activate();
    // There is no error callback: a failure here does not touch the login of Current, and
    // IsSignedIn keeps holding back the reports.
    Progress->Login(OnProgressServiceLoggedIn, {});
}

void SocialHub::OnProgressServiceLoggedIn() {
    if (IsSignedIn(Progress)) UserEvent::Emit(UserEvent::ON_PROGRESS_SERVICE_LOGGED_IN);
}

void SocialHub::ReportAchievement(const std::string& achivementID) {
    if (IsSignedIn(Progress)) Progress->ReportAchievement(achivementID);
}

void SocialHub::ReportLeaderboardProgress(const std::string& leaderboardID, int value) {
    if (IsSignedIn(Progress)) Progress->ReportLeaderboardProgress(leaderboardID, value);
}

std::string SocialHub::GetXPLeaderboardID() {
    // IsAndroid is false in the editor, whatever platform is set, so the plain id is used there
    // too.
    return IsAndroid() ? DeploymentSettings().keys.at("xpLeaderboardAndroid") : "xp_leaderboard";
}

} // namespace Trevalon
