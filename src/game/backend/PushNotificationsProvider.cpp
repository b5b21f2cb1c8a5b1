/*
 * Ties the push service to the player's record and to the game's Lua handler. Init registers the
 * types with LuaMap, starts the service if an app ID is configured, and asks for the player's push
 * ID, which OnUserID saves locally and sends to the backend. An opened notification goes to
 * "PushNotificationsHandler", while the reflected static methods offer the actions: a reward to
 * claim or a move to the lobby.
 */
#include "game/backend/PushNotificationsProvider.h"

#include <nlohmann/json.hpp>

#include "engine/app/Device.h"
#include "engine/app/Log.h"
#include "engine/reflect/Reflect.h"
#include "game/backend/RestAPI.h"
#include "game/backend/User.h"
#include "game/core/Helpers.h"
#include "game/core/events/ClientEvent.h"
#include "game/core/localization/ErrorMap.h"
#include "game/core/localization/L.h"
#include "game/core/lua/LuaMap.h"
#include "game/core/timing/Timer.h"
#include "game/economy/UserEconomy.h"
#include "game/economy/ledger/Store.h"
#include "game/shell/DeviceInfo.h"
#include "game/shell/ui/ViewManager.h"
#include "platform/push/PushService.h"

namespace Trevalon {
namespace {

using platform::NotificationPayload;
using platform::PushService;

constexpr float kLobbyDelaySeconds = 0.1f;

void OnUserID(const std::string& playerID, const std::string& /*pushToken*/) {
    // The ID is requested from more than one place, so one that is already stored ends here
    // without another save or backend call.
    if (playerID.empty() || !User::Current || User::Current->OneSignalID == playerID) return;
    User::Current->OneSignalID = playerID;
    User::SyncLocal();
    RestAPI::UserUpdate({{"OneSignalID", playerID}}, {}, [](ErrorCode code) {
        Log::Info("Error updating user OneSignalID: " + ErrorMap::Message(code));
    });
}

void HandleNotificationOpened(const NotificationPayload& payload) {
    // Keeps a failing Lua handler from throwing into the push service that called it.
    try {
        LuaMap::Call("PushNotificationsHandler", {ToValue(payload)});
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
}

void AskForPermission() {
    PushService::RegisterForPushNotifications();
    // Init has already asked for the ID before the permission was requested, so it is asked for
    // again here.
    PushService::RequestIds(OnUserID);
}

/// iOS lets a game ask only once, so there it waits for a good moment.
void StartService(const std::string& appId) {
    const bool asksLater = Device::Platform() == PhonePlatform::Ios;
    PushService::Start({.appId = appId, .promptAutomatically = !asksLater, .onOpened = HandleNotificationOpened});
    if (asksLater)
        GameEvent::On<ClientEvent>("PushPermissions", ClientEvent::ASK_FOR_PUSH_PERMISSIONS,
                                   [] { AskForPermission(); });
}

const char* InlineIconOf(const std::string& currencyID) {
    if (currencyID == "coins") return "6";
    return currencyID == "diamonds" ? "4" : "";
}

} // namespace

REFLECT(PushNotificationsProvider)
    .StaticMethod("Init", &PushNotificationsProvider::Init)
    .StaticMethod("RewardCurrency", &PushNotificationsProvider::RewardCurrency)
    .StaticMethod("EnterRace", &PushNotificationsProvider::EnterRace)
    .StaticMethod("EnterRaceChallenge", &PushNotificationsProvider::EnterRaceChallenge);

void PushNotificationsProvider::Init() {
    // The flag is set before the app ID is looked up, so a call that finds none is not made good
    // by a later one.
    if (std::exchange(isInitialized, true)) return;
    LuaMap::RegisterType<PushNotificationsProvider>();
    LuaMap::RegisterType<NotificationPayload>();

    const std::string appId = LuaMap::GetAsText("ONE_SIGNAL_APP_ID").value_or("");
    // The types are registered above this return, so Lua has them even without push notifications.
    if (appId.empty()) return;
    if (!Device::IsEditor()) StartService(appId);
    PushService::RequestIds(OnUserID);
}

void PushNotificationsProvider::RewardCurrency(const std::string& currencyID, int amount) {
    // For 50 coins the text is the number 50 followed by sprite 6 of "icons".
    const std::string reward = fmt::format("{}<sprite=\"icons\" index={}>", amount, InlineIconOf(currencyID));
    const std::string message = Helpers::Replace(L::T("offer_wall_reward_message"), "{reward}", reward);
    // Nothing is given until the player claims. The values are captured by copy, because the
    // dialog outlasts this call, and the sync follows Give so that it covers the new amount.
    ViewManager::ShowNotificationDialog(message, L::T("claim"), [currencyID, amount] {
        Store::Give(currencyID, amount);
        UserEconomy::SyncVirtualItemPurchases();
    });
}

void PushNotificationsProvider::EnterRace() {
    // Returns at once, and the transition starts when the timer ends.
    Timer::Wait(kLobbyDelaySeconds, [] {
        ViewManager::TransitionTo("Lobby", {}, DeviceInfo::IsLowProfile());
    })->Start();
}

void PushNotificationsProvider::EnterRaceChallenge(const std::string& /*password*/) { EnterRace(); }

} // namespace Trevalon
