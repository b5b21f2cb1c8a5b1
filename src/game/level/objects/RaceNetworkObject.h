#pragma once

#include <string>

#include "engine/physics/Collider.h"
#include "game/core/Prelude.h"

namespace Trevalon {

/// A level object that changes only by commands, which go to every client of the room, the sender included.
class RaceNetworkObject : public Component {
public:
    /// The same on every client; see RaceWorld::AssignNetworkIDs.
    int LevelObjectID = -1;

    /// An object ignores the commands that it does not know.
    virtual void GotCommand(const std::string& /*cmd*/) {}
    virtual void SendCommand(const std::string& cmd);

    /// Only a racer's own client speaks for it, and only while it runs.
    static bool IsOwnRunningRacer(Ref<Collider> other);
};

} // namespace Trevalon
