/*
 * Gets the player logged in at startup, by password or through a social service, and creates an
 * account when there is none. Init chooses between Login for a saved user and NewUser for a new
 * one. Both end in one of the two Login_ methods, which share their outcomes: authorize, set the
 * local user, announce the success, or announce the error. Requests are answered through
 * callbacks, so these methods return before the login is decided, and the lambdas hold copies of
 * the account and service to keep them alive until then.
 */
#include "game/backend/Account.h"

#include <nlohmann/json.hpp>

#include "engine/app/Log.h"
#include "engine/app/SystemLanguage.h"
#include "game/ads_analytics/Analytics.h"
#include "game/backend/HTTP.h"
#include "game/backend/RestAPI.h"
#include "game/backend/User.h"
#include "game/backend/services/SocialHub.h"
#include "game/core/events/ClientEvent.h"
#include "game/economy/GoodsChanges.h"
#include "game/quests/achievements/Achievements.h"
#include "game/shell/DeviceInfo.h"
#include "game/shell/Globals.h"

namespace Trevalon {
namespace {

using UserPtr = Account::UserPtr;
using ServicePtr = Account::ServicePtr;

/// With the backend's own reason when it refused for a quota, such as a sign-up beyond its address's new accounts.
void AnnounceError(ErrorCode code) {
    ClientEvent::Emit(ClientEvent::USER_LOGIN_ERROR, {}, {.eventParam1 = HTTP::Refusal(), .errorCode = code});
}

/// The two ends of a token request.
std::pair<ReplyCallback, ErrorCallback> LoginOutcomes(const UserPtr& account, std::function<void()> onSuccess,
                                                      ErrorCallback onError) {
    // The error event goes out before the caller's own callback runs.
    const auto refused = [onError](ErrorCode code) {
        AnnounceError(code);
        if (onError) onError(code);
    };
    const auto granted = [=](const std::string& reply) {
        // A reply without usable authorization counts as a refusal, although the request itself
        // succeeded. It goes straight to `refused` and so never sets off a restore.
        if (!RestAPI::Authorize(reply)) return refused(ErrorCode::INVALID_JSON_DATA);
        // The local user is set before the event, so listeners and onSuccess come after the login
        // is complete on this side.
        User::LoginLocalWithAccount(account);
        ClientEvent::Emit(ClientEvent::USER_LOGIN_SUCCESS);
        if (onSuccess) onSuccess();
    };
    return {granted, refused};
}

/// How the game's own server turns down a saved account after its database was replaced.
bool MayHaveBeenLost(ErrorCode code) {
    return code == ErrorCode::USER_NOT_FOUND || code == ErrorCode::UNAUTHORIZED_ACCESS;
}

/// A login that the server turns down as if it did not know the account asks it, once, to make the account anew from
/// the saved record, and then tries again. Only the game's own server agrees; with any other the first refusal stands.
void LogInRestoringOnce(const UserPtr& account, const std::function<void(ErrorCallback)>& attempt,
                        const ErrorCallback& refused) {
    attempt([=](ErrorCode code) {
        // Without an account there is no record to restore from, and any other error, such as a
        // failed connection, says nothing about the account being lost.
        if (!account || !MayHaveBeenLost(code)) return refused(code);
        const auto restored = [=](const std::string&) {
            Log::Info("The server has made the saved account anew");
            // The record it was made from holds what the changes still on their way did.
            GoodsChanges::Forget();
            // Passes `refused` itself instead of this handler, which is what limits the restore to
            // one: a second USER_NOT_FOUND is reported and not restored again.
            attempt(refused);
        };
        // Whatever the reason the restore failed, the caller sees ACCOUNT_GONE, not the code of
        // the first refusal.
        RestAPI::RestoreAccount(account, restored, [=](ErrorCode) { refused(ErrorCode::ACCOUNT_GONE); });
    });
}

/// An account that could not be read is null, and fails in the login.
void LinkAndLogIn(const UserPtr& account, const ServicePtr& service) {
    if (account) service->LinkUser(*account);
    Account::Login_UserAndService(account, service);
}

void LinkCurrentAccount(const ServicePtr& service) {
    // The local record is marked as linked only after the backend has accepted the link. The user
    // may have changed or gone by then, so Current is read at that moment.
    RestAPI::LinkUserToService(service, [service](const std::string&) {
        if (User::Current) service->LinkUser(*User::Current);
    });
}

/// The player has an account from another device, and this one becomes a client of it.
void AdoptLinkedAccount(const UserPtr& account, const ServicePtr& service) {
    Log::Info("An already existing user is already linked to " + service->ServiceName() + ", trying to login..");
    // The reply holds the account's data, from which the local user is built before the login. A
    // failure here is announced and no new account is made.
    RestAPI::RegisterClientFromSocialHub(
        account, [service](const std::string& reply) { LinkAndLogIn(User::Create(reply), service); }, AnnounceError);
}

void RegisterAndLogIn(const ServicePtr& service) {
    const auto created = [service](const UserPtr& account) {
        Analytics::SendActionEvent("Registered");
        Account::Login(account, service);
    };
    const auto failed = [service](ErrorCode code) {
        Analytics::SendActionEvent("RegisteredError");
        // With a service involved, any failure is announced as SERVER_ERROR; without one, the
        // backend's own code is passed on.
        AnnounceError(service ? ErrorCode::SERVER_ERROR : code);
    };
    Account::CreateAnonymous(service, created, failed);
}

nlohmann::ordered_json NewPlayerFields() {
    auto body = DeviceInfo::ToHashtable();
    body["inventory"] = Globals::DEFAULT_CHARACTER_INVENTORY;
    body["pet_id"] = Globals::DEFAULT_CHARACTER_PET;
    body["country"] = SystemLanguage();
    Achievements::AddRemoteData(body);
    return body;
}

} // namespace

void Account::Init() {
    const ServicePtr service = SocialHub::CreateActiveService(User::Current.get());
    // A saved user without an active service needs no social set-up, so SocialHub::Init is
    // skipped.
    if (User::Current && !service) return Login_UsernamePassword(User::Current);

    SocialHub::Init(service, [service](bool success) {
        // A saved user logs in whether or not the service started; Login checks for itself if the
        // service can be used. A new user gets the service only if it started.
        if (User::Current) return Login(User::Current, service);
        NewUser(success ? service : nullptr);
    });
}

void Account::Login(const UserPtr& account, const ServicePtr& socialService) {
    // Also takes a null account, so the tests below can rely on having one.
    if (!account || !SocialHub::IsEligibleForAuthentication(socialService)) return Login_UsernamePassword(account);

    if (socialService->IsUserLinked(*account)) {
        if (!socialService->IsLoggedIn) Log::Info("Trying to login with service that is already logged out..");
        return Login_UserAndService(account, socialService);
    }
    const auto known = [=](const std::string&) { LinkAndLogIn(account, socialService); };
    // Any error leads here, not just an unknown user. The password login comes first, and the
    // service is linked only once that has succeeded.
    const auto unknown = [=](ErrorCode) {
        Login_UsernamePassword(account, [=] { LinkCurrentAccount(socialService); });
    };
    RestAPI::GetUserLinkedToService(socialService, known, unknown);
}

void Account::Login_UsernamePassword(const UserPtr& account, std::function<void()> OnSuccess, ErrorCallback OnError) {
    Log::Info("Logging using username/password..");
    const auto [granted, refused] = LoginOutcomes(account, OnSuccess, OnError);
    LogInRestoringOnce(
        account, [=](const ErrorCallback& onRefusal) { RestAPI::LoginWithUser(account, granted, onRefusal); }, refused);
}

void Account::Login_UserAndService(const UserPtr& account, const ServicePtr& service, std::function<void()> OnSuccess,
                                   ErrorCallback OnError) {
    Log::Info("Logging using account and service..");
    const auto [granted, refused] = LoginOutcomes(account, OnSuccess, OnError);
    LogInRestoringOnce(
        account,
        [=](const ErrorCallback& onRefusal) { RestAPI::LoginWithService(service, account, granted, onRefusal); },
        refused);
}

void Account::NewUser(const ServicePtr& service) {
    // Clears any local user before registering, and the new account is made without a service.
    if (!SocialHub::IsEligibleForAuthentication(service)) {
        User::Logout();
        return RegisterAndLogIn(nullptr);
    }
    const auto known = [service](const std::string& reply) { AdoptLinkedAccount(User::Create(reply), service); };
    const auto unknown = [service](ErrorCode code) {
        // Only a clear "not found" may lead to a new account. After any other error the player
        // might already have one, and registering would give them a second.
        if (code != ErrorCode::USER_NOT_FOUND) return AnnounceError(code);
        RegisterAndLogIn(service);
    };
    RestAPI::GetUserLinkedToService(service, known, unknown);
}

void Account::CreateAnonymous(const ServicePtr& socialService, std::function<void(const UserPtr&)> OnAccountCreated,
                              ErrorCallback OnError) {
    auto body = NewPlayerFields();
    // The service's details go into the request itself, so the account is created already linked.
    // The callback then marks the link on the local record too.
    if (socialService && socialService->IsLoggedIn) {
        socialService->AddServiceInfo(body);
        Log::Info("Creating anonymous user linked to: " + socialService->ServiceName() +
                  " id: " + socialService->UserId());
    }
    const auto created = [=](const std::string& reply) {
        Analytics::SendRegisteredEvent();
        const UserPtr account = User::Create(reply);
        if (account && socialService && socialService->IsLoggedIn) socialService->LinkUser(*account);
        // The account may be null if the reply couldn't be read; it is handed on all the same.
        if (OnAccountCreated) OnAccountCreated(account);
    };
    RestAPI::CreateAnonymousUser(body, created, OnError);
}

} // namespace Trevalon
