#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

/// One font file. Measures are in ems, scaled so that the capitals of every face are `kCapHeight` tall, which lets
/// faces share a line.
class Typeface {
public:
    static constexpr float kCapHeight = 0.7f;

    /// Coverage, row by row from the top. `left` and `top` lead from the pen on the baseline to the first pixel, y up.
    struct GlyphImage {
        int width = 0, height = 0, left = 0, top = 0;
        std::vector<uint8_t> coverage;
    };

    /// Throws when the file is no font.
    explicit Typeface(const std::filesystem::path& file);
    ~Typeface();

    bool Has(char32_t character) const;
    float Advance(char32_t character) const;
    float Kerning(char32_t left, char32_t right) const;
    /// The glyph, grown on all sides by `outlinePixels`.
    GlyphImage Rasterise(char32_t character, float pixelsPerEm, float outlinePixels) const;

private:
    struct Libraries;

    std::unique_ptr<Libraries> m_libraries;
    float m_emsPerUnit = 0;
    mutable std::unordered_map<uint64_t, float> m_kerning;
};

} // namespace engine
