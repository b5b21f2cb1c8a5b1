#pragma once

#include <map>
#include <string>

namespace Trevalon {

enum class NotificationPopupType { LEVEL, LEAGUE, ACHIEVEMENT, CLOSE_TO_LEVEL };

/// Toasts about the player's progress, each shown once for its event. The preferences hold, for each kind, the value
/// that the player has seen and whether the toast has been sent. All but `Init` and `DeleteAll` need a current player.
class NotificationPopup {
public:
    static inline bool IsInitialized = false;

    static void Init();

    /// Whether the player has come further than they have seen. When not, the next toast of that kind is due again.
    static bool HasNewEvent(NotificationPopupType type, bool reset);
    /// The present value counts as seen.
    static void Reset(NotificationPopupType type);
    static void ResetNotification(NotificationPopupType type);
    /// From this call on the answer is yes.
    static bool HasSendNotification(NotificationPopupType type);
    /// Achievements have no toast.
    static void SendNotification(NotificationPopupType type, bool forceSend);
    static std::string GetNotificationKey(NotificationPopupType type);
    static void DeleteAll();

private:
    static const std::map<NotificationPopupType, std::string> localKeys;
};

} // namespace Trevalon
