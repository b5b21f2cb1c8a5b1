/*
 * Fills the service list and ties game events to the reports inherited from Analytics. Init builds
 * the services chosen by the compile-time flags, subscribes to the event bus under one observer
 * name, and then sets the reporting switch. From there on the events drive everything: a handler
 * turns its event into a Send call, which passes it to the services.
 */
#include "game/ads_analytics/AnalyticsService.h"

#include "game/ads_analytics/services/GA_AnalyticsService.h"
#include "game/ads_analytics/services/Google_AnalyticsService.h"
#include "game/ads_analytics/services/UA_AnalyticsService.h"
#include "game/backend/User.h"
#include "game/core/events/ClientEvent.h"
#include "game/core/events/RaceEvent.h"
#include "game/core/events/UIEvent.h"
#include "game/core/events/UserEvent.h"
#include "game/race/network/NetworkEvent.h"
#include "game/shell/Globals.h"
#include "game/social/chat/ChatEvent.h"
#include "platform/analytics/CustomEventClient.h"

namespace Trevalon {

namespace {

constexpr auto kObserver = "Analytics";

// The handler keeps the bare pointer, so `action` must outlive the subscription. String constants
// do.
template <class Event>
void ReportAsAction(const char* eventName, const char* action) {
    GameEvent::On<Event>(kObserver, eventName, [action] { Analytics::SendActionEvent(action); });
}

} // namespace

void AnalyticsService::Init() {
    // Without this a second Init would add the same services again and each report would go out
    // twice.
    supportedServices.clear();
    if (useGoogleAnalytics) supportedServices.push_back(std::make_unique<Google_AnalyticsService>());
    if (useGameAnalytics) supportedServices.push_back(std::make_unique<GA_AnalyticsService>());
    if (useEngineAnalytics) supportedServices.push_back(std::make_unique<UA_AnalyticsService>());
    InitEvents();
    // Developer mode still builds the services and subscribes; the reports are then dropped in
    // ToEveryService.
    IsEnabled = !Globals::ISDEVELOPER;
}

void AnalyticsService::InitCrashReport() { platform::CustomEventClient::EnableCrashReports(); }

void AnalyticsService::InitEvents() {
    // Removes the subscriptions of an earlier Init, which would otherwise report each event once
    // more per call.
    GameEvent::UnsubscribeAll(kObserver);
    GameEvent::On<ClientEvent>(kObserver, ClientEvent::USER_LOGIN_SUCCESS, StartSession);
    // The id is read when this event fires rather than at the login itself, by which time
    // `User::Current` must be set.
    GameEvent::On<ClientEvent>(kObserver, ClientEvent::USER_DATA_UPDATED_AFTER_LOGIN,
                               [] { SetUserID(User::Current->id); });
    GameEvent::On<UIEvent>(kObserver, UIEvent::VIEW_SHOWING, [](const UIEvent& e) { SendShowViewEvent(e.viewName); });
    GameEvent::On<UserEvent>(kObserver, UserEvent::ON_NEW_LEVEL, [] { SendLevelUpEvent(User::Current->level); });
    GameEvent::On<UserEvent>(kObserver, UserEvent::ON_NEW_LEAGUE, [] { SendLeagueUpEvent(User::Current->league_id); });

    ReportAsAction<RaceEvent>(RaceEvent::RACE_READY, AnalyticsGlobals::RaceStarted);
    ReportAsAction<RaceEvent>(RaceEvent::LOCAL_PLAYER_FINISHED, AnalyticsGlobals::RaceFinished);
    ReportAsAction<RaceEvent>(RaceEvent::PLAYER_QUIT_RACE, AnalyticsGlobals::RaceQuit);
    ReportAsAction<NetworkEvent>(NetworkEvent::PHOTON_ON_CONNECT_ERROR, AnalyticsGlobals::RaceConnectError);

    constexpr std::pair<const char*, const char*> chatActions[] = {
        {ChatEvent::SEND_MESSAGE, "SendMessage"}, {ChatEvent::REMOVE_CONTACT, "RemoveContact"},
        {ChatEvent::BLOCK_CONTACT, "BlockContact"}, {ChatEvent::UNBLOCK_CONTACT, "UnblockContact"},
        {ChatEvent::ADD_CONTACT, "AddContact"}, {ChatEvent::FRIEND_REQUEST, "FriendRequest"},
    };
    for (const auto& [event, action] : chatActions)
        GameEvent::On<ChatEvent>(kObserver, event, [action = action] { SendActionEvent("CHAT", action); });
}

} // namespace Trevalon
