#pragma once

#include "game/level/objects/RaceNetworkObject.h"

namespace Trevalon {

/// A switch that is thrown on all clients each time a racer enters its collider.
class ColliderTrigger : public RaceNetworkObject, public ITriggerListener {
public:
    /// The switch's state, which has nothing to do with the component's.
    bool IsEnabled = false;

    void GotCommand(const std::string& cmd) override;
    virtual void Toggle() {}

protected:
    void OnCreate() override;

private:
    void OnTriggerEnter(Ref<Collider> other) override;
};

} // namespace Trevalon
