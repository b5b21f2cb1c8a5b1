#pragma once

#include "engine/render/SpriteRenderer.h"
#include "game/core/Prelude.h"

namespace Trevalon {

/// Scrolls the picture of its object's sprite renderer: falling water.
class ScrollUVs : public Component {
public:
    /// Whole pictures a second.
    Vec2 uvAnimationRate{-0.5f, 0};

private:
    void OnStart() override { m_renderer = GetComponent<SpriteRenderer>(); }
    void OnLateUpdate() override;

    Vec2 uvOffset{0};
    Ref<SpriteRenderer> m_renderer;
};

} // namespace Trevalon
