/*
 * Carries news of the application's state over the event bus. An emitter passes one of the names,
 * a sender and the fields that go with the name. Payload stamps the first two on its own copy and
 * has GameEvent deliver it at once. Fields that the emitter leaves out keep their defaults.
 */
#pragma once

#include "game/core/ErrorCode.h"
#include "game/core/events/GameEvent.h"

namespace Trevalon {

/// The state of the application.
struct ClientEvent : Payload<ClientEvent> {
    // Subscribers match on this text, not on the constant's name.
    static constexpr auto ONLINE = "ONLINE_MODE";
    static constexpr auto OFFLINE = "OFFLINE_MODE";
    static constexpr auto AUTO_PLAY = "AUTO_PLAY_ENABLED";
    static constexpr auto NEW_VERSION_AVAILABLE = "NEW_VERSION_AVAILABLE";
    static constexpr auto USER_LOGIN_SUCCESS = "USER_LOGIN_SUCCESS";
    static constexpr auto USER_LOGIN_ERROR =
        "USER_LOGIN_ERROR"; ///< errorCode; eventParam1: the backend's reason, or ""
    static constexpr auto USER_DATA_UPDATED_AFTER_LOGIN = "USER_DATA_UPDATED_AFTER_LOGIN";
    static constexpr auto USER_LOGOUT = "USER_LOGOUT";
    static constexpr auto SOCIAL_USER_LINKED = "SOCIAL_USER_LINKED"; ///< sender: the service; errorCode
    static constexpr auto ASK_FOR_PUSH_PERMISSIONS = "ASK_FOR_PUSH_PERMISSIONS";
    static constexpr auto AD_IS_READY = "AD_IS_READY";
    static constexpr auto LOADING_PROGRESS = "LOADING_PROGRESS"; ///< eventParam1: from 0 to 1
    static constexpr auto APP_IS_QUITING = "APP_IS_QUITING";
    static constexpr auto GAME_BOOT_COMPLETE = "GAME_BOOT_COMPLETE";
    static constexpr auto LANGUAGE_CHANGE = "LANGUAGE_CHANGE"; ///< eventParam1: the language
    static constexpr auto APPLICATION_PAUSE = "APPLICATION_PAUSE";
    static constexpr auto APPLICATION_UNPAUSE = "APPLICATION_UNPAUSE";

    // Untyped, since the content varies with the event: a text for USER_LOGIN_ERROR, a number for
    // LOADING_PROGRESS.
    Value eventParam1;
    Value eventParam2;
    ErrorCode errorCode = ErrorCode::NONE;
};

} // namespace Trevalon
