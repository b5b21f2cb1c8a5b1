#include "game/backend/UserStatusService.h"

#include <nlohmann/json.hpp>

#include "engine/app/Log.h"
#include "game/backend/JsonText.h"
#include "game/backend/RestAPI.h"
#include "game/backend/User.h"
#include "game/core/events/RaceEvent.h"
#include "game/core/localization/ErrorMap.h"
#include "game/core/localization/L.h"
#include "game/core/timing/Timer.h"
#include "game/shell/GameBoot.h"
#include "game/shell/Globals.h"
#include "game/shell/views/GenericDialogView.h"
#include "game/social/friends/UserFriends.h"
#include "game/social/friends/UserRequests.h"

namespace Trevalon {
namespace {

constexpr auto kName = "UserStatusService";

void OnStatus(const std::string& text) {
    const auto reply = JsonText::Read(text);
    if (reply.is_discarded()) return Log::Info("Status returned invalid json data");
    const auto requests = reply.find("requests");
    if (requests == reply.end() || !requests->is_array() || requests->empty()) return;
    UserFriends::UpdateFriends([reply] { UserRequests::ParseRequestsFromData(reply); });
}

void OnPollFailed(ErrorCode code) {
    UserStatusService::StopPolling();
    // Polling has stopped, so only this offer leads back: it must not be lost behind another dialog.
    GenericDialogView::OpenOrWait(ErrorMap::Message(code), GameBoot::ReloadApp, L::T("reload", "Reload"));
}

} // namespace

void UserStatusService::Init() {
    StartPolling();
    GameEvent::UnsubscribeAll(kName);
    GameEvent::On<RaceEvent>(kName, RaceEvent::COUNTDOWN_STARTED, [] { UpdateStatus(UserStatus::RACING); });
    GameEvent::On<RaceEvent>(kName, RaceEvent::RACE_IS_ENDING, [] { UpdateStatus(UserStatus::ONLINE); });
}

void UserStatusService::StartPolling() {
    if (std::exchange(IsPolling, true)) return;
    Timer::Create(Globals::STATUS_POLL_TIME)->Tag(kName)->Unique()->OnStep(Poll)->Owner(kName)->Start();
}

void UserStatusService::StopPolling() {
    IsPolling = false;
    Timer::StopAll(kName);
}

void UserStatusService::Poll() {
    if (User::Current && User::Current->HasLoggedIn && Globals::IsOnline)
        RestAPI::GetUserStatus(OnStatus, OnPollFailed);
}

void UserStatusService::UpdateStatus(UserStatus state) {
    if (Globals::IsOnline) RestAPI::UserUpdate({{"status", static_cast<int>(state)}});
}

std::string UserStatusService::StatusString(UserStatus status) {
    switch (status) {
        case UserStatus::OFFLINE: return L::T("user_status_offline", "offline");
        case UserStatus::ONLINE: return L::T("user_status_online", "online");
        case UserStatus::RACING: return L::T("user_status_racing", "racing");
        default: return {};
    }
}

Color UserStatusService::StatusColor(UserStatus status) {
    switch (status) {
        case UserStatus::ONLINE: return {0, 0, 1, 1};
        case UserStatus::RACING: return {68 / 255.f, 128 / 255.f, 0, 1};
        default: return {1, 0, 0, 1};
    }
}

} // namespace Trevalon
