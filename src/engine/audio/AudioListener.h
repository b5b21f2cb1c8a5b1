#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// The ears: placed sounds are heard from the listener that was enabled last.
class AudioListener : public Component {
public:
    /// Where that listener is, or was last heard from if it is gone.
    static Vec2 Position();

private:
    void OnEnable() override;
};

} // namespace engine
