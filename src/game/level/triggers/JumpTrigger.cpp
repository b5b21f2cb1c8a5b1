/*
 * Registers the jump chance and the single jump flag by name, beside BaseTrigger's fields.
 */
#include "game/level/triggers/JumpTrigger.h"

#include "engine/reflect/Reflect.h"

namespace Trevalon {

REFLECT(JumpTrigger, BaseTrigger)
    .Field("jumpChance", &JumpTrigger::jumpChance)
    .Field("forceSingleJump", &JumpTrigger::forceSingleJump);

} // namespace Trevalon
