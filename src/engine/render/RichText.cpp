/*
 * Turns tagged text into a flat list of symbols that each carry their own style, so whoever draws
 * them needs no knowledge of tags. Parse decodes the UTF-8 first, then a Parser goes through the
 * characters once, changing its current style at each tag it accepts and stamping that style on
 * what follows. A tag that it does not accept stays in the text as written.
 */
#include "engine/render/RichText.h"

#include <utf8.h>

#include <charconv>
#include <map>

#include "engine/render/Sprite.h"

namespace engine {
namespace {

// The character that a symbol with an inline picture carries.
constexpr char32_t kObjectReplacement = 0xFFFC;
/// Stands for a literal "<".
constexpr std::string_view kLessThanTag = "lt";

// As 0xRRGGBBAA, the layout that ParseRgba returns and PushColor takes apart.
const std::map<std::string_view, uint32_t> kNamedColors = {
    {"white", 0xffffffff}, {"black", 0x000000ff}, {"yellow", 0xffd83dff}, {"red", 0xff5148ff},
    {"green", 0x7be044ff}, {"blue", 0x57b8ffff},  {"orange", 0xff9a2eff}, {"purple", 0xc07bffff}};

// Takes exactly `digits` hex digits after a "#". The parse must reach the end of the text, so
// "#12x4" is refused; callers ask for at most 8 digits, which fit the 32 bits.
std::optional<uint32_t> ParseHex(std::string_view text, size_t digits) {
    uint32_t value = 0;
    if (text.size() != digits + 1 || text[0] != '#') return {};
    if (std::from_chars(text.data() + 1, text.data() + text.size(), value, 16).ptr != text.data() + text.size())
        return {};
    return value;
}

std::optional<uint32_t> ParseRgba(std::string_view text) {
    if (text.size() >= 2 && text.front() == '"') text = text.substr(1, text.size() - 2);
    if (const auto named = kNamedColors.find(text); named != kNamedColors.end()) return named->second;
    // Six digits get full alpha: "#ff8000" becomes 0xff8000ff.
    if (const auto rgb = ParseHex(text, 6)) return *rgb << 8 | 0xff;
    return ParseHex(text, 8);
}

float Channel(uint32_t value, int shift) { return (value >> shift & 0xff) / 255.0f; }

// Good for one Run, which moves the symbols out and leaves the style where the text ended.
class Parser {
public:
    std::vector<RichText::Symbol> Run(std::u32string_view text) {
        while (!text.empty()) {
            // Stops at another "<" as well, so in "1 < 2 <b>" the first one is plain text and the
            // tag after it still counts.
            const size_t end = text[0] == '<' ? text.find_first_of(U"<>", 1) : text.npos;
            if (end != text.npos && text[end] == '>' && ApplyTag(RichText::ToUtf8(text.substr(1, end - 1)))) {
                text.remove_prefix(end + 1);
            } else {
                // Only the "<" is added when a tag is refused; the rest of it follows as ordinary
                // characters.
                Add(text[0]);
                text.remove_prefix(1);
            }
        }
        return std::move(m_symbols);
    }

private:
    // The innermost open colour applies; with none open, the symbol leaves the text its own.
    void Add(char32_t character, const Sprite* sprite = nullptr) {
        const auto color = m_colors.empty() ? std::nullopt : std::optional(m_colors.back());
        m_symbols.push_back({character, sprite, m_bold, color, m_alpha});
    }

    // Returns false, having changed nothing, for a tag that is to be shown as text.
    bool ApplyTag(std::string_view tag) {
        const size_t equals = tag.find('=');
        const std::string_view name = tag.substr(0, equals);
        const std::string_view value = equals == tag.npos ? "" : tag.substr(equals + 1);
        if (name == "color") return PushColor(value);
        if (name == "alpha") return SetAlpha(value);
        // What follows the last "=", so both `sprite="icons" index=4` and `sprite=4` give "4".
        if (name == "sprite") return AddSprite(tag.substr(tag.rfind('=') + 1));

        if (tag == "b" || tag == "/b") {
            m_bold = tag == "b";
        } else if (tag == "/color") {
            // A closing tag without an opening one is swallowed, not shown.
            if (!m_colors.empty()) m_colors.pop_back();
        } else if (tag == kLessThanTag) {
            Add('<');
        } else {
            return false;
        }
        return true;
    }

    bool PushColor(std::string_view value) {
        const auto rgba = ParseRgba(value);
        if (rgba) m_colors.push_back({Channel(*rgba, 24), Channel(*rgba, 16), Channel(*rgba, 8), Channel(*rgba, 0)});
        return rgba.has_value();
    }

    // Alpha does not nest and has no closing tag: it holds until the next one, so "#ff" ends a
    // fade.
    bool SetAlpha(std::string_view value) {
        const auto alpha = ParseHex(value, 2);
        if (alpha) m_alpha = Channel(*alpha, 0);
        return alpha.has_value();
    }

    bool AddSprite(std::string_view index) {
        const Sprite* sprite = Sprite::Find("icons/inline/" + std::string(index));
        if (sprite) Add(kObjectReplacement, sprite);
        return sprite;
    }

    std::vector<RichText::Symbol> m_symbols;
    std::vector<Color> m_colors;
    bool m_bold = false;
    float m_alpha = 1;
};

} // namespace

std::vector<RichText::Symbol> RichText::Parse(std::string_view text) { return Parser().Run(FromUtf8(text)); }

std::vector<RichText::Symbol> RichText::Literal(std::string_view text) {
    std::vector<Symbol> symbols;
    for (char32_t character : FromUtf8(text)) symbols.push_back({character});
    return symbols;
}

// "<b>" becomes "<lt>b>", which Parse reads back as "<b>" in plain characters. Going byte by byte
// is sound, as no byte of a longer UTF-8 character equals "<".
std::string RichText::Escape(std::string_view text) {
    std::string escaped;
    for (char byte : text) {
        escaped += byte;
        if (byte == '<') escaped.append(kLessThanTag).append(">");
    }
    return escaped;
}

std::u32string RichText::FromUtf8(std::string_view text) {
    std::u32string characters;
    for (auto next = text.begin(); next != text.end();) {
        const auto invalid = utf8::find_invalid(next, text.end());
        utf8::utf8to32(next, invalid, std::back_inserter(characters));
        if (invalid == text.end()) break;
        characters += U'\uFFFD';
        // Steps over a single byte, so the loop always moves on and each bad byte gets its own
        // replacement character.
        next = invalid + 1;
    }
    return characters;
}

std::string RichText::ToUtf8(std::u32string_view text) {
    std::string bytes;
    utf8::utf32to8(text.begin(), text.end(), std::back_inserter(bytes));
    return bytes;
}

} // namespace engine
