#pragma once

#include <functional>
#include <string>

#include "engine/reflect/Value.h"

namespace platform {

/// What a notification carries.
struct NotificationPayload {
    std::string notificationID;
    std::string title;
    std::string body;
    /// A table, for whoever handles the notification.
    engine::Value additionalData;
};

/// Stands in for the push service's client. No notification reaches a desktop by itself; `Open` plays one.
class PushService {
public:
    struct Setup {
        std::string appId;
        /// When false, the device has no push token until `RegisterForPushNotifications`.
        bool promptAutomatically = true;
        std::function<void(const NotificationPayload&)> onOpened;
    };

    static void Start(Setup setup);
    /// Asks for the player's permission, which is given and kept.
    static void RegisterForPushNotifications();
    /// Both are empty before `Start`.
    static void RequestIds(const std::function<void(const std::string& playerId, const std::string& pushToken)>& onIds);

    /// As when the player taps a notification.
    static void Open(const std::string& title, const std::string& body, const engine::Value& additionalData);
};

} // namespace platform
