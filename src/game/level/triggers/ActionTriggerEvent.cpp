/*
 * Packs the text into the event's payload and emits it under a type name that the caller chooses.
 */
#include "game/level/triggers/ActionTriggerEvent.h"

#include "engine/reflect/Reflect.h"

namespace Trevalon {

REFLECT(ActionTriggerEvent, GameEvent).Field("data", &ActionTriggerEvent::data);

void ActionTriggerEvent::Emit(std::string_view type, Value sender, std::string data) {
    Payload::Emit(type, std::move(sender), {.data = std::move(data)});
}

} // namespace Trevalon
