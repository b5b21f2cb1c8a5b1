/*
 * Answers from the setup that `Start` stores, and keeps the player's permission as the signed-in
 * flag of a `ServiceAccount`, so that it outlasts the run. Before `Start`, registering and opening
 * do nothing.
 */
#include "platform/push/PushService.h"

#include <optional>

#include "engine/reflect/Reflect.h"
#include "platform/login/ServiceAccount.h"
#include "protocol/TextForms.h"

namespace platform {
namespace {

/// Signed in once the player has allowed notifications.
constexpr ServiceAccount kAccount("push");

std::optional<PushService::Setup> started;
int notificationCount = 0;

} // namespace

REFLECT(NotificationPayload)
    .Field("notificationID", &NotificationPayload::notificationID)
    .Field("title", &NotificationPayload::title)
    .Field("body", &NotificationPayload::body)
    .Field("additionalData", &NotificationPayload::additionalData);

REFLECT(PushService).StaticMethod("Open", &PushService::Open);

void PushService::Start(Setup setup) {
    started = std::move(setup);
    if (started->promptAutomatically) RegisterForPushNotifications();
}

void PushService::RegisterForPushNotifications() {
    if (started && !kAccount.IsSignedIn()) kAccount.SetSignedIn(true);
}

void PushService::RequestIds(const std::function<void(const std::string&, const std::string&)>& onIds) {
    if (!started) return onIds("", "");
    // The id is given without permission, the token only with it. Since the token digests both ids
    // together, another app id yields another token.
    onIds(kAccount.Id(), kAccount.IsSignedIn() ? protocol::Md5Hex(started->appId + kAccount.Id()) : "");
}

void PushService::Open(const std::string& title, const std::string& body, const engine::Value& additionalData) {
    // The number grows only when there is a handler, so the first notification delivered in a run
    // is "1".
    if (started && started->onOpened)
        started->onOpened({std::to_string(++notificationCount), title, body, additionalData});
}

} // namespace platform
