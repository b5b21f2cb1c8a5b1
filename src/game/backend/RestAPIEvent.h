#pragma once

#include "game/core/ErrorCode.h"
#include "game/core/events/GameEvent.h"

namespace Trevalon {

/// The backend has granted a token.
struct RestAPIEvent : Payload<RestAPIEvent> {
    static constexpr auto AUTH_REQUEST_RESOLVED = "AUTH_REQUEST_RESOLVED";

    std::string json;
    ErrorCode error = ErrorCode::SUCCESS;
};

} // namespace Trevalon
