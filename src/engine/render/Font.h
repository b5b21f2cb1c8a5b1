#pragma once

#include <string>
#include <string_view>

namespace engine {

class Typeface;

/// A family of a regular and a bold face, with a fall-back for the characters that they lack. The families are listed
/// in data/Fonts/fonts.json and live as long as the process.
class Font {
public:
    /// The font of that resource path, or null.
    static const Font* Load(std::string_view path);
    static const Font& Default();

    const Typeface& FaceFor(char32_t character, bool bold) const;

    const Typeface* regular = nullptr;
    const Typeface* bold = nullptr;
    const Typeface* fallback = nullptr;
};

} // namespace engine
