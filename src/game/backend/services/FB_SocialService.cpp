#include "game/backend/services/FB_SocialService.h"

#include <nlohmann/json.hpp>

#include "engine/app/Log.h"
#include "engine/reflect/Reflect.h"
#include "game/ads_analytics/Analytics.h"
#include "game/backend/JsonText.h"
#include "game/backend/RestAPI.h"
#include "game/backend/User.h"
#include "game/core/events/ClientEvent.h"
#include "game/core/localization/ErrorMap.h"
#include "game/core/timing/ControlFlow.h"
#include "platform/login/SocialNetwork.h"

namespace Trevalon {

using platform::SocialNetwork;

namespace {

std::vector<std::string> FriendIdsIn(const std::string& text) {
    const auto reply = JsonText::Read(text);
    std::vector<std::string> ids;
    if (reply.contains("error") || !reply.contains("data") || !reply["data"].is_array()) return ids;
    for (const auto& entry : reply["data"]) ids.push_back(JsonText::Member(entry, "id"));
    return ids;
}

} // namespace

REFLECT(FB_SocialService, ISocialService);

void FB_SocialService::GraphListFriendsInstalledApp(Done OnComplete) {
    if (!OnComplete) OnComplete = [] {};
    if (!IsValidSession()) return OnComplete();
    SocialNetwork::GraphGet("/me/friends?fields=installed", [OnComplete](const std::string& reply) {
        FacebookFriends = FriendIdsIn(reply);
        OnComplete();
    });
}

bool FB_SocialService::IsValidSession() {
    return User::Current && User::Current->fbIsLinked && SocialNetwork::IsInitialized() && SocialNetwork::IsLoggedIn();
}

void FB_SocialService::Init(Done OnComplete) { SocialNetwork::Init(OnComplete); }

void FB_SocialService::Activate() {
    if (!SocialNetwork::IsInitialized()) return Log::Info("FB plug-in is not initialized");
    SocialNetwork::ActivateApp();
    IsActive = true;
}

void FB_SocialService::Login(Done OnSuccess, ErrorCallback OnError) {
    if (!OnError) OnError = [](ErrorCode) {};
    IsLoggedIn = false;
    if (!IsActive) return OnError(ErrorCode::FACEBOOK_SERVICE_NOT_ACTIVE);

    const auto succeed = [self = shared_from_this(), OnSuccess] {
        self->IsLoggedIn = true;
        GraphListFriendsInstalledApp();
        if (OnSuccess) OnSuccess();
    };
    if (SocialNetwork::IsLoggedIn()) return succeed();

    const auto link = [this, succeed] {
        if (User::Current) LinkUser(*User::Current);
        succeed();
    };
    SignIn(link, OnError);
}

void FB_SocialService::LinkRemoteUser() {
    const auto self = std::static_pointer_cast<FB_SocialService>(shared_from_this());
    ControlFlow::Create()
        .Add([](auto step) { SocialNetwork::Init([step] { step.SuccessNext(); }); })
        .Add([self](auto step) { self->SignIn([step] { step.SuccessNext(); }, step.error); })
        .Add<std::string>([self](auto step) {
            RestAPI::FacebookConnect(User::Current, self->userId, self->accessToken, step.success, step.error);
        })
        .Add([](auto step) { GraphListFriendsInstalledApp([step] { step.SuccessNext(); }); })
        .OnError([self](ErrorCode code) {
            Log::Info(ErrorMap::Message(code));
            self->AnnounceLink(code);
        })
        .Start([self](ControlFlow) {
            if (User::Current) self->LinkUser(*User::Current);
            Analytics::SendActionEvent(AnalyticsGlobals::LinkFB);
            self->AnnounceLink(ErrorCode::SUCCESS);
        });
}

/// An account is never registered through Facebook: it is made anonymous first and linked to Facebook afterwards, so
/// reaching this is a fault of the caller.
void FB_SocialService::AddServiceInfo(nlohmann::ordered_json&) const {
    throw std::logic_error("Facebook registers no accounts; link an existing one instead");
}

void FB_SocialService::SignIn(Done onSignedIn, ErrorCallback onError) {
    SocialNetwork::LogInWithReadPermissions(PERMISSIONS, [this, keepAlive = shared_from_this(), onSignedIn, onError] {
        if (!SocialNetwork::IsLoggedIn()) return onError(ErrorCode::FACEBOOK_LOGIN_FAILED);
        const SocialNetwork::AccessToken token = SocialNetwork::CurrentAccessToken();
        accessToken = token.text;
        userId = token.userId;
        onSignedIn();
    });
}

void FB_SocialService::AnnounceLink(ErrorCode code) {
    ClientEvent::Emit(ClientEvent::SOCIAL_USER_LINKED, shared_from_this(), {.errorCode = code});
}

} // namespace Trevalon
