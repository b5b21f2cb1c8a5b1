#pragma once

#include <string>
#include <vector>

#include "engine/app/Math.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextStyle.h"

namespace engine {

class Painter;
class Texture;

/// A text in a box. It keeps its layout and its quads until the text, the style, the box or the size on screen change.
class TextBlock {
public:
    void Set(const std::string& text, const TextStyle& style);

    int SymbolCount() const { return m_layout.Items().size(); }
    /// At the full size and broken only at line feeds.
    float PreferredWidth() const { return m_preferredWidth; }
    float PreferredHeight(float width);
    /// The size at which the text is shown in that box.
    float FittedSize(Vec2 box) const;
    /// A thin bar in the gap before that symbol.
    Rect CaretRect(const Rect& box, int symbol) const;
    /// The symbol that follows the gap nearest to the point.
    int SymbolAt(const Rect& box, Vec2 point) const;

    /// `restingPixelsPerUnit` is the scale at which the text is meant to be sharp; a tween may stretch it a little from
    /// there without new glyphs being drawn. Symbols from `visibleSymbols` on keep their room but do not show.
    void Draw(const Painter& painter, const Rect& box, Color color, float restingPixelsPerUnit, int visibleSymbols);

private:
    struct Piece {
        Texture* page;
        const Sprite* picture;
        Rect rect;
        Rect uv;
        Color color;
        int symbol;
        bool takesTextColor;
    };

    struct Target {
        Rect box;
        float pixelsPerUnit = 0;
        int atlasGeneration = 0;

        bool operator==(const Target&) const = default;
    };

    std::vector<TextLayout::Line> Lines(float width, float size) const;
    float Height(int lineCount, float size) const;
    /// Where each symbol starts on its baseline, and one more for the end of the text.
    std::vector<Vec2> Pens(const Rect& box, float size) const;
    void Build();
    void AddSymbol(int index, Vec2 pen, float size);

    std::string m_text;
    TextStyle m_style;
    TextLayout m_layout;
    float m_preferredWidth = 0;
    float m_measuredWidth = -1;
    float m_measuredHeight = 0;
    Target m_target;
    std::vector<Piece> m_outlines;
    std::vector<Piece> m_fills;
};

} // namespace engine
