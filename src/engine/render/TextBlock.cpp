/*
 * Lays out styled text in a box and draws it as glyph and picture rectangles. Set parses the text
 * into a layout measured in multiples of the font size, so the same layout serves every size tried
 * while fitting. Drawing, caret placement and hit testing all take their size from FittedSize and
 * their positions from Pens, which keeps them in agreement. Draw keeps the built pieces until the
 * box, the steadied scale or the glyph atlas generation changes.
 */
#include "engine/render/TextBlock.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/Font.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/render/Typeface.h"

namespace engine {
namespace {

constexpr float kUnbounded = std::numeric_limits<float>::infinity();
constexpr float kCaretWidth = 0.08f;
constexpr float kShrinkStep = 0.95f;
/// Larger text is stretched from glyphs of this size.
constexpr int kLargestPixelsPerEm = 320;
/// Outlines take up the gaps between letters; this share of their width is given back.
constexpr float kSpacingPerOutline = 0.25f;

/// The resting scale times the nearest power of the square root of two, so that a zoom needs few glyph sizes.
float SteadyScale(float actual, float resting) {
    // Two steps make a doubling: 150 against a resting 100 gives 1.17, rounded to 1, so a scale of
    // about 141. The floor of -3 steps stops at about 0.35 of the resting scale.
    const float steps = std::round(2 * std::log2(actual / resting));
    return resting * std::exp2(std::max(steps, -3.0f) / 2);
}

} // namespace

void TextBlock::Set(const std::string& text, const TextStyle& style) {
    if (text == m_text && style == m_style) return;
    m_text = text;
    m_style = style;
    m_layout.Set(style.richText ? RichText::Parse(text) : RichText::Literal(text),
                 style.font ? *style.font : Font::Default(), style.bold, style.outline * kSpacingPerOutline);
    m_preferredWidth = 0;
    for (const auto& line : m_layout.Break(kUnbounded))
        m_preferredWidth = std::max(m_preferredWidth, line.width * style.size);
    // Neither cache compares text or style, so both have to be dropped here.
    m_measuredWidth = -1;
    m_target = {};
}

float TextBlock::PreferredHeight(float width) {
    if (width != m_measuredWidth) {
        m_measuredWidth = width;
        m_measuredHeight = m_text.empty() ? 0 : Height(Lines(width, m_style.size).size(), m_style.size);
    }
    return m_measuredHeight;
}

float TextBlock::FittedSize(Vec2 box) const {
    if (m_style.minSize <= 0) return m_style.size;
    // In multiples of the font size: the widest word when lines may wrap, otherwise the widest
    // whole line.
    const float unbreakable = m_style.wrap ? m_layout.WidestWord() : m_preferredWidth / m_style.size;
    float size = unbreakable > 0 ? std::min(m_style.size, box.x / unbreakable) : m_style.size;
    while (size > m_style.minSize && Height(Lines(box.x, size).size(), size) > box.y + 0.01f) size *= kShrinkStep;
    // The loop can step past the minimum, which is restored here. With a minimum of 20, a box 100
    // wide and a widest word of 4, the size starts at 25 and, if still too tall, falls through
    // 20.36 to 19.34 and comes back as 20. A minimum above the style's size never enlarges the
    // text.
    return std::max(size, std::min(m_style.minSize, m_style.size));
}

Rect TextBlock::CaretRect(const Rect& box, int symbol) const {
    const float size = FittedSize(box.Size());
    // There is one pen more than there are symbols, so an index equal to the count puts the caret
    // after the last one.
    const Vec2 pen = Pens(box, size)[std::clamp(symbol, 0, SymbolCount())];
    return {pen.x, pen.y + (TextLayout::kAscent - TextLayout::kLineHeight) * size, kCaretWidth * size,
            TextLayout::kLineHeight * size};
}

int TextBlock::SymbolAt(const Rect& box, Vec2 point) const {
    const float size = FittedSize(box.Size());
    const std::vector<Vec2> pens = Pens(box, size);
    // Pairs compare their first member first: the nearest line wins, measured from the middle of
    // its capitals, and then the nearest pen along it.
    const auto lineFirst = [&](Vec2 pen) {
        return std::pair(std::abs(pen.y + size * Typeface::kCapHeight / 2 - point.y), std::abs(pen.x - point.x));
    };
    return std::ranges::min_element(pens, {}, lineFirst) - pens.begin();
}

void TextBlock::Draw(const Painter& painter, const Rect& box, Color color, float restingPixelsPerUnit,
                     int visibleSymbols) {
    // The scale must be above zero here, since SteadyScale takes its logarithm.
    if (m_layout.Items().empty() || color.a <= 0 || painter.PixelsPerUnit() <= 0) return;
    const Target target{box, SteadyScale(painter.PixelsPerUnit(), restingPixelsPerUnit), GlyphAtlas::Generation()};
    if (target != m_target) {
        m_target = target;
        Build();
    }

    const Painter snapped = painter.SnappedToPixels();
    const Color fade{1, 1, 1, color.a};
    // All shadows and outlines go down before any fill, so that no letter's outline covers its
    // neighbour.
    for (const auto* pieces : {&m_outlines, &m_fills}) {
        for (const Piece& piece : *pieces) {
            // Pieces are stored in symbol order, so the first hidden one ends the list. Revealing
            // text gradually therefore needs no rebuild and moves nothing.
            if (piece.symbol >= visibleSymbols) break;
            const Color tint = piece.color * (piece.takesTextColor ? color : fade);
            if (piece.picture) {
                snapped.Draw(piece.picture, piece.rect, piece.uv, tint);
            } else {
                snapped.DrawFromPage(piece.page, piece.rect, piece.uv, tint);
            }
        }
    }
}

std::vector<TextLayout::Line> TextBlock::Lines(float width, float size) const {
    return m_layout.Break(m_style.wrap ? width / size : kUnbounded);
}

float TextBlock::Height(int lineCount, float size) const {
    // Spacing applies between lines: three lines at a spacing of 1.2 take 3.4 line heights.
    return size * TextLayout::kLineHeight * (1 + (lineCount - 1) * m_style.lineSpacing);
}

std::vector<Vec2> TextBlock::Pens(const Rect& box, float size) const {
    const Vec2 place = AlignmentPoint(m_style.alignment);
    const auto lines = Lines(box.width, size);
    // The spare height is shared out by the alignment: at 1 the text touches the top, at 0 the
    // bottom. Text taller than the box makes it negative and overhangs by the same shares.
    const float top = box.Max().y - (box.height - Height(lines.size(), size)) * (1 - place.y);

    std::vector<Vec2> pens;
    Vec2 pen(0, top - TextLayout::kAscent * size);
    for (size_t line = 0; line < lines.size(); ++line) {
        pen.x = box.x + (box.width - lines[line].width * size) * place.x;
        const int next = line + 1 < lines.size() ? lines[line + 1].first : SymbolCount() + 1;
        for (int i = lines[line].first; i < next; ++i) {
            pens.push_back(pen);
            if (i < SymbolCount()) pen.x += m_layout.Items()[i].advance * size;
        }
        pen.y -= TextLayout::kLineHeight * m_style.lineSpacing * size;
    }
    return pens;
}

void TextBlock::Build() {
    m_outlines.clear();
    m_fills.clear();
    const float size = FittedSize(m_target.box.Size());
    const std::vector<Vec2> pens = Pens(m_target.box, size);
    for (int i = 0; i < SymbolCount(); ++i) AddSymbol(i, pens[i], size);
}

void TextBlock::AddSymbol(int index, Vec2 pen, float size) {
    const auto& [symbol, face, advance] = m_layout.Items()[index];
    const Color fade{1, 1, 1, symbol.alpha};
    if (symbol.sprite) {
        const Vec2 center = pen + Vec2(advance, Typeface::kCapHeight) * (size / 2);
        // Scaled to a fixed height with its proportions kept: a 64 by 32 picture becomes twice as
        // wide as that height.
        const Vec2 half =
            symbol.sprite->pixelSize / symbol.sprite->pixelSize.y * (TextLayout::kPictureHeight * size / 2);
        m_fills.push_back(
            {nullptr, symbol.sprite, Rect::Between(center - half, center + half), Painter::kWhole, fade, index, false});
        return;
    }
    if (symbol.character <= ' ') return;

    const float wanted = size * m_target.pixelsPerUnit;
    const int pixelsPerEm = std::clamp<int>(std::lround(wanted), 1, kLargestPixelsPerEm);
    // Up to the largest glyph size, one glyph pixel covers one pixel of the steadied scale. Beyond
    // it glyphs stretch: size 2 at 240 pixels per unit wants 480, gets 320, and is drawn 1.5 times
    // larger.
    const float unitsPerPixel = wanted > kLargestPixelsPerEm ? size / pixelsPerEm : 1 / m_target.pixelsPerUnit;
    const auto add = [&](std::vector<Piece>& pieces, float outline, float drop, Color color, bool takesTextColor) {
        const GlyphAtlas::Glyph& glyph = GlyphAtlas::Get(*face, symbol.character, pixelsPerEm, outline * pixelsPerEm);
        if (!glyph.page) return;
        // Rounded to whole glyph pixels, the drop separately, so that a shadow keeps the same
        // distance from its letter wherever the pen falls.
        const Vec2 origin = glm::round(pen / unitsPerPixel) - Vec2(0, std::round(drop * pixelsPerEm));
        const Rect rect =
            Rect::Between((origin + glyph.box.Min()) * unitsPerPixel, (origin + glyph.box.Max()) * unitsPerPixel);
        pieces.push_back({glyph.page, nullptr, rect, glyph.uv, color * fade, index, takesTextColor});
    };
    // The shadow goes in before the outline, which then lies over it.
    if (m_style.shadow > 0) add(m_outlines, m_style.outline, m_style.shadow, m_style.outlineColor, false);
    if (m_style.outline > 0) add(m_outlines, m_style.outline, 0, m_style.outlineColor, false);
    add(m_fills, 0, 0, symbol.color.value_or(Color::White()), !symbol.color);
}

} // namespace engine
