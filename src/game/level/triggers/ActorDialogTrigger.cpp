/*
 * Registers the dialog's settings by name. The class keeps BaseTrigger's empty UpdateColliderSize,
 * so the inherited width and height do not shape its box.
 */
#include "game/level/triggers/ActorDialogTrigger.h"

#include "engine/reflect/Reflect.h"

namespace Trevalon {

REFLECT(ActorDialogTrigger, BaseTrigger)
    .Field("DialogID", &ActorDialogTrigger::DialogID)
    .Field("ActorIcon", &ActorDialogTrigger::ActorIcon)
    .Field("EventID", &ActorDialogTrigger::EventID)
    .Field("EventIDOnClose", &ActorDialogTrigger::EventIDOnClose)
    .Field("CloseOnTap", &ActorDialogTrigger::CloseOnTap)
    .Field("ContinueMessage", &ActorDialogTrigger::ContinueMessage);

} // namespace Trevalon
