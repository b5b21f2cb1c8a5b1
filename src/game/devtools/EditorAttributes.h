#pragma once

#include <string>
#include <vector>

#include "engine/reflect/Type.h"
#include "game/core/events/GameEvent.h"

/// How authoring tools present a field; put one on a member in its reflection table with `.Mark(...)`.
namespace Trevalon {

struct TooltipAttribute {
    std::string text;
};

/// The text field holds one of the event names of this payload class.
struct EventDropDownAttribute {
    const Type* type = nullptr;

    const Type* GetEventType() const { return type; }
    std::vector<std::string> GetEventList() const { return GameEvent::GetEventTypes(type).value(); }
    const std::string& GetLabel() const { return type->Name(); }
};

} // namespace Trevalon
