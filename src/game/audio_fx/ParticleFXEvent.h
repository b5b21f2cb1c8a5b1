#pragma once

#include <optional>
#include <string>

#include "game/core/events/GameEvent.h"

namespace Trevalon {

/// Stops effects without holding them: `ParticleFXEvent::Emit(ParticleFXEvent::STOP_ALL, GetObject(), {.tag = "ghost"})`.
/// A sender that is a scene object narrows the request to the effects that it owns.
struct ParticleFXEvent : Payload<ParticleFXEvent> {
    static constexpr auto STOP_ALL = "STOP_ALL"; ///< tag, if any
    static constexpr auto STOP_ALL_SMOOTH = "STOP_ALL_SMOOTH";
    static constexpr auto STOP = "STOP"; ///< id
    static constexpr auto STOP_SMOOTH = "STOP_SMOOTH"; ///< id

    std::optional<std::string> id{};
    std::optional<std::string> tag{};
};

} // namespace Trevalon
