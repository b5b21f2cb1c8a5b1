#pragma once

#include "game/core/ErrorCode.h"
#include "game/core/events/GameEvent.h"

namespace Trevalon {

/// Requests to the sound table.
struct SoundEvent : Payload<SoundEvent> {
    /// Starts the menu music unless it is playing.
    static constexpr auto REFRESH_MUSIC_PLAYBACK = "REFRESH_MUSIC";
    static constexpr auto ERROR_RESPONSE_SOUND = "ERROR_RESPONSE_SOUND";

    ErrorCode error = ErrorCode::SUCCESS;
};

} // namespace Trevalon
