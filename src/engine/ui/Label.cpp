/*
 * Draws a text with its selection and caret, leaving the measuring to a `TextBlock` that is
 * brought up to date through `Block()` before each use.
 */
#include "engine/ui/Label.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Painter.h"
#include "engine/ui/Canvas.h"

namespace engine {

REFLECT(Label, Graphic).Field("text", &Label::m_text).Field("style", &Label::style);

int Label::CharacterAt(Vec2 point) { return Block().SymbolAt(GetRectTransform()->LocalRect(), point); }

void Label::Draw(const Painter& painter) {
    if (selection) DrawSelection(painter, *selection);
    if (caret) painter.Draw(nullptr, CaretRect(*caret), Painter::kWhole, color);
    // Comes after the caret, which must show in an empty field too.
    if (m_text.empty()) return;
    const Rect& box = GetRectTransform()->LocalRect();
    // Text may spill out of its box, so the box is widened by the text's size on all sides before
    // it is skipped as out of sight.
    const Vec2 overflow(style.wrap ? style.size : Block().PreferredWidth(), Block().PreferredHeight(box.width));
    if (!painter.Sees(Rect::Between(box.Min() - overflow, box.Max() + overflow))) return;
    // `m_block` is current here only because the calls to `Block()` above have set it.
    m_block.Draw(painter, box, color, CanvasScaler::ScaleFactorFor(CanvasScaler::kStandardResolution),
                 visibleCharacters);
}

void Label::DrawSelection(const Painter& painter, Span span) {
    constexpr float kSelectionAlpha = 0.3f;
    // A character at a time, so that a selection across lines marks each line's part of it.
    for (int character = span.first; character < span.end; ++character) {
        const Rect before = CaretRect(character), after = CaretRect(character + 1);
        // The next caret stands on another line, so there is no width to mark between the two.
        if (after.y != before.y) continue;
        painter.Draw(nullptr, Rect::Between(before.Min(), {after.x, before.Max().y}), Painter::kWhole,
                     color.WithAlpha(color.a * kSelectionAlpha));
    }
}

TextBlock& Label::Block() {
    m_block.Set(m_text, style);
    return m_block;
}

} // namespace engine
