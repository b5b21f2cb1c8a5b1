#pragma once

#include "engine/app/Math.h"

namespace engine {

class Texture;
class Typeface;

/// The glyphs drawn so far, each at the very pixel size at which it is shown.
class GlyphAtlas {
public:
    struct Glyph {
        /// Null for a glyph without ink.
        Texture* page = nullptr;
        /// In pixels from the pen on the baseline.
        Rect box;
        Rect uv;
    };

    static const Glyph& Get(const Typeface& face, char32_t character, int pixelsPerEm, float outlinePixels);

    /// Frees the pages that nothing has drawn for a few seconds, and starts afresh once many sizes have piled up, as
    /// when the window is dragged larger. Call it between frames.
    static void Trim();
    /// Lets go of every glyph and page, as a screen gives way to another: glyphs of the two would otherwise share
    /// pages, which a glyph of either then keeps. The next frame makes what it shows. Call it between frames.
    static void StartAfresh();
    /// Changes when the glyphs handed out so far become invalid.
    static int Generation();
};

} // namespace engine
