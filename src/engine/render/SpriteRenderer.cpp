/*
 * Draws one sprite around its object's origin, either as a single rectangle or, when a tiled size
 * or scroll offset is set, as a mesh of repeats. Drawing and bounds both start from Placement,
 * whose rectangle runs backwards along a flipped axis. The mesh is kept between draws and rebuilt
 * when its rectangle or picture range changes.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Painter.h"

namespace engine {

REFLECT(SpriteRenderer, Renderer)
    .Field("sprite", &SpriteRenderer::sprite)
    .Field("color", &SpriteRenderer::color)
    .Field("flipX", &SpriteRenderer::flipX)
    .Field("flipY", &SpriteRenderer::flipY)
    .Field("blend", &SpriteRenderer::blend)
    .Field("tiledSize", &SpriteRenderer::tiledSize)
    .Field("uvOffset", &SpriteRenderer::uvOffset);

Rect SpriteRenderer::LocalBounds() const {
    if (!sprite) return {};
    const Rect placed = Placement();
    return {std::min(placed.x, placed.x + placed.width), std::min(placed.y, placed.y + placed.height),
            std::abs(placed.width), std::abs(placed.height)};
}

void SpriteRenderer::Draw(const Painter& painter) {
    if (!sprite) return;
    const Rect rect = Placement();
    if (tiledSize == Vec2(0) && uvOffset == Vec2(0)) {
        const Rect part{rect.x + rect.width * shownPart.x, rect.y + rect.height * shownPart.y,
                        rect.width * shownPart.width, rect.height * shownPart.height};
        return painter.Draw(sprite, shownPart == Painter::kWhole ? rect : part, shownPart, color, blend);
    }

    const Vec2 start = glm::fract(uvOffset);
    // Counted in whole pictures: a sprite 2 units wide, tiled over 5 and scrolled by 0.25, runs
    // from 0.25 to 2.75.
    const Rect uv = Rect::Between(start, start + glm::abs(rect.Size()) / sprite->Size());
    if (rect != m_repeatsRect || uv != m_repeatsUv) {
        m_repeatsRect = rect;
        m_repeatsUv = uv;
        m_repeats.Clear();
        m_repeats.AddRepeating(rect, uv);
    }
    painter.Draw(sprite, m_repeats, color, blend);
}

/// From where the picture's bottom left goes to where its top right goes.
Rect SpriteRenderer::Placement() const {
    const float width =
        (tiledSize.x > 0 ? tiledSize.x : sprite->pixelSize.x / sprite->pixelsPerUnit) * (flipX ? -1 : 1);
    const float height =
        (tiledSize.y > 0 ? tiledSize.y : sprite->pixelSize.y / sprite->pixelsPerUnit) * (flipY ? -1 : 1);
    // Flipping mirrors about the pivot: width 2 with pivot 0.5 gives x = 1 and width -2, so it
    // runs from 1 to -1.
    return {-sprite->pivot.x * width, -sprite->pivot.y * height, width, height};
}

} // namespace engine
