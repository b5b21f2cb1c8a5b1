#pragma once

#include "game/backend/HTTP.h"
#include "game/core/events/GameEvent.h"

namespace Trevalon {

/// A request to the backend has failed.
struct ErrorEvent : Payload<ErrorEvent> {
    static constexpr auto ERROR_THROWN = "ERROR_THROWN";
    static constexpr auto RETRY_ON_CONNECTION_ERROR = "RETRY_ON_CONNECTION_ERROR";
    static constexpr auto TOO_MANY_REQUESTS = "TOO_MANY_REQUESTS"; ///< message: the reply, JSON with a text in "error"

    ErrorCode code = ErrorCode::SUCCESS;
    std::string message;
    /// Set for a request that is to be sent again, or has been.
    HTTPRequestWrapper::Ptr request;
};

} // namespace Trevalon
