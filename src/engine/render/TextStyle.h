#pragma once

#include "engine/app/Math.h"

namespace engine {

class Font;

/// One of nine places in a box.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// That place as a fraction of the box, from its bottom left.
Vec2 AlignmentPoint(Alignment alignment);

struct TextStyle {
    /// Null for the default font.
    const Font* font = nullptr;
    /// The size of an em, in the units of whatever shows the text.
    float size = 28;
    /// When above 0, the text shrinks down to this size to fit its box.
    float minSize = 0;
    bool bold = false;
    bool wrap = true;
    /// Off for players' own text, whose angle brackets are no tags.
    bool richText = true;
    Alignment alignment = Alignment::Center;
    float lineSpacing = 1;
    /// The outline's width, and how far a second one drops below it as a shadow, in ems.
    float outline = 0;
    float shadow = 0;
    Color outlineColor{0.169f, 0.102f, 0.071f, 1};

    bool operator==(const TextStyle&) const = default;
};

} // namespace engine
