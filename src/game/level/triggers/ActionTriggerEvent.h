#pragma once

#include <string>
#include <string_view>

#include "game/core/events/GameEvent.h"

namespace Trevalon {

/// A scripted moment of a level. The level's own volumes choose the names.
struct ActionTriggerEvent : Payload<ActionTriggerEvent> {
    std::string data;

    static void Emit(std::string_view type, Value sender = {}, std::string data = {});
};

} // namespace Trevalon
