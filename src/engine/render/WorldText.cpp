/*
 * Lays out a text in world units around its object's origin and paints it through a text block
 * kept for reuse.
 */
#include "engine/render/WorldText.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/Window.h"

namespace engine {

REFLECT(WorldText, Renderer)
    .Field("text", &WorldText::m_text)
    .Field("color", &WorldText::color)
    .Field("style", &WorldText::style)
    .Property(
        "fontSize", [](WorldText& text) { return text.style.size; },
        [](WorldText& text, float size) { text.style.size = size; });

Rect WorldText::LocalBounds() const {
    m_block.Set(m_text, style);
    const Vec2 size(m_block.PreferredWidth(), m_block.PreferredHeight(m_block.PreferredWidth()));
    // With an alignment point of (0.5, 0.5) and a size of 4 by 1, the box runs from (-2, -0.5) to
    // (2, 0.5).
    const Vec2 corner = -AlignmentPoint(style.alignment) * size;
    return Rect::Between(corner, corner + size);
}

void WorldText::Draw(const Painter& painter) {
    // Also loads the current text and style into the block, so it has to come before the drawing.
    const Rect box = LocalBounds();
    m_block.Draw(painter, box, color, Window::Height() / (2 * Camera::kDefaultSize), m_block.SymbolCount());
}

} // namespace engine
