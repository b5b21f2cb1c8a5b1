#pragma once

#include "game/core/events/GameEvent.h"

namespace Trevalon {

/// A character's speech bubble, which is the sender.
struct ActorDialogEvent : Payload<ActorDialogEvent> {
    static constexpr auto DIALOG_OPEN = "DIALOG_OPEN";
    static constexpr auto DIALOG_CLOSE = "DIALOG_CLOSE"; ///< As it begins to fade.
    static constexpr auto CUTSCENE_COMPLETED = "CUTSCENE_COMPLETED";
};

} // namespace Trevalon
