/*
 * Sends a level object's commands through the network manager under its LevelObjectID, and tells
 * whether a collider belongs to this client's own unlocked racer.
 */
#include "game/level/objects/RaceNetworkObject.h"

#include "engine/reflect/Reflect.h"
#include "game/characters/Character.h"
#include "game/level/RaceWorld.h"
#include "game/race/network/NetworkManager.h"
#include "game/shell/Globals.h"

namespace Trevalon {

REFLECT(RaceNetworkObject, Component);

void RaceNetworkObject::SendCommand(const std::string& cmd) {
    NetworkManager::SendLevelObjectCommand(LevelObjectID, cmd);
}

bool RaceNetworkObject::IsOwnRunningRacer(Ref<Collider> other) {
    if (other->Tag() != Globals::TAG_PLAYERS) return false;
    const Ref<Character> racer = RaceWorld::GetCharacterByGO(other->GetObject());
    // The lookup can yield no character, so that is tested first.
    return racer && racer->IsMine() && !racer->IsLocked();
}

} // namespace Trevalon
