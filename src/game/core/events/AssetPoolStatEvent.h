#pragma once

#include "game/core/ErrorCode.h"
#include "game/core/events/GameEvent.h"

namespace Trevalon {

/// An object left the AssetPool or came back. The sender is its pool id.
struct AssetPoolStatEvent : GameEvent {
    static constexpr auto READ = "READ";
    static constexpr auto RECYCLE = "RECYCLE";

    ErrorCode errorCode = ErrorCode::NONE;

    /// Every emission reuses one payload.
    static void Emit(std::string_view type, Value sender = {}, ErrorCode errorCode = ErrorCode::NONE);
};

} // namespace Trevalon
