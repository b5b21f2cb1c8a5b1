#include "game/backend/User.h"

#include <nlohmann/json.hpp>

#include "engine/app/Device.h"
#include "engine/app/Files.h"
#include "engine/app/Log.h"
#include "engine/reflect/Reflect.h"
#include "game/backend/JsonText.h"
#include "game/backend/RestAPI.h"
#include "game/backend/UserStatusService.h"
#include "game/backend/services/FB_SocialService.h"
#include "game/backend/services/FakeGG_SocialService.h"
#include "game/backend/services/GG_SocialService.h"
#include "game/backend/services/GameCenter_SocialService.h"
#include "game/core/GameGuard.h"
#include "game/core/events/ClientEvent.h"
#include "game/core/events/UIEvent.h"
#include "game/core/localization/ErrorMap.h"
#include "game/economy/GameBalance.h"
#include "game/economy/GoodsChanges.h"
#include "game/economy/JsonMember.h"
#include "game/economy/UserEconomy.h"
#include "game/economy/cards/UserCards.h"
#include "game/economy/gear/Gear.h"
#include "game/shell/DeviceInfo.h"
#include "game/shell/Globals.h"
#include "game/social/friends/UserRequests.h"
#include "protocol/AccountChange.h"

namespace Trevalon {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kFirstTimeRaces = 4;
/// The changes of goods that the backend has not answered yet, and the account they belong to.
constexpr auto kChangesKey = "pendingChanges";

/// In the order of writing. Each names a field of the reflection table.
constexpr const char* JSON_USER_FIELDS[] = {"id",
                                            "username",
                                            "password",
                                            "fullname",
                                            "email",
                                            "country",
                                            "gender",
                                            "clientId",
                                            "clientSecret",
                                            "registered",
                                            "HasLoggedIn",
                                            "fbIsLinked",
                                            "fbId",
                                            "fbAccessToken",
                                            "googlePlayIsLinked",
                                            "googlePlayId",
                                            "gameCenterIsLinked",
                                            "gameCenterId",
                                            "inventory",
                                            "pet_id",
                                            "xp",
                                            "level",
                                            "league_id",
                                            "league_place",
                                            "league_points",
                                            "hacked",
                                            "verified",
                                            "referer",
                                            "paid",
                                            "rated",
                                            "OneSignalID"};

/// What the backend's account data replaces after a login.
constexpr const char* UserdataKeys[] = {"id",        "email",      "league_id", "league_points", "level",
                                        "xp",        "inventory",  "pet_id",    "username",      "password",
                                        "analytics", "registered", "paid",      "OneSignalID"};

/// Where the record keeps its link to one kind of service.
struct ServiceLink {
    bool User::*isLinked;
    std::string User::*id;
};

std::optional<ServiceLink> LinkFor(const Type* service) {
    if (service == &TypeOf<FB_SocialService>()) return {{&User::fbIsLinked, &User::fbId}};
    if (service == &TypeOf<GameCenter_SocialService>()) return {{&User::gameCenterIsLinked, &User::gameCenterId}};
    if (service == &TypeOf<GG_SocialService>() || service == &TypeOf<FakeGG_SocialService>())
        return {{&User::googlePlayIsLinked, &User::googlePlayId}};
    return {};
}

void DropLinks(User& user) { user.fbIsLinked = user.googlePlayIsLinked = user.gameCenterIsLinked = false; }

void WriteProperty(Json& writer, const User& target, const char* name) {
    const Value value = Instance::Of(target).Get(name);
    writer[name] = value.IsText() && value.Text().empty() ? Json() : JsonText::FromValue(value);
}

/// Throws for a value of the wrong kind, and names only its key, since the value may be a credential.
void ReadProperty(User& target, const char* name, const Json& value) {
    const Instance user = Instance::Of(target);
    const Value held = user.Get(name);
    if (held.IsText() && (value.is_string() || value.is_null())) {
        user.Set(name, JsonText::Plain(value));
    } else if (held.IsBool() && value.is_boolean()) {
        user.Set(name, value.get<bool>());
    } else if (held.IsNumber() && value.is_number()) {
        user.Set(name, value.get<double>());
    } else if (!value.is_null()) {
        throw std::runtime_error(fmt::format("{} cannot be {}", name, value.type_name()));
    }
}

User::Ptr ReadRecord(const std::string& text) {
    std::string failure = "not an object";
    const Json record = JsonText::Read(text, &failure);
    if (!record.is_object()) throw std::runtime_error(failure);

    auto user = std::make_shared<User>();
    for (const char* name : JSON_USER_FIELDS) {
        if (record.contains(name)) ReadProperty(*user, name, record[name]);
    }
    if (record.contains("analytics")) *user->analytics = UserGameEventAnalytics::FromJSON(record["analytics"]);
    return user;
}

/// The scrambled form is Base64, which holds neither word, so a file loads whatever the developer switch is now.
bool IsPlainRecord(const std::string& text) {
    return text.find("username") != std::string::npos || text.find("password") != std::string::npos;
}

std::string PlainRecord(const std::string& saved) {
    return IsPlainRecord(saved) ? saved : GameGuard::Decode(saved, true);
}

bool IsRecord(const std::string& saved) {
    const std::string text = PlainRecord(saved);
    return IsPlainRecord(text) && User::Create(text);
}

/// Beside the record, since the backend alone has the last word on gear, and the record holds only what the game has
/// the last word on.
std::filesystem::path GearFile() { return User::LocalFile().parent_path() / "gear.json"; }

/// Equipping and selling cost nothing, so no change of balance saves the record after them.
constexpr auto kGearObserver = "SavedGear";
constexpr const char* kGearChanges[] = {UIEvent::GEAR_INVENTORY_CHANGED, UIEvent::GEAR_ITEM_EQUIPED,
                                        UIEvent::GEAR_ITEM_UNEQUIPED, UIEvent::GEAR_ITEM_UNLOCKED};

Json ReadSavedGear(const std::string& saved) { return Json::parse(GameGuard::Decode(saved, true), nullptr, false); }

Json GearRecord() {
    Json inventory = Json::array();
    for (const GearItem::Ptr& item : Gear::inventory) inventory.push_back(GearItem::AsAPIData(*item));
    return {{"availableSlots", Gear::availableSlots.ToJSON()}, {"inventory", std::move(inventory)}};
}

} // namespace

REFLECT(User)
    .Field("id", &User::id)
    .Field("username", &User::username)
    .Field("password", &User::password)
    .Field("fullname", &User::fullname)
    .Field("email", &User::email)
    .Field("country", &User::country)
    .Field("gender", &User::gender)
    .Field("clientId", &User::clientId)
    .Field("clientSecret", &User::clientSecret)
    .Field("registered", &User::registered)
    .Field("HasLoggedIn", &User::HasLoggedIn)
    .Field("fbIsLinked", &User::fbIsLinked)
    .Field("fbId", &User::fbId)
    .Field("fbAccessToken", &User::fbAccessToken)
    .Field("googlePlayIsLinked", &User::googlePlayIsLinked)
    .Field("googlePlayId", &User::googlePlayId)
    .Field("gameCenterIsLinked", &User::gameCenterIsLinked)
    .Field("gameCenterId", &User::gameCenterId)
    .Field("inventory", &User::inventory)
    .Field("pet_id", &User::pet_id)
    .Field("xp", &User::xp)
    .Field("level", &User::level)
    .Field("league_id", &User::league_id)
    .Field("league_place", &User::league_place)
    .Field("league_points", &User::league_points)
    .Field("hacked", &User::hacked)
    .Field("verified", &User::verified)
    .Field("referer", &User::referer)
    .Field("paid", &User::paid)
    .Field("rated", &User::rated)
    .Field("OneSignalID", &User::OneSignalID)
    .Field("analytics", &User::analytics)
    .ReadOnly()
    .StaticField("Current", &User::Current)
    .ReadOnly()
    .StaticProperty("LOCAL_USER_FILE_STORAGE", [] { return User::LocalFile().string(); })
    .StaticMethod("Init", &User::Init)
    .StaticMethod("InitServices", &User::InitServices)
    .StaticMethod("LoadFromLocal", &User::LoadFromLocal)
    .StaticMethod("SyncLocal", &User::SyncLocal)
    .StaticMethod("Create", &User::Create)
    .StaticMethod("IsFirstTimeUser", &User::IsFirstTimeUser)
    .StaticMethod("SyncRemoteInventory", &User::SyncRemoteInventory)
    .StaticMethod("SyncRemoteStatuses", &User::SyncRemoteStatuses)
    .StaticMethod("LoginLocalWithAccount", &User::LoginLocalWithAccount)
    .StaticMethod("Logout", &User::Logout)
    .Method("ToJSON", &User::ToJSON)
    .Method("CopyUserdata", &User::CopyUserdata)
    .Method("AddXP", &User::AddXP);

User::User()
    : inventory(Globals::DEFAULT_CHARACTER_INVENTORY),
      analytics(std::make_shared<UserGameEventAnalytics>()),
      pet_id(Globals::DEFAULT_CHARACTER_PET) {}

void User::Init() {
    if (Device::IsEditor()) {
        const std::string digest = GameGuard::Md5Sum(EnumName(RestAPI::Deployment) + DeviceInfo::id);
        LOCAL_USER_FILE_STORAGE = DeviceInfo::PersistentDataPath() / ("user_" + digest + ".json");
    }
    LoadFromLocal();
    UserGameEventAnalytics::Init();
}

void User::InitServices() {
    UserStatusService::Init();
    UserRequests::Init();
}

std::filesystem::path User::LocalFile() {
    return LOCAL_USER_FILE_STORAGE.empty() ? DeviceInfo::PersistentDataPath() / "user.json" : LOCAL_USER_FILE_STORAGE;
}

void User::LoadFromLocal() {
    // Also keeps anything that saves during the load from writing a half-loaded record.
    Current = nullptr;
    s_gearOwner.clear();
    const Files::KeptContent saved = Files::ReadKept(LocalFile(), Files::Access::OwnerOnly, IsRecord);
    if (saved.damaged && !saved.content) {
        Log::Warning("The saved player could not be read, and the game starts as for a new one");
        LostRecord = true;
    }
    if (!saved.content) return;

    const std::string text = PlainRecord(*saved.content);
    UserEconomy::BalanceFromJSON(text);
    UserCards::FromJSON(text, true);
    GoodsChanges::Load(JsonMember(Json::parse(text, nullptr, false), kChangesKey));
    Current = Create(text);
}

void User::SyncLocal() {
    if (!Current) return;
    Files::WriteKept(LocalFile(), GameGuard::Encode(Current->ToJSON()), Files::Access::OwnerOnly);
    if (!s_gearOwner.empty() && s_gearOwner == Current->id) {
        const Json kept = {{"id", s_gearOwner}, {"gear", GearRecord()}};
        Files::WriteKept(GearFile(), GameGuard::Encode(kept.dump()));
    }
}

void User::KeepGear() {
    s_gearOwner = Current ? Current->id : "";
    GameEvent::UnsubscribeAll(kGearObserver);
    for (const char* change : kGearChanges) GameEvent::On<UIEvent>(kGearObserver, change, [] { SyncLocal(); });
    SyncLocal();
}

Json User::SavedGear(const std::string& accountId) {
    const auto isGear = [](const std::string& saved) { return ReadSavedGear(saved).is_object(); };
    const auto saved = Files::ReadKept(GearFile(), Files::Access::Anyone, isGear).content;
    if (!saved || accountId.empty()) return nullptr;
    const Json kept = ReadSavedGear(*saved);
    return kept.contains("id") && kept["id"] == accountId && kept.contains("gear") ? kept["gear"] : Json();
}

User::Ptr User::Create(const std::string& jsonData) {
    try {
        return ReadRecord(jsonData);
    } catch (const std::exception& error) {
        Log::Info(fmt::format("Error parsing user account data: {}", error.what()));
        return nullptr;
    }
}

std::string User::ToJSON() const {
    Json record = Json::object();
    for (const char* name : JSON_USER_FIELDS) WriteProperty(record, *this, name);
    UserEconomy::ToJSONWriter(record);
    UserCards::ToJSONWriter(record);
    record["analytics"] = analytics->ToFileJSON();
    record[kChangesKey] = GoodsChanges::Saved();
    return JsonText::Write(record);
}

void User::CopyUserdata(const User& account) {
    const std::string heldPassword = password;
    for (const char* name : UserdataKeys)
        Instance::Of(*this).Copy(*TypeOf<User>().FindMember(name), Instance::Of(account));
    if (password.empty()) password = heldPassword;
}

bool User::AddXP(int points) {
    const int levelBefore = level;
    xp =
        static_cast<int>(std::clamp<std::int64_t>(std::int64_t{xp} + std::max(0, points), 0, protocol::kMostOfAnyGood));
    const bool leveledUp = GameBalance::UserLevelUpCheck();
    if (this == Current.get()) GoodsChanges::Experience(std::max(0, points), levelBefore, level);
    return leveledUp;
}

bool User::IsFirstTimeUser() { return Current && Current->analytics->games_played < kFirstTimeRaces; }

void User::SyncRemoteInventory() {
    // A hero or pet whose purchase is still on its way goes after it, in the order they were made.
    if (!Current) return;
    GoodsChanges::Choose(Current->inventory, Current->pet_id);
    GoodsChanges::Send();
}

void User::SyncRemoteStatuses() {
    if (!Current) return;
    const Json statuses = {{"verified", Current->verified},
                           {"hacked", Current->hacked},
                           {"paid", Current->paid},
                           {"rated", Current->rated}};
    RestAPI::UserUpdate(
        statuses, {}, [](ErrorCode code) { Log::Info("Error updating user status data: " + ErrorMap::Message(code)); });
}

void User::Forget() {
    Log::Info("The saved player is set aside, and the game starts as for a new one");
    Files::SetAside(LocalFile());
    Files::SetAside(Files::SpareOf(LocalFile()));
    GoodsChanges::Forget();
    Current = nullptr;
}

void User::LoginLocalWithAccount(Ptr account) {
    if (!account) return;
    Current = std::move(account);
    Current->HasLoggedIn = true;
    SyncLocal();
}

void User::Logout() {
    if (!Current) return;
    DropLinks(*Current);
    Current->HasLoggedIn = false;
    SyncLocal();
    ClientEvent::Emit(ClientEvent::USER_LOGOUT);
}

bool User::IsLinkedToService(const Type* serviceType) const {
    const auto link = LinkFor(serviceType);
    return link && this->*link->isLinked;
}

void User::LinkToService(const ISocialService& service) {
    if (const auto link = LinkFor(&service.GetType())) {
        if (IsFacebook(&service)) {
            registered = HasLoggedIn = true;
            fbAccessToken = service.Token();
        } else {
            DropLinks(*this);
        }
        this->*link->isLinked = true;
        this->*link->id = service.UserId();
    }
    SyncLocal();
}

std::string User::LocalServiceUserID(const ISocialService& service) const {
    const auto link = LinkFor(&service.GetType());
    return link ? this->*link->id : std::string();
}

} // namespace Trevalon
