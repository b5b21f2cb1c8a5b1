/*
 * Makes the three parts of a toast known to the reflection under their own names.
 */
#include "game/social/NotificationMessage.h"

#include "engine/reflect/Reflect.h"

namespace Trevalon {

REFLECT(NotificationMessage, Component)
    .Field("group", &NotificationMessage::group)
    .Field("message", &NotificationMessage::message)
    .Field("background", &NotificationMessage::background);

} // namespace Trevalon
