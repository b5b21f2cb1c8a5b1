/*
 * Measures a text's symbols once, in ems, then breaks them into lines for whatever width is asked.
 * Set stores each symbol with its face and its advance, and Break walks those items, asking
 * EndOfLine where each next line begins. Breaking and measuring only add up stored advances, so
 * neither asks a face again.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>

#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "engine/render/Typeface.h"

namespace engine {
namespace {

/// Lets a text fit a box of exactly its preferred width, whatever the rounding.
constexpr float kSlack = 0.001f;
constexpr float kPictureGap = 0.1f;

// Control characters such as line feeds take no room of their own. A picture keeps its
// proportions: one of 64 by 32 pixels advances 1.1 * 2 + 0.1 = 2.3.
float Advance(const RichText::Symbol& symbol, const Typeface& face) {
    if (!symbol.sprite) return symbol.character < ' ' ? 0 : face.Advance(symbol.character);
    return TextLayout::kPictureHeight * symbol.sprite->pixelSize.x / symbol.sprite->pixelSize.y + kPictureGap;
}

} // namespace

void TextLayout::Set(std::span<const RichText::Symbol> symbols, const Font& font, bool bold, float letterSpacing) {
    m_items.clear();
    for (const RichText::Symbol& symbol : symbols) {
        const Typeface& face = font.FaceFor(symbol.character, bold || symbol.bold);
        // A pair's kerning is known only once its second glyph comes, so it goes to the item
        // before.
        if (!m_items.empty() && m_items.back().face == &face && !m_items.back().symbol.sprite && !symbol.sprite) {
            m_items.back().advance += face.Kerning(m_items.back().symbol.character, symbol.character);
        }
        m_items.push_back({symbol, &face, Advance(symbol, face) + letterSpacing});
    }
}

std::vector<TextLayout::Line> TextLayout::Break(float maxWidth) const {
    std::vector<Line> lines;
    const int count = m_items.size();
    for (int first = 0;;) {
        const int next = EndOfLine(first, maxWidth);
        // Blanks at the end of the whole text stay and count in its width.
        int end = next;
        while (next < count && end > first && Is(end - 1, ' ')) --end;
        lines.push_back({first, end, Width(first, end)});
        if (next == count) return lines;
        // A line feed belongs to no line; one that ends the text leaves an empty last line.
        first = Is(next, '\n') ? next + 1 : next;
    }
}

int TextLayout::EndOfLine(int first, float maxWidth) const {
    float width = 0;
    int wordStart = first;
    int end = first;
    for (; end < std::ssize(m_items) && !Is(end, '\n'); ++end) {
        width += m_items[end].advance;
        if (Is(end, ' ')) {
            wordStart = end + 1;
        } else if (width > maxWidth + kSlack && end > first) {
            // With advances of 1 and a width of 4, "ab cd" overflows at the d and breaks before
            // the c. Since `end > first`, a line takes at least one symbol, so Break always moves
            // on.
            return wordStart > first ? wordStart : end;
        }
    }
    return end;
}

float TextLayout::WidestWord() const {
    float widest = 0;
    float word = 0;
    for (int i = 0; i < std::ssize(m_items); ++i) {
        word = Is(i, ' ') || Is(i, '\n') ? 0 : word + m_items[i].advance;
        widest = std::max(widest, word);
    }
    return widest;
}

float TextLayout::Width(int first, int end) const {
    float width = 0;
    for (int i = first; i < end; ++i) width += m_items[i].advance;
    return width;
}

bool TextLayout::Is(int index, char32_t character) const {
    return index < std::ssize(m_items) && m_items[index].symbol.character == character;
}

} // namespace engine
