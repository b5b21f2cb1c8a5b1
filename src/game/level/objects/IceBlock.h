#pragma once

#include "game/level/objects/RaceNetworkObject.h"

namespace Trevalon {

/// A block that only a juggernaut can break.
class IceBlock : public RaceNetworkObject, public ITriggerListener {
public:
    void GotCommand(const std::string& cmd) override;
    void DestroyBlock();

private:
    void OnTriggerEnter(Ref<Collider> other) override;

    bool isTriggered = false;
    bool m_isBroken = false;
};

} // namespace Trevalon
