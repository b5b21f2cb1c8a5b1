#pragma once

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "game/core/Prelude.h"

namespace Trevalon {

/// Stretches the sprite on its object over a camera's whole view.
class UI_TransformFitToScreen : public Component {
public:
    /// The main camera when none is given.
    Ref<Camera> cam;

private:
    void OnStart() override { spriteRenderer = GetComponent<SpriteRenderer>(); }
    void OnUpdate() override;

    Ref<SpriteRenderer> spriteRenderer;
};

} // namespace Trevalon
