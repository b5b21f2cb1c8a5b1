#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/Math.h"

namespace engine {

class Sprite;

/// Text with tags: `<b>`, `<color=#RRGGBB[AA]>` or `<color=yellow>` and their closing tags, `<alpha=#AA>`, and
/// `<sprite="icons" index=4>` for a picture of data/art/icons/inline/. Anything else in angle brackets is plain text.
class RichText {
public:
    /// A character or an inline picture.
    struct Symbol {
        char32_t character = 0;
        const Sprite* sprite = nullptr;
        bool bold = false;
        /// Replaces the text's own colour.
        std::optional<Color> color;
        float alpha = 1;
    };

    static std::vector<Symbol> Parse(std::string_view text);
    /// Takes every character as it stands.
    static std::vector<Symbol> Literal(std::string_view text);
    /// Makes what a player wrote safe to put between tags.
    static std::string Escape(std::string_view text);

    /// Malformed bytes become the replacement character.
    static std::u32string FromUtf8(std::string_view text);
    static std::string ToUtf8(std::u32string_view text);
};

} // namespace engine
