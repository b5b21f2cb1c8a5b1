/*
 * Passes the object itself to the bus as the observer whose subscriptions end.
 */
#include "game/core/events/IGameEvent.h"

#include <stdexcept>

namespace Trevalon {

void IGameEvent::Unsubscribe(std::string_view type) {
    GameEvent::Unsubscribe(AsObject(), type);
}

void IGameEvent::UnsubscribeAll() {
    GameEvent::UnsubscribeAll(AsObject());
}

Object* IGameEvent::AsObject() {
    // Object is no base of IGameEvent, so the full object decides at run time whether it has one.
    auto* object = dynamic_cast<Object*>(this);
    if (!object) throw std::logic_error("An IGameEvent must also derive from Object");
    return object;
}

} // namespace Trevalon
