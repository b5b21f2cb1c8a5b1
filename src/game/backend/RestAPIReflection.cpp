#include <nlohmann/json.hpp>

#include "engine/reflect/Reflect.h"
#include "game/backend/JsonText.h"
#include "game/backend/RestAPI.h"
#include "game/backend/User.h"
#include "game/backend/services/ISocialService.h"
#include "game/shell/PlatformManifest.h"

/// Scripts hand a request its fields as a table.
template <>
struct engine::ValueTraits<nlohmann::ordered_json> {
    static constexpr bool kImplicit = false;
    static Shape MakeShape() { return {Shape::Kind::Any}; }
    static nlohmann::ordered_json From(const Value& value) { return Trevalon::JsonText::FromValue(value); }
};

template <>
struct engine::ValueTraits<Trevalon::RestAPI::OutgoingMessage> {
    static constexpr bool kImplicit = false;
    static Shape MakeShape() { return {Shape::Kind::Any}; }
    static Trevalon::RestAPI::OutgoingMessage From(const Value& value) {
        const auto text = [&](const char* key) { return value[key].As<std::string>(); };
        return {text("from"), text("fromName"), text("to"), text("message")};
    }
};

namespace Trevalon {

// Scripts are downloaded, so they cannot choose where the player's credentials go.
REFLECT(RestAPI)
    .StaticField("URL", &RestAPI::URL)
    .ReadOnly()
    .StaticField("Deployment", &RestAPI::Deployment)
    .ReadOnly()
    .StaticField("IsInitialized", &RestAPI::IsInitialized)
    .ReadOnly()
    .StaticProperty("Domain", &RestAPI::Domain)
    .StaticField("GRANT_TYPE_PASSWORD", &RestAPI::GRANT_TYPE_PASSWORD)
    .StaticField("GRANT_TYPE_SOCIALHUB", &RestAPI::GRANT_TYPE_SOCIALHUB)
    .StaticField("GRANT_TYPE_BEARER", &RestAPI::GRANT_TYPE_BEARER)
    .StaticField("EP_OAUTH", &RestAPI::EP_OAUTH)
    .StaticField("EP_CREATE_ANONYMOUS_USER", &RestAPI::EP_CREATE_ANONYMOUS_USER)
    .StaticField("EP_RESTORE_USER", &RestAPI::EP_RESTORE_USER)
    .StaticField("EP_UPDATE_USER", &RestAPI::EP_UPDATE_USER)
    .StaticField("EP_GET_USER_ACCOUNT", &RestAPI::EP_GET_USER_ACCOUNT)
    .StaticField("EP_LINK_FACEBOOK", &RestAPI::EP_LINK_FACEBOOK)
    .StaticField("EP_SOCIAL_SERVICE_EXISTS", &RestAPI::EP_SOCIAL_SERVICE_EXISTS)
    .StaticField("EP_SOCIAL_SERVICE_LINK", &RestAPI::EP_SOCIAL_SERVICE_LINK)
    .StaticField("EP_SOCIAL_CLIENT_AUTHORIZE", &RestAPI::EP_SOCIAL_CLIENT_AUTHORIZE)
    .StaticField("EP_USER_STATUS", &RestAPI::EP_USER_STATUS)
    .StaticField("EP_SERVERTIME", &RestAPI::EP_SERVERTIME)
    .StaticField("EP_REMOTE_DEPLOYMENT", &RestAPI::EP_REMOTE_DEPLOYMENT)
    .StaticField("EP_VERSION_MANIFEST", &RestAPI::EP_VERSION_MANIFEST)
    .StaticField("EP_SEARCH_USERS", &RestAPI::EP_SEARCH_USERS)
    .StaticField("EP_LEADERBOARDS_TOP_10", &RestAPI::EP_LEADERBOARDS_TOP_10)
    .StaticField("EP_LEADERBOARDS_PLACE", &RestAPI::EP_LEADERBOARDS_PLACE)
    .StaticField("EP_LEADERBOARDS_FRIENDS", &RestAPI::EP_LEADERBOARDS_FRIENDS)
    .StaticField("EP_FRIENDS", &RestAPI::EP_FRIENDS)
    .StaticField("EP_FRIENDS_DECLINE", &RestAPI::EP_FRIENDS_DECLINE)
    .StaticField("EP_GAMEINVITE", &RestAPI::EP_GAMEINVITE)
    .StaticField("EP_GAMEINVITE_DECLINE", &RestAPI::EP_GAMEINVITE_DECLINE)
    .StaticField("EP_MESSAGE", &RestAPI::EP_MESSAGE)
    .StaticField("EP_CONTACTS", &RestAPI::EP_CONTACTS)
    .StaticField("EP_NEWS", &RestAPI::EP_NEWS)
    .StaticField("EP_CHANGES", &RestAPI::EP_CHANGES)
    .StaticField("EP_USER_CREDENTIALS", &RestAPI::EP_USER_CREDENTIALS)
    .StaticField("EP_ERROR_REPORT", &RestAPI::EP_ERROR_REPORT)
    .StaticMethod("Init", &RestAPI::Init)
    .StaticMethod("GetDeploymentURL", &RestAPI::GetDeploymentURL)
    .StaticMethod("GetNextDeploymentURL", &RestAPI::GetNextDeploymentURL)
    .StaticMethod("Authorize", &RestAPI::Authorize)
    .StaticMethod("CheckRestConnection", &RestAPI::CheckRestConnection)
    .StaticMethod("ExchangeVersions", &RestAPI::ExchangeVersions)
    .StaticMethod("CheckRemoteDeployment", &RestAPI::CheckRemoteDeployment)
    .StaticMethod("GetServerTime", &RestAPI::GetServerTime)
    .StaticMethod("CreateAnonymousUser", &RestAPI::CreateAnonymousUser)
    .StaticMethod("LoginWithUser", &RestAPI::LoginWithUser)
    .StaticMethod("LoginWithService", &RestAPI::LoginWithService)
    .StaticMethod("RegisterClientFromSocialHub", &RestAPI::RegisterClientFromSocialHub)
    .StaticMethod("GetUserLinkedToService", &RestAPI::GetUserLinkedToService)
    .StaticMethod("LinkUserToService", &RestAPI::LinkUserToService)
    .StaticMethod("FacebookConnect", &RestAPI::FacebookConnect)
    .StaticMethod("GetCurrentAccountData", &RestAPI::GetCurrentAccountData)
    .StaticMethod("GetUserAccountData", &RestAPI::GetUserAccountData)
    .StaticMethod("UserUpdate", &RestAPI::UserUpdate)
    .StaticMethod("UpdateUserAccountData", &RestAPI::UpdateUserAccountData)
    .StaticMethod("GetUserStatus", &RestAPI::GetUserStatus)
    .StaticMethod("SearchUsers", &RestAPI::SearchUsers)
    .StaticMethod("GetLeagueTop10", &RestAPI::GetLeagueTop10)
    .StaticMethod("GetLeaguePlace", &RestAPI::GetLeaguePlace)
    .StaticMethod("GetLeagueFriends", &RestAPI::GetLeagueFriends)
    .StaticMethod("RequestFriendship", &RestAPI::RequestFriendship)
    .StaticMethod("GetFriends", &RestAPI::GetFriends)
    .StaticMethod("ApproveFriend", &RestAPI::ApproveFriend)
    .StaticMethod("DeleteFriend", &RestAPI::DeleteFriend)
    .StaticMethod("DeclineFriend", &RestAPI::DeclineFriend)
    .StaticMethod("GameInviteFriend", &RestAPI::GameInviteFriend)
    .StaticMethod("DeclineGameInvite", &RestAPI::DeclineGameInvite)
    .StaticMethod("GetChatMessage", &RestAPI::GetChatMessage)
    .StaticMethod("SendChatMessage", &RestAPI::SendChatMessage)
    .StaticMethod("MarkChatMessageRead", &RestAPI::MarkChatMessageRead)
    .StaticMethod("GetNewsMessages", &RestAPI::GetNewsMessages)
    .StaticMethod("GetContacts", &RestAPI::GetContacts)
    .StaticMethod("AddContact", &RestAPI::AddContact)
    .StaticMethod("RemoveContact", &RestAPI::RemoveContact)
    .StaticMethod("UpdateContact", &RestAPI::UpdateContact)
    .StaticMethod("SendChanges", &RestAPI::SendChanges);

} // namespace Trevalon
