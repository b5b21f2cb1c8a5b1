#pragma once

#include <string>
#include <vector>

#include "game/backend/DeploymentType.h"
#include "game/backend/HTTP.h"

namespace Trevalon {

class ISocialService;
class User;
struct PlatformManifest;

/// One operation for each request that the backend knows; HTTP says how their callbacks behave. The probe, the version
/// exchange, the logins and the player's own account data always end in a callback, since the boot waits for them.
///
///     RestAPI::UserUpdate({{"level", user.level}}, Bind(&LevelUp::OnSaved), Bind(&LevelUp::OnFailed));
class RestAPI {
public:
    using Json = nlohmann::ordered_json;
    using Text = const std::string&;
    using UserPtr = std::shared_ptr<User>;
    using ServicePtr = std::shared_ptr<ISocialService>;

    static constexpr auto GRANT_TYPE_PASSWORD = "password";
    static constexpr auto GRANT_TYPE_SOCIALHUB = "socialhub";
    static constexpr auto GRANT_TYPE_BEARER = "Bearer";

    static constexpr auto EP_OAUTH = "/oauth/token";
    static constexpr auto EP_CREATE_ANONYMOUS_USER = "/user";
    static constexpr auto EP_RESTORE_USER = "/user/restore";
    static constexpr auto EP_UPDATE_USER = "/user";
    static constexpr auto EP_GET_USER_ACCOUNT = "/user/data";
    static constexpr auto EP_LINK_FACEBOOK = "/fblink";
    static constexpr auto EP_SOCIAL_SERVICE_EXISTS = "/socialhub/user";
    static constexpr auto EP_SOCIAL_SERVICE_LINK = "/socialhub/link";
    static constexpr auto EP_SOCIAL_CLIENT_AUTHORIZE = "/socialhub/authorizeclient";
    static constexpr auto EP_USER_STATUS = "/status";
    static constexpr auto EP_SERVERTIME = "/servertime";
    static constexpr auto EP_REMOTE_DEPLOYMENT = "/deployment";
    static constexpr auto EP_VERSION_MANIFEST = "/platform-manifest";
    static constexpr auto EP_SEARCH_USERS = "/search";
    static constexpr auto EP_LEADERBOARDS_TOP_10 = "/leaderboards/top10";
    static constexpr auto EP_LEADERBOARDS_PLACE = "/leaderboards/place";
    static constexpr auto EP_LEADERBOARDS_FRIENDS = "/leaderboards/friends";
    static constexpr auto EP_FRIENDS = "/friends";
    static constexpr auto EP_FRIENDS_DECLINE = "/friend-decline";
    static constexpr auto EP_GAMEINVITE = "/gameinvite";
    static constexpr auto EP_GAMEINVITE_DECLINE = "/gamedecline";
    static constexpr auto EP_MESSAGE = "/message";
    static constexpr auto EP_CONTACTS = "/contacts";
    static constexpr auto EP_NEWS = "/news";
    static constexpr auto EP_CHANGES = "/changes";
    static constexpr auto EP_USER_CREDENTIALS = "/credentials";
    static constexpr auto EP_ERROR_REPORT = "/error_report";

    /// The base of every request, without a trailing slash. A lost connection moves it to the next endpoint.
    static inline std::string URL;
    static inline DEPLOYMENT_TYPE Deployment = DEPLOYMENT_TYPE::DEVELOPMENT;
    /// Both are empty before the first login.
    static inline std::string AccessToken;
    static inline HTTPHeaders AuthorizationHeader;
    static inline bool IsInitialized = false;

    static void Init(DEPLOYMENT_TYPE deployment);
    /// Picks one of the production endpoints at random.
    static std::string GetDeploymentURL(DEPLOYMENT_TYPE deployment);
    /// Always a production endpoint.
    static std::string GetNextDeploymentURL(Text current);
    /// The host name in `URL`.
    static std::string Domain();
    /// Keeps the token of a login's reply. False, and nothing changes, when it holds none.
    static bool Authorize(Text authorizeResponse);

    // The backend itself.
    static void CheckRestConnection(ReplyCallback OnComplete = {}, ErrorCallback OnError = {});
    static void ExchangeVersions(const Json& versions, ReplyCallback OnComplete = {}, ErrorCallback OnError = {});
    static void CheckRemoteDeployment(const PlatformManifest& localManifest, ReplyCallback OnComplete = {},
                                      ErrorCallback OnError = {});
    static void GetServerTime(ReplyCallback OnComplete = {}, ErrorCallback OnError = {});

    // Accounts and logins.
    static void CreateAnonymousUser(const Json& data, ReplyCallback OnComplete = {}, ErrorCallback OnError = {});
    static void LoginWithUser(const UserPtr& account, ReplyCallback OnComplete = {}, ErrorCallback OnError = {});
    /// Asks the game's own server, whose database was replaced, to make the saved account anew from its record and
    /// its saved gear. Any other server refuses, and so does one that knows the account.
    static void RestoreAccount(const UserPtr& account, ReplyCallback OnComplete = {}, ErrorCallback OnError = {});
    /// For an account that is not linked to the service, nothing is sent and neither callback runs.
    static void LoginWithService(const ServicePtr& service, const UserPtr& account, ReplyCallback OnComplete = {},
                                 ErrorCallback OnError = {});
    static void RegisterClientFromSocialHub(const UserPtr& account, ReplyCallback OnComplete = {},
                                            ErrorCallback OnError = {});
    static void GetUserLinkedToService(const ServicePtr& service, ReplyCallback OnComplete = {},
                                       ErrorCallback OnError = {});
    static void LinkUserToService(const ServicePtr& service, ReplyCallback OnComplete = {}, ErrorCallback OnError = {});
    static void FacebookConnect(const UserPtr& account, Text fbId, Text fbToken, ReplyCallback OnComplete = {},
                                ErrorCallback OnError = {});

    // Player records.
    static void GetCurrentAccountData(ReplyCallback OnComplete = {}, ErrorCallback OnError = {});
    static void GetUserAccountData(Text name, ReplyCallback OnComplete = {}, ErrorCallback OnError = {});
    /// The backend applies the keys that it is given.
    static void UserUpdate(const Json& fields, ReplyCallback OnComplete = {}, ErrorCallback OnError = {});
    /// Sends the player's progress and statistics together with `data`, and saves the record once they have arrived.
    static void UpdateUserAccountData(const Json& data, std::function<void()> OnComplete = {});
    static void GetUserStatus(ReplyCallback OnComplete = {}, ErrorCallback OnError = {});
    static void SearchUsers(Text query, Text searchData, ReplyCallback OnComplete = {}, ErrorCallback OnError = {});

    // Leagues. Here and below, an operation that names the current player does nothing without one.
    static void GetLeagueTop10(int league_id, ReplyCallback OnComplete = {}, ErrorCallback OnError = {});
    static void GetLeaguePlace(ReplyCallback OnComplete = {}, ErrorCallback OnError = {});
    static void GetLeagueFriends(ReplyCallback OnComplete = {}, ErrorCallback OnError = {});

    // Friends.
    static void RequestFriendship(Text userId, ReplyCallback OnComplete = {}, ErrorCallback OnError = {});
    static void GetFriends(ReplyCallback OnComplete = {}, ErrorCallback OnError = {});
    static void ApproveFriend(Text userId, ReplyCallback OnComplete = {}, ErrorCallback OnError = {});
    static void DeleteFriend(Text userId, ReplyCallback OnComplete = {}, ErrorCallback OnError = {});
    static void DeclineFriend(Text userId, ReplyCallback OnComplete = {}, ErrorCallback OnError = {});
    static void GameInviteFriend(Text racePassword, Text userId, ReplyCallback OnComplete = {},
                                 ErrorCallback OnError = {});
    static void DeclineGameInvite(Text racePassword, Text userId, ReplyCallback OnComplete = {},
                                  ErrorCallback OnError = {});

    // Chat and news.
    struct OutgoingMessage {
        std::string from, fromName, to, message;
    };
    static void GetChatMessage(ReplyCallback OnComplete = {}, ErrorCallback OnError = {});
    static void SendChatMessage(const OutgoingMessage& model, ReplyCallback OnComplete = {},
                                ErrorCallback OnError = {});
    static void MarkChatMessageRead(const std::vector<std::string>& messageIDs, ReplyCallback OnComplete = {},
                                    ErrorCallback OnError = {});
    static void GetNewsMessages(Text lastNewsID, ReplyCallback OnComplete = {}, ErrorCallback OnError = {});
    static void GetContacts(ReplyCallback OnComplete = {}, ErrorCallback OnError = {});
    static void AddContact(Text contactId, ReplyCallback OnComplete = {}, ErrorCallback OnError = {});
    static void RemoveContact(Text contactId, ReplyCallback OnComplete = {}, ErrorCallback OnError = {});
    static void UpdateContact(Text contactId, Text userState, ReplyCallback OnComplete = {},
                              ErrorCallback OnError = {});

    /// Changes of the player's goods, which the backend applies each once; GoodsChanges says what they hold.
    static void SendChanges(const Json& changes, ReplyCallback OnComplete = {}, ErrorCallback OnError = {});

private:
    static void SetupRetry();
};

} // namespace Trevalon
