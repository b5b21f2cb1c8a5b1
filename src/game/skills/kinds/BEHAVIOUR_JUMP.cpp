/*
 * Sends one jump for the caster's racer from the client that controls it, then ends.
 */
#include "game/skills/kinds/BEHAVIOUR_JUMP.h"

#include "engine/reflect/Reflect.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterNetwork.h"
#include "game/characters/CharacterPhysics.h"

namespace Trevalon {

REFLECT(BEHAVIOUR_JUMP, SkillBehaviour);

void BEHAVIOUR_JUMP::OnCast() {
    const auto racer = CasterRacer();
    if (!racer || !racer->IsMine()) return;
    int& jumps = racer->Physics->JumpCount;
    // A used-up count of 2 goes back to 1 and sends true; a count of 0 stays and sends false.
    if (jumps == 2) jumps = 1;
    racer->Network->SendRPC_Jump(jumps == 1);
    LateDeactivate();
}

} // namespace Trevalon
