/*
 * Probes the backend and turns each answer into the shared online flag plus an event.
 * CheckConnection hooks up the view events on first use, and both request callbacks end in
 * OnAnswer. While the flag is false, showing the Shop view starts a tagged timer that probes
 * again; hiding that view or a good answer stops it.
 */
#include "game/shell/ConnectionIntegrity.h"

#include "game/backend/RestAPI.h"
#include "game/core/events/ClientEvent.h"
#include "game/core/events/UIEvent.h"
#include "game/core/localization/L.h"
#include "game/core/timing/Timer.h"
#include "game/shell/Globals.h"
#include "game/shell/ui/ViewManager.h"

namespace Trevalon {

void ConnectionIntegrity::Init() {
    if (!std::exchange(IsInitialized, true)) InitEvents();
}

void ConnectionIntegrity::InitEvents() {
    const auto whenOfflineAtHome = [](void (*react)()) {
        return [react](const UIEvent& e) {
            if (!Globals::IsOnline && e.viewName == "Shop") react();
        };
    };
    GameEvent::UnsubscribeAll(timerTag);
    GameEvent::On<UIEvent>(timerTag, UIEvent::VIEW_SHOWING, whenOfflineAtHome(StartPolling));
    GameEvent::On<UIEvent>(timerTag, UIEvent::VIEW_HIDING, whenOfflineAtHome(StopPolling));
}

void ConnectionIntegrity::CheckConnection() {
    Init();
    // Set before the request leaves and cleared in OnAnswer, so a timer step that comes while an
    // answer is pending sends nothing.
    if (std::exchange(IsChecking, true)) return;
    RestAPI::CheckRestConnection([](const std::string&) { OnAnswer(true); }, [](ErrorCode) { OnAnswer(false); });
}

void ConnectionIntegrity::OnAnswer(bool isOnline) {
    // Cleared before the event goes out, so a listener can start a new probe from its handler.
    IsChecking = false;
    Globals::IsOnline = isOnline;
    ClientEvent::Emit(isOnline ? ClientEvent::ONLINE : ClientEvent::OFFLINE);
    if (isOnline) StopPolling();
}

void ConnectionIntegrity::StartPolling() {
    Timer::Create(Globals::CONNECTION_POLL_TIME)->Tag(timerTag)->Unique()->OnStep(CheckConnection)->Start();
}

void ConnectionIntegrity::StopPolling() { Timer::StopAll(timerTag); }

bool ConnectionIntegrity::IsOnline() { return Globals::IsOnline; }

bool ConnectionIntegrity::IsOnlineWithDialog() {
    if (!IsOnline()) ViewManager::ShowNotificationDialog(L::T("dialog_no_connection"));
    return IsOnline();
}

} // namespace Trevalon
