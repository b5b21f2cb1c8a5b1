/*
 * Lists the text style's fields and the alignments' names for reflection, and turns an alignment
 * into a point in its box.
 */
#include "engine/render/TextStyle.h"

#include "engine/reflect/Reflect.h"

namespace engine {

REFLECT_ENUM(Alignment, {"TopLeft", Alignment::TopLeft}, {"Top", Alignment::Top}, {"TopRight", Alignment::TopRight},
             {"Left", Alignment::Left}, {"Center", Alignment::Center}, {"Right", Alignment::Right},
             {"BottomLeft", Alignment::BottomLeft}, {"Bottom", Alignment::Bottom},
             {"BottomRight", Alignment::BottomRight});
// `font` is not listed, so it cannot be reached through these fields.
REFLECT(TextStyle)
    .Field("size", &TextStyle::size)
    .Field("minSize", &TextStyle::minSize)
    .Field("bold", &TextStyle::bold)
    .Field("wrap", &TextStyle::wrap)
    .Field("richText", &TextStyle::richText)
    .Field("alignment", &TextStyle::alignment)
    .Field("lineSpacing", &TextStyle::lineSpacing)
    .Field("outline", &TextStyle::outline)
    .Field("shadow", &TextStyle::shadow)
    .Field("outlineColor", &TextStyle::outlineColor);

Vec2 AlignmentPoint(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    // Relies on the enum's order, three a row from the top: Right is 5, so column 2 and row 1 give
    // {1, 0.5}.
    return {index % 3 * 0.5f, 1 - index / 3 * 0.5f};
}

} // namespace engine
