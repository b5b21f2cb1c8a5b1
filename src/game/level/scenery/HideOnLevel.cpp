/*
 * Switches its object off when the progress for the race's lowest player level falls short of the
 * checkpoint; an equal one keeps it.
 */
#include "game/level/scenery/HideOnLevel.h"

#include "engine/reflect/Reflect.h"
#include "game/economy/GameBalance.h"
#include "game/level/RaceWorld.h"

namespace Trevalon {

REFLECT(HideOnLevel, Component).Field("progressCheckpoint", &HideOnLevel::progressCheckpoint);

void HideOnLevel::OnStart() {
    if (GameBalance::GetProgressByLevel(RaceWorld::MinPlayerLevel()) < progressCheckpoint)
        GetObject()->SetActive(false);
}

} // namespace Trevalon
