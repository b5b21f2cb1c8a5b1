/*
 * Turns each backend operation into an HTTP request made of the current base URL, a path, JSON
 * fields and headers, and hands it to HTTP. Init has to choose the URL before the first request. A
 * login's reply goes through Authorize, which sets the header that the player's own requests
 * carry. Requests that the boot waits for take a separate route, on which throttling counts as a
 * failure. When a connection fails, the shared URL moves on, so later requests start from the new
 * endpoint too.
 */
#include "game/backend/RestAPI.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/app/Log.h"
#include "engine/app/Random.h"
#include "engine/http/Http.h"
#include "game/backend/ErrorEvent.h"
#include "game/backend/JsonText.h"
#include "game/backend/User.h"
#include "game/backend/services/SocialHub.h"
#include "game/core/DeploymentSettings.h"
#include "game/core/Helpers.h"
#include "game/economy/GameBalance.h"
#include "game/shell/DeviceInfo.h"
#include "game/shell/Globals.h"
#include "game/shell/VersionManager.h"

namespace Trevalon {
namespace {

using Json = RestAPI::Json;
using enum HTTPMethod;

/// The endpoints' names in the deployment's settings.
constexpr const char* PRODUCTION_URLS[] = {"production1", "production2"};
constexpr auto DEVELOPMENT_URL = "development";
constexpr auto LOCAL_URL = "local";
constexpr int kProductionCount = std::size(PRODUCTION_URLS);

const std::string& Endpoint(const char* name) { return DeploymentSettings().endpoints.at(name); }

// Moves the failed request, and with it the whole class, to the next endpoint and sends the same
// request again. An event without a request leaves nothing to resend, so the URL stays too.
void OnConnectionError(const ErrorEvent& e) {
    if (!e.request) return;
    const std::string next = RestAPI::GetNextDeploymentURL(RestAPI::URL);
    // The request still holds the old base, so it must be replaced before URL changes. A request
    // for the first production base plus "/status" becomes the second base plus "/status".
    e.request->url = Helpers::Replace(e.request->url, RestAPI::URL, next);
    RestAPI::URL = next;
    HTTP::Retry(e.request);
}

/// With the player's token.
void Send(HTTPMethod method, const std::string& path, const Json& fields, const ReplyCallback& onComplete,
          const ErrorCallback& onError) {
    // URL and header are read at the time of the call. Before Authorize has succeeded the header
    // is empty, and the request goes out without a token.
    HTTP::ProcessRequest(HTTPRequestWrapper::Create(RestAPI::URL + path, fields, RestAPI::AuthorizationHeader, method,
                                                    onComplete, onError));
}

/// For a request that the loading screen waits for, and that must therefore end in a callback.
void SendForBoot(HTTPMethod method, const std::string& path, const Json& fields, const ReplyCallback& onComplete,
                 const ErrorCallback& onError, const HTTPHeaders& headers = {}, bool takesPartialReply = false) {
    // The headers are empty unless the caller passes some, because most boot requests come before
    // there is a token.
    const auto request = HTTPRequestWrapper::Create(RestAPI::URL + path, fields, headers, method, onComplete, onError);
    // Makes throttling end in onError, so that the loading screen is not left waiting.
    request->failsWhenThrottled = true;
    request->takesPartialReply = takesPartialReply;
    HTTP::ProcessRequest(request);
}

// Answers on the spot, without a request: onError runs before the refused operation returns to its
// caller. The default code fits a missing account or service.
void Refuse(const ErrorCallback& onError, ErrorCode code = ErrorCode::NO_USER_SPECIFIED_AT_LOGIN) {
    if (onError) onError(code);
}

// Escapes the segment alone, so that a name with special characters stays one part of the path.
// The path itself must already be fit for a URL.
std::string Below(const std::string& path, const std::string& segment) { return path + "/" + Http::Escape(segment); }

// The client's id and secret come from the account that is passed in, which need not be
// User::Current.
void AddClient(Json& login, const User& account) {
    login["client_id"] = account.clientId;
    login["client_secret"] = account.clientSecret;
}

// Completes a login of either kind with the client's credentials and the local version. The login
// is taken by value, since fields are added to it. No header goes along, because this request is
// what obtains the token.
void RequestToken(Json login, const User& account, const ReplyCallback& onComplete, const ErrorCallback& onError) {
    AddClient(login, account);
    login["last_client_version"] = VersionManager::GetLocalManifest().version();
    SendForBoot(POST, RestAPI::EP_OAUTH, login, onComplete, onError);
}

// Gives the lowest and highest points of a league, each league starting at the bound where the one
// before it ends. League 0 runs from 0 to the bound of 0, and league 3 from the bound of 2 to the
// bound of 3. The last league ends at MAX_LEAGUE_POINTS, and a higher id counts as the last. The
// league must not be negative.
std::pair<int, int> LeaguePointsRange(int league) {
    league = std::min(league, Globals::MAX_LEAGUE_ID);
    return {
        league == 0 ? 0 : GameBalance::GetLPForLeagueIDAdditive(league - 1),
        league == Globals::MAX_LEAGUE_ID ? Globals::MAX_LEAGUE_POINTS : GameBalance::GetLPForLeagueIDAdditive(league)};
}

} // namespace

// May be called again to change the deployment: the URL is chosen anew each time, but the retry
// handler is registered only on the first call.
void RestAPI::Init(DEPLOYMENT_TYPE deployment) {
    Deployment = deployment;
    URL = GetDeploymentURL(deployment);
    if (!std::exchange(IsInitialized, true)) SetupRetry();
}

// Allows as many retries as there are production endpoints. With two, a request that starts at the
// first can go on to the second and then back to the first.
void RestAPI::SetupRetry() {
    HTTPRequestWrapper::NUMBER_OF_RETRIES_ON_ERROR = kProductionCount;
    GameEvent::On<ErrorEvent>("RESTAPI", ErrorEvent::RETRY_ON_CONNECTION_ERROR, OnConnectionError);
}

std::string RestAPI::GetDeploymentURL(DEPLOYMENT_TYPE deployment) {
    // The index must stay below kProductionCount, so this relies on Range leaving out its upper
    // bound.
    if (deployment == DEPLOYMENT_TYPE::PRODUCTION) return Endpoint(PRODUCTION_URLS[Random::Range(0, kProductionCount)]);
    return Endpoint(deployment == DEPLOYMENT_TYPE::LOCAL ? LOCAL_URL : DEVELOPMENT_URL);
}

// The loop stops before the last endpoint, so the last one wraps around to the first. A URL that
// is not in the list, such as the development one, leads to the first as well. The texts must
// match exactly; a trailing slash would count as a different URL.
std::string RestAPI::GetNextDeploymentURL(Text current) {
    for (int i = 0; i + 1 < kProductionCount; ++i) {
        if (Endpoint(PRODUCTION_URLS[i]) == current) return Endpoint(PRODUCTION_URLS[i + 1]);
    }
    return Endpoint(PRODUCTION_URLS[0]);
}

std::string RestAPI::Domain() {
    // Relies on a URL without a path or trailing slash: "//host:8080" at its end gives
    // "host:8080". Without any slash, npos + 1 is 0 and the whole text is kept.
    const std::string authority = URL.substr(URL.rfind('/') + 1);
    // Cuts the port off, so "host:8080" becomes "host"; without a colon the text stays whole. A
    // bracketed IPv6 host has colons of its own, so one that ends in the bracket has no port to
    // cut.
    return authority.ends_with(']') ? authority : authority.substr(0, authority.rfind(':'));
}

bool RestAPI::Authorize(Text authorizeResponse) {
    const std::string token = JsonText::Member(JsonText::Read(authorizeResponse), "access_token");
    if (token.empty()) return false;
    AccessToken = token;
    // The requests here read this header and not AccessToken, so the two must change together.
    AuthorizationHeader = {{"Authorization", "Bearer " + token}};
    return true;
}

void RestAPI::CheckRestConnection(ReplyCallback OnComplete, ErrorCallback OnError) {
    const auto check = [OnComplete, OnError](Text reply) {
        // The probe expects an empty body. A reply with text in it, such as an HTML page, shows
        // that something answered but counts as SERVER_OFFLINE.
        if (!reply.empty()) return Refuse(OnError, ErrorCode::SERVER_OFFLINE);
        if (OnComplete) OnComplete(reply);
    };
    SendForBoot(GET, "/", nullptr, check, OnError);
}

void RestAPI::ExchangeVersions(const Json& versions, ReplyCallback OnComplete, ErrorCallback OnError) {
    // Every data bundle has a local copy to fall back on, so one that the game cannot read must not stop the boot.
    SendForBoot(POST, EP_VERSION_MANIFEST, versions, OnComplete, OnError, {}, /*takesPartialReply=*/true);
}

// Goes out without a token and without the boot's options, so failsWhenThrottled is not set here.
// The platform is sent by its name, not its number.
void RestAPI::CheckRemoteDeployment(const PlatformManifest& localManifest, ReplyCallback OnComplete,
                                    ErrorCallback OnError) {
    const Json fields = {{"version", localManifest.version()}, {"platform", EnumName(localManifest.platform)}};
    HTTP::Post(URL + EP_REMOTE_DEPLOYMENT, fields, {}, OnComplete, OnError);
}

void RestAPI::GetServerTime(ReplyCallback OnComplete, ErrorCallback OnError) {
    Send(GET, EP_SERVERTIME, nullptr, OnComplete, OnError);
}

void RestAPI::CreateAnonymousUser(const Json& data, ReplyCallback OnComplete, ErrorCallback OnError) {
    Log::Info("Registering new anonymous user...");
    SendForBoot(POST, EP_CREATE_ANONYMOUS_USER, data, OnComplete, OnError);
}

// Does not keep the token itself: the caller has to give the reply to Authorize before it makes
// requests for the player.
void RestAPI::LoginWithUser(const UserPtr& account, ReplyCallback OnComplete, ErrorCallback OnError) {
    if (!account) return Refuse(OnError);
    Log::Info("Performing anonymous user login...");
    const Json login = {{"grant_type", GRANT_TYPE_PASSWORD},
                        {"username", account->username},
                        {"userId", account->id},
                        {"password", account->password}};
    RequestToken(login, *account, OnComplete, OnError);
}

// The id and password must both be there, or the request is refused before anything is sent. It
// carries no token.
void RestAPI::RestoreAccount(const UserPtr& account, ReplyCallback OnComplete, ErrorCallback OnError) {
    if (!account || account->id.empty() || account->password.empty()) return Refuse(OnError);
    Log::Info("Asking the server to make the saved account anew...");
    Json record = Json::parse(account->ToJSON());
    // Without saved gear the record has no "gear" key at all, rather than a null one.
    if (Json gear = User::SavedGear(account->id); !gear.is_null()) record["gear"] = std::move(gear);
    SendForBoot(POST, EP_RESTORE_USER, record, OnComplete, OnError);
}

void RestAPI::LoginWithService(const ServicePtr& service, const UserPtr& account, ReplyCallback OnComplete,
                               ErrorCallback OnError) {
    if (!service || !account) return Refuse(OnError);
    if (!service->IsUserLinked(*account)) return Log::Info("LoginWithService: Wrong Login Credentials");

    // The id that the service reports comes first. If that is empty, the one stored with the
    // account is used: with "" from the service and "77" in the account, "77" is sent.
    const std::string id = service->UserId().empty() ? account->LocalServiceUserID(*service) : service->UserId();
    Json login = {{"grant_type", GRANT_TYPE_SOCIALHUB}, {"service", service->ServiceName()}, {"service_userid", id}};
    // Facebook is the one service whose login also needs the account's access token.
    if (IsFacebook(service.get())) login["token"] = account->fbAccessToken;
    RequestToken(login, *account, OnComplete, OnError);
}

void RestAPI::RegisterClientFromSocialHub(const UserPtr& account, ReplyCallback OnComplete, ErrorCallback OnError) {
    const ServicePtr& service = SocialHub::Current;
    if (!service || !account) return Refuse(OnError);
    Log::Info("Registering client from " + service->ServiceName() + " Login...");
    Json fields = {
        {"service", service->ServiceName()}, {"service_userid", service->UserId()}, {"username", account->username}};
    // Comes after the login fields, so a device field with the same key would replace one of them.
    fields.update(DeviceInfo::ToHashtable());
    SendForBoot(POST, Below(EP_SOCIAL_CLIENT_AUTHORIZE, service->ServiceName()), fields, OnComplete, OnError);
}

// Needs no player token, so it can run before a login, when the boot has yet to find out whether
// the service's user has an account.
void RestAPI::GetUserLinkedToService(const ServicePtr& service, ReplyCallback OnComplete, ErrorCallback OnError) {
    if (!service) return Refuse(OnError);
    SendForBoot(POST, Below(EP_SOCIAL_SERVICE_EXISTS, service->ServiceName()), {{"service_userid", service->UserId()}},
                OnComplete, OnError);
}

// Changes the account of the player who is logged in, so unlike GetUserLinkedToService it sends
// the token and does not take the boot's route.
void RestAPI::LinkUserToService(const ServicePtr& service, ReplyCallback OnComplete, ErrorCallback OnError) {
    if (!service) return Refuse(OnError);
    Send(POST, Below(EP_SOCIAL_SERVICE_LINK, service->ServiceName()), {{"service_userid", service->UserId()}},
         OnComplete, OnError);
}

void RestAPI::FacebookConnect(const UserPtr& account, Text fbId, Text fbToken, ReplyCallback OnComplete,
                              ErrorCallback OnError) {
    // Two accounts are involved: the path names User::Current, while the client's credentials come
    // from the account passed in.
    if (!account || !User::Current) return Refuse(OnError);
    Json fields = {{"grant_type", GRANT_TYPE_BEARER}, {"token", fbToken}, {"fbId", fbId}};
    AddClient(fields, *account);
    Send(PUT, Below(EP_UPDATE_USER, User::Current->id) + EP_LINK_FACEBOOK, fields, OnComplete, OnError);
}

// A boot request that does need the token, so it must follow a successful Authorize. The path
// holds no id, unlike that of GetUserAccountData.
void RestAPI::GetCurrentAccountData(ReplyCallback OnComplete, ErrorCallback OnError) {
    SendForBoot(GET, EP_GET_USER_ACCOUNT, nullptr, OnComplete, OnError, AuthorizationHeader);
}

void RestAPI::GetUserAccountData(Text name, ReplyCallback OnComplete, ErrorCallback OnError) {
    // An empty name would leave the path without a user, so it is answered here as an unknown one.
    if (name.empty()) return Refuse(OnError, ErrorCode::USER_NOT_FOUND);
    Send(GET, Below(EP_GET_USER_ACCOUNT, name), nullptr, OnComplete, OnError);
}

void RestAPI::UserUpdate(const Json& fields, ReplyCallback OnComplete, ErrorCallback OnError) {
    Send(PUT, EP_UPDATE_USER, fields, OnComplete, OnError);
}

// The callback runs only after a successful save. Without a player, or after an error, the caller
// hears nothing. The player's analytics must exist, as they are read without a check.
void RestAPI::UpdateUserAccountData(const Json& data, std::function<void()> OnComplete) {
    if (!User::Current) return;
    const User& user = *User::Current;
    Json fields = {{"league_points", user.league_points},
                   {"league_id", user.league_id},
                   {"xp", user.xp},
                   {"level", user.level},
                   {"analytics", user.analytics->ToRequestJSON()}};
    // The caller's values win: with level 5 in the record and {"level": 6} in data, 6 is sent. The
    // check lets null stand for no extra fields, since update throws on anything but an object.
    if (data.is_object()) fields.update(data);

    const auto save = [OnComplete](Text) {
        Log::Info("User data updated");
        // Saved before the callback runs, so the callback can count on the local record.
        User::SyncLocal();
        if (OnComplete) OnComplete();
    };
    UserUpdate(fields, save, [](ErrorCode) { Log::Info("Error updating user data"); });
}

void RestAPI::GetUserStatus(ReplyCallback OnComplete, ErrorCallback OnError) {
    Send(GET, EP_USER_STATUS, nullptr, OnComplete, OnError);
}

void RestAPI::SearchUsers(Text query, Text searchData, ReplyCallback OnComplete, ErrorCallback OnError) {
    Send(POST, EP_SEARCH_USERS, {{"query", query}, {"searchData", searchData}}, OnComplete, OnError);
}

void RestAPI::GetLeagueTop10(int league_id, ReplyCallback OnComplete, ErrorCallback OnError) {
    const auto [min, max] = LeaguePointsRange(league_id);
    Send(POST, EP_LEADERBOARDS_TOP_10, {{"league_points_min", min}, {"league_points_max", max}}, OnComplete, OnError);
}

// The range follows from the player's league id, not from the points. The bounds go out as text
// here, while GetLeagueTop10 sends them as numbers.
void RestAPI::GetLeaguePlace(ReplyCallback OnComplete, ErrorCallback OnError) {
    if (!User::Current) return;
    const auto [min, max] = LeaguePointsRange(User::Current->league_id);
    const Json fields = {{"league_points_min", std::to_string(min)},
                         {"league_points_max", std::to_string(max)},
                         {"id", User::Current->id}};
    Send(POST, EP_LEADERBOARDS_PLACE, fields, OnComplete, OnError);
}

void RestAPI::GetLeagueFriends(ReplyCallback OnComplete, ErrorCallback OnError) {
    Send(GET, EP_LEADERBOARDS_FRIENDS, nullptr, OnComplete, OnError);
}

// The friend requests share one path, and the HTTP method tells them apart: POST asks, GET lists,
// PUT approves and DELETE removes. Declining is a POST too and therefore has its own path.
void RestAPI::RequestFriendship(Text userId, ReplyCallback OnComplete, ErrorCallback OnError) {
    Send(POST, EP_FRIENDS, {{"friendUserId", userId}}, OnComplete, OnError);
}

void RestAPI::GetFriends(ReplyCallback OnComplete, ErrorCallback OnError) {
    Send(GET, EP_FRIENDS, nullptr, OnComplete, OnError);
}

void RestAPI::ApproveFriend(Text userId, ReplyCallback OnComplete, ErrorCallback OnError) {
    Send(PUT, EP_FRIENDS, {{"friendUserId", userId}}, OnComplete, OnError);
}

void RestAPI::DeleteFriend(Text userId, ReplyCallback OnComplete, ErrorCallback OnError) {
    Send(DELETE, EP_FRIENDS, {{"friendUserId", userId}}, OnComplete, OnError);
}

void RestAPI::DeclineFriend(Text userId, ReplyCallback OnComplete, ErrorCallback OnError) {
    Send(POST, EP_FRIENDS_DECLINE, {{"friendUserId", userId}}, OnComplete, OnError);
}

// The race password comes before the user id, here and in DeclineGameInvite. Both are strings, so
// the compiler would not notice a swap.
void RestAPI::GameInviteFriend(Text racePassword, Text userId, ReplyCallback OnComplete, ErrorCallback OnError) {
    Send(POST, EP_GAMEINVITE, {{"friendUserId", userId}, {"racePassword", racePassword}}, OnComplete, OnError);
}

void RestAPI::DeclineGameInvite(Text racePassword, Text userId, ReplyCallback OnComplete, ErrorCallback OnError) {
    Send(POST, EP_GAMEINVITE_DECLINE, {{"friendUserId", userId}, {"racePassword", racePassword}}, OnComplete, OnError);
}

void RestAPI::GetChatMessage(ReplyCallback OnComplete, ErrorCallback OnError) {
    if (!User::Current) return;
    Send(GET, EP_MESSAGE, {{"id", User::Current->id}}, OnComplete, OnError);
}

// The sender is taken from the model and not from User::Current, so this also sends when there is
// no current player.
void RestAPI::SendChatMessage(const OutgoingMessage& model, ReplyCallback OnComplete, ErrorCallback OnError) {
    const Json fields = {
        {"from", model.from}, {"fromName", model.fromName}, {"to", model.to}, {"message", model.message}};
    Send(POST, EP_MESSAGE, fields, OnComplete, OnError);
}

// Marks all the given messages with one request. An empty list is still sent, as an empty array.
void RestAPI::MarkChatMessageRead(const std::vector<std::string>& messageIDs, ReplyCallback OnComplete,
                                  ErrorCallback OnError) {
    Send(PUT, EP_MESSAGE, {{"messages", messageIDs}}, OnComplete, OnError);
}

void RestAPI::GetNewsMessages(Text lastNewsID, ReplyCallback OnComplete, ErrorCallback OnError) {
    if (!User::Current) return;
    Send(GET, EP_NEWS, {{"id", User::Current->id}, {"lastNewsID", lastNewsID}}, OnComplete, OnError);
}

// The contact requests share one path and differ by HTTP method. They send the player's id as
// "userId", whereas chat and news send it as "id".
void RestAPI::GetContacts(ReplyCallback OnComplete, ErrorCallback OnError) {
    if (!User::Current) return;
    Send(GET, EP_CONTACTS, {{"userId", User::Current->id}}, OnComplete, OnError);
}

void RestAPI::AddContact(Text contactId, ReplyCallback OnComplete, ErrorCallback OnError) {
    if (!User::Current) return;
    Send(POST, EP_CONTACTS, {{"userId", User::Current->id}, {"contactId", contactId}}, OnComplete, OnError);
}

void RestAPI::RemoveContact(Text contactId, ReplyCallback OnComplete, ErrorCallback OnError) {
    if (!User::Current) return;
    Send(DELETE, EP_CONTACTS, {{"userId", User::Current->id}, {"contactId", contactId}}, OnComplete, OnError);
}

void RestAPI::UpdateContact(Text contactId, Text userState, ReplyCallback OnComplete, ErrorCallback OnError) {
    if (!User::Current) return;
    Send(PUT, EP_CONTACTS, {{"userId", User::Current->id}, {"contactId", contactId}, {"userState", userState}},
         OnComplete, OnError);
}

// Wraps the changes under one key and sends them with the token, so Authorize must have succeeded
// before.
void RestAPI::SendChanges(const Json& changes, ReplyCallback OnComplete, ErrorCallback OnError) {
    // Changes refused for their pace wait for their own back-off, which must hear of the refusal.
    const auto request = HTTPRequestWrapper::Create(URL + EP_CHANGES, {{"changes", changes}}, AuthorizationHeader, POST,
                                                    OnComplete, OnError);
    request->failsWhenThrottled = true;
    HTTP::ProcessRequest(request);
}

} // namespace Trevalon
