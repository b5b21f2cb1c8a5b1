#pragma once

#include "engine/scene/Component.h"
#include "game/core/Prelude.h"

namespace Trevalon {

/// Runs the emitter on its object faster or slower.
class ParticleSystemPlaybackSpeed : public Component {
public:
    float speed = 1;

private:
    void OnStart() override;
};

} // namespace Trevalon
