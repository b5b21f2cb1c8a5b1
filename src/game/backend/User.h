#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "game/ads_analytics/UserGameEventAnalytics.h"
#include "game/backend/services/ISocialUser.h"

namespace Trevalon {

/// A player's record. That of this device's player is `Current`: change it in memory, then call `SyncLocal`, and send
/// what the backend must know with `RestAPI::UserUpdate`. An empty text is unset, and null in the JSON form.
class User : public ISocialUser {
public:
    using Ptr = std::shared_ptr<User>;

    /// Null until the local file has been found or a login has succeeded.
    static inline Ptr Current;

    std::string id;
    std::string username;
    std::string password;
    std::string email;
    std::string clientId;
    std::string clientSecret;
    bool registered = false;
    std::string fbId;
    std::string fbAccessToken;
    bool fbIsLinked = false;
    bool googlePlayIsLinked = false;
    std::string googlePlayId;
    bool gameCenterIsLinked = false;
    std::string gameCenterId;
    std::string fullname;
    std::string country;
    std::string gender;
    std::string referer;
    /// The id of the chosen hero.
    std::string inventory;
    int league_id = 0;
    int league_points = 0;
    /// -1 until the league screens have fetched it.
    int league_place = -1;
    int level = 0;
    int xp = 0;
    /// The first-time flow is done.
    bool verified = false;
    bool hacked = false;
    bool rated = false;
    bool paid = false;
    /// Never null.
    std::shared_ptr<UserGameEventAnalytics> analytics;
    std::string pet_id;
    /// A login succeeded on this device, and no logout followed.
    bool HasLoggedIn = false;
    /// The device's id at the push service.
    std::string OneSignalID;

    /// With the default hero and pet.
    User();

    static void Init();
    /// Starts what needs a login: the status poll and the list of requests.
    static void InitServices();

    /// Replaces `Current`, the balances and the cards by the file's. A damaged file is set aside and its spare read in
    /// its place; when neither can be read the player counts as new, and `LostRecord` is set.
    static void LoadFromLocal();
    /// Saves `Current`, with the balances and the cards, to the file and its spare. Once `KeepGear` has been called
    /// for this account, the gear is saved beside it.
    static void SyncLocal();
    static std::filesystem::path LocalFile();

    /// A saved record was there and could not be read, so whatever account the game now gets is not the player's
    /// old one. The boot tells the player, once.
    static inline bool LostRecord = false;

    /// The gear that the backend has just given `Current` is now worth saving: call once the account data is read,
    /// and not before, since until then the gear in memory may be none or another account's.
    static void KeepGear();
    /// The gear of the account as last saved on this device, in the form of the account data's "gear"; null when
    /// none was saved for that account.
    static nlohmann::ordered_json SavedGear(const std::string& accountId);

    /// Null for a text that is no record. Unknown keys are skipped.
    static Ptr Create(const std::string& jsonData);
    std::string ToJSON() const;
    /// Takes over what the backend has the last word on, and shares the statistics. The password stays unless
    /// `account` has one.
    void CopyUserdata(const User& account);

    /// Whether the player's level rose.
    bool AddXP(int points);
    /// Has played only a few races.
    static bool IsFirstTimeUser();

    /// Sends the hero and pet that the player races with, after any purchase still on its way.
    static void SyncRemoteInventory();
    /// Sets the saved record aside, for a player who starts afresh.
    static void Forget();
    /// Sends `verified`, `hacked`, `paid` and `rated`.
    static void SyncRemoteStatuses();

    static void LoginLocalWithAccount(Ptr account);
    /// Drops the service links, and keeps the record with its credentials.
    static void Logout();

    bool IsLinkedToService(const Type* serviceType) const override;
    void LinkToService(const ISocialService& service) override;
    std::string LocalServiceUserID(const ISocialService& service) const override;

private:
    /// Set in the editor, where each deployment has a file of its own.
    static inline std::filesystem::path LOCAL_USER_FILE_STORAGE;
    /// The account whose gear `SyncLocal` saves; empty until `KeepGear`.
    static inline std::string s_gearOwner;
};

} // namespace Trevalon
