#pragma once

#include <span>
#include <vector>

#include "engine/app/Math.h"
#include "engine/render/RichText.h"

namespace engine {

class Font;
class Typeface;

/// Symbols measured and broken into lines. All measures are in ems, so one layout serves every font size.
class TextLayout {
public:
    static constexpr float kLineHeight = 1.15f;
    /// From the top of a line down to its baseline; it puts capitals in the middle of the line.
    static constexpr float kAscent = 0.91f;
    static constexpr float kPictureHeight = 1.1f;

    struct Item {
        RichText::Symbol symbol;
        const Typeface* face;
        /// Includes the kerning towards the next item.
        float advance;
    };

    /// The items [first, end), without the blanks at which the line was broken.
    struct Line {
        int first, end;
        float width;
    };

    void Set(std::span<const RichText::Symbol> symbols, const Font& font, bool bold, float letterSpacing);
    /// Breaks at line feeds, then at blanks, and inside a word only when it is wider than a line by itself.
    /// There is always at least one line.
    std::vector<Line> Break(float maxWidth) const;
    float WidestWord() const;

    const std::vector<Item>& Items() const { return m_items; }

private:
    float Width(int first, int end) const;
    int EndOfLine(int first, float maxWidth) const;
    bool Is(int index, char32_t character) const;

    std::vector<Item> m_items;
};

} // namespace engine
