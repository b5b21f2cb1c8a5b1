#pragma once

#include "engine/scene/Component.h"
#include "game/core/Prelude.h"

namespace Trevalon {

/// Moves its object along with another, without becoming its child.
class AttachToTransform : public Component {
public:
    void AttachTo(Ref<Transform> followed);
    void Detach() { attachTo = nullptr; }

private:
    void OnUpdate() override;

    Ref<Transform> attachTo;
    /// Where the two were at the moment of attaching.
    Vec3 attachPosition{0};
    Vec3 localPosition{0};
};

} // namespace Trevalon
