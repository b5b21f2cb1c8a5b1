/*
 * Decides when a progress toast is due and shows it once. Level, league and achievements each have
 * a stored baseline to compare with, while closeness to the next level is worked out afresh; every
 * kind also has a sent flag, under its key with "Notif" added. HasNewEvent clears the flag when
 * nothing is pending, and SendNotification sets it. A logout or a successful social link deletes
 * all of these values.
 */
#include "game/social/NotificationPopup.h"

#include "engine/app/Preferences.h"
#include "game/backend/User.h"
#include "game/core/events/ClientEvent.h"
#include "game/economy/GameBalance.h"
#include "game/quests/achievements/Achievements.h"
#include "game/social/NotificationMap.h"
#include "game/social/Notifications.h"

namespace Trevalon {
namespace {

using enum NotificationPopupType;

constexpr auto kObserver = "NotificationPopup";
constexpr int kCloseToLevelXP = 50;

/// How far the player has come, for the kinds that have a baseline.
std::optional<int> Progress(NotificationPopupType type) {
    switch (type) {
        case LEVEL: return User::Current->level;
        case LEAGUE: return User::Current->league_id;
        case ACHIEVEMENT: return Achievements::CompletedLevelCount();
        default: return {};
    }
}

bool IsCloseToLevel() {
    const int level = User::Current->level;
    const int needed = GameBalance::GetXPForLevelAdditive(level - 1) + GameBalance::GetXPForLevel(level);
    // If 1000 is needed, 951 XP leaves 49 and counts as close, while 950 leaves 50 and does not.
    return needed - User::Current->xp < kCloseToLevelXP;
}

std::string ToastText(NotificationPopupType type) {
    switch (type) {
        case LEVEL: return NotificationMap::LEVEL_UP(std::to_string(User::Current->level));
        case LEAGUE:
            return NotificationMap::LEAGUE_PROMOTION(GameBalance::GetLeagueNameById(User::Current->league_id, true));
        case CLOSE_TO_LEVEL: return NotificationMap::CLOSE_TO_NEW_LEVEL();
        // Achievements end up here, and SendNotification shows nothing for an empty text.
        default: return {};
    }
}

} // namespace

// Every kind needs a key here, since GetNotificationKey uses `at`, which throws when there is
// none.
const std::map<NotificationPopupType, std::string> NotificationPopup::localKeys = {
    {LEVEL, "LastLevel"},
    {LEAGUE, "LastLeague"},
    {ACHIEVEMENT, "LastCompletedAchievements"},
    {CLOSE_TO_LEVEL, "CloseToLevel"},
};

void NotificationPopup::Init() {
    // A second call returns here, so the observers are registered once.
    if (std::exchange(IsInitialized, true)) return;
    GameEvent::On<ClientEvent>(kObserver, ClientEvent::USER_LOGOUT, DeleteAll);
    GameEvent::On<ClientEvent>(kObserver, ClientEvent::SOCIAL_USER_LINKED, [](const ClientEvent& e) {
        if (e.errorCode == ErrorCode::SUCCESS) DeleteAll();
    });
}

bool NotificationPopup::HasNewEvent(NotificationPopupType type, bool reset) {
    if (!localKeys.contains(type)) return false;
    const std::optional<int> progress = Progress(type);
    // Without a stored baseline the present value stands in for it and nothing is pending. At
    // level 7 a stored 6 is pending, a stored 7 is not.
    const bool isPending = progress ? Preferences::GetInt(localKeys.at(type), *progress) < *progress
                                    : type == CLOSE_TO_LEVEL && IsCloseToLevel();
    // Must follow the comparison, because it sets the baseline to the present value.
    if (reset) Reset(type);
    if (!isPending) ResetNotification(type);
    return isPending;
}

void NotificationPopup::Reset(NotificationPopupType type) {
    if (const std::optional<int> progress = Progress(type)) Preferences::SetInt(localKeys.at(type), *progress);
}

void NotificationPopup::ResetNotification(NotificationPopupType type) { Preferences::SetInt(GetNotificationKey(type), 0); }

bool NotificationPopup::HasSendNotification(NotificationPopupType type) {
    // Read before the flag is set, or the answer would be yes from the first call.
    const bool wasSent = Preferences::GetInt(GetNotificationKey(type)) != 0;
    Preferences::SetInt(GetNotificationKey(type), 1);
    return wasSent;
}

void NotificationPopup::SendNotification(NotificationPopupType type, bool forceSend) {
    // The flag is checked first, so that a forced toast marks its kind as sent too.
    if (HasSendNotification(type) && !forceSend) return;
    if (const std::string text = ToastText(type); !text.empty()) Notifications::Show(text);
}

std::string NotificationPopup::GetNotificationKey(NotificationPopupType type) { return localKeys.at(type) + "Notif"; }

void NotificationPopup::DeleteAll() {
    for (const auto& [type, baselineKey] : localKeys) {
        Preferences::DeleteKey(baselineKey);
        Preferences::DeleteKey(GetNotificationKey(type));
    }
}

} // namespace Trevalon
