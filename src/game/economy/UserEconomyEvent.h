#pragma once

#include "game/core/events/GameEvent.h"

namespace Trevalon {

/// The economy script's way into the game.
struct UserEconomyEvent : Payload<UserEconomyEvent> {
    static constexpr auto STORE_SOURCE_COMPILED = "STORE_SOURCE_COMPILED";
    /// No other source will follow in this start-up.
    static constexpr auto STORE_SOURCE_READY = "STORE_SOURCE_READY";
};

} // namespace Trevalon
