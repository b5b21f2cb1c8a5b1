/*
 * Describes ClientEvent to the reflection system. GameEvent::GetEventTypes reads the event names
 * from this table, and GameEvent::Param looks up the fields in it. Emitting and subscribing do not
 * go through it, since they use the constants themselves.
 */
#include "game/core/events/ClientEvent.h"

#include "engine/reflect/Reflect.h"

namespace Trevalon {

// A constant goes in under its own name, not its text: GetEventTypes gives ONLINE, while the bus
// matches ONLINE_MODE. A new field needs a line here before Param can find it.
REFLECT(ClientEvent, GameEvent)
    .StaticField("ONLINE", &ClientEvent::ONLINE)
    .StaticField("OFFLINE", &ClientEvent::OFFLINE)
    .StaticField("AUTO_PLAY", &ClientEvent::AUTO_PLAY)
    .StaticField("NEW_VERSION_AVAILABLE", &ClientEvent::NEW_VERSION_AVAILABLE)
    .StaticField("USER_LOGIN_SUCCESS", &ClientEvent::USER_LOGIN_SUCCESS)
    .StaticField("USER_LOGIN_ERROR", &ClientEvent::USER_LOGIN_ERROR)
    .StaticField("USER_DATA_UPDATED_AFTER_LOGIN", &ClientEvent::USER_DATA_UPDATED_AFTER_LOGIN)
    .StaticField("USER_LOGOUT", &ClientEvent::USER_LOGOUT)
    .StaticField("SOCIAL_USER_LINKED", &ClientEvent::SOCIAL_USER_LINKED)
    .StaticField("ASK_FOR_PUSH_PERMISSIONS", &ClientEvent::ASK_FOR_PUSH_PERMISSIONS)
    .StaticField("AD_IS_READY", &ClientEvent::AD_IS_READY)
    .StaticField("LOADING_PROGRESS", &ClientEvent::LOADING_PROGRESS)
    .StaticField("APP_IS_QUITING", &ClientEvent::APP_IS_QUITING)
    .StaticField("GAME_BOOT_COMPLETE", &ClientEvent::GAME_BOOT_COMPLETE)
    .StaticField("LANGUAGE_CHANGE", &ClientEvent::LANGUAGE_CHANGE)
    .StaticField("APPLICATION_PAUSE", &ClientEvent::APPLICATION_PAUSE)
    .StaticField("APPLICATION_UNPAUSE", &ClientEvent::APPLICATION_UNPAUSE)
    .Field("eventParam1", &ClientEvent::eventParam1)
    .Field("eventParam2", &ClientEvent::eventParam2)
    .Field("errorCode", &ClientEvent::errorCode);

} // namespace Trevalon
