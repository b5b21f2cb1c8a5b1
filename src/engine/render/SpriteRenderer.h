#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Shows a sprite in the world, with its pivot on the object.
class SpriteRenderer : public Renderer {
public:
    /// Nothing is drawn without one.
    const Sprite* sprite = nullptr;
    Color color;
    bool flipX = false;
    bool flipY = false;
    Blend blend = Blend::Alpha;
    /// When set, the sprite repeats over an area of this size in place of being shown once.
    Vec2 tiledSize{0};
    /// Scrolls the picture within its place, in whole pictures; what leaves on one side comes back on the other.
    Vec2 uvOffset{0};
    /// The part of the picture drawn, in fractions of it from its bottom left, in its own place: of a large picture
    /// only what can show, so that its page need hold no more (see `Texture::HoldOnly`). Not with `tiledSize` or
    /// `uvOffset`.
    Rect shownPart = Painter::kWhole;

    Rect LocalBounds() const override;
    void Draw(const Painter& painter) override;

private:
    Rect Placement() const;

    Mesh m_repeats;
    Rect m_repeatsRect;
    Rect m_repeatsUv;
};

} // namespace engine
