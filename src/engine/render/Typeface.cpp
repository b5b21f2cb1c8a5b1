/*
 * Measures single characters in ems with HarfBuzz and draws them as coverage images with FreeType.
 * The constructor derives `m_emsPerUnit` from the face, and `Advance`, `Kerning` and `Rasterise`
 * all scale by it, so measured and drawn sizes agree. `Kerning` fills a cache and `Rasterise`
 * resizes the shared face, so calls on one object must not overlap in time, though both are const.
 */
#include "engine/render/Typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_STROKER_H
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

FT_F26Dot6 ToFixed(float pixels) { return std::lround(pixels * 64); }

} // namespace

/// FreeType draws the glyphs; HarfBuzz measures them, because it reads the kerning tables of modern fonts. Both read
/// the one mapping of the file, which each of them would otherwise make of its own.
struct Typeface::Libraries {
    hb_blob_t* file = nullptr;
    FT_Library freeType = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    hb_font_t* shaper = nullptr;

    // `FT_Done_FreeType` also frees the face, which reads the mapped bytes until then, so the blob
    // goes last.
    ~Libraries() {
        hb_font_destroy(shaper);
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(freeType);
        hb_blob_destroy(file);
    }

    hb_codepoint_t GlyphOf(char32_t character) const {
        // Stays 0, the glyph for missing characters, when the font lacks this one; `Has` tests for
        // that.
        hb_codepoint_t glyph = 0;
        hb_font_get_nominal_glyph(shaper, character, &glyph);
        return glyph;
    }
};

Typeface::Typeface(const std::filesystem::path& file) : m_libraries(std::make_unique<Libraries>()) {
    Libraries& libraries = *m_libraries;
    // An unreadable file gives an empty blob, which `FT_New_Memory_Face` then refuses.
    libraries.file = hb_blob_create_from_file(file.c_str());
    unsigned size = 0;
    const char* bytes = hb_blob_get_data(libraries.file, &size);
    if (FT_Init_FreeType(&libraries.freeType) ||
        FT_New_Memory_Face(libraries.freeType, reinterpret_cast<const FT_Byte*>(bytes), size, 0, &libraries.face) ||
        FT_Stroker_New(libraries.freeType, &libraries.stroker)) {
        throw std::runtime_error("Cannot read the typeface " + file.string());
    }
    hb_face_t* face = hb_face_create(libraries.file, 0);
    libraries.shaper = hb_font_create(face);
    hb_face_destroy(face);

    hb_glyph_extents_t capital{};
    hb_font_get_glyph_extents(libraries.shaper, libraries.GlyphOf('H'), &capital);
    // HarfBuzz measures in font units here: an H 1400 units tall makes one unit 0.7 / 1400 =
    // 0.0005 em.
    m_emsPerUnit = capital.y_bearing > 0 ? kCapHeight / capital.y_bearing : 1.0f / libraries.face->units_per_EM;
}

Typeface::~Typeface() = default;

bool Typeface::Has(char32_t character) const { return m_libraries->GlyphOf(character) != 0; }

float Typeface::Advance(char32_t character) const {
    return hb_font_get_glyph_h_advance(m_libraries->shaper, m_libraries->GlyphOf(character)) * m_emsPerUnit;
}

float Typeface::Kerning(char32_t left, char32_t right) const {
    const auto [entry, isNew] = m_kerning.try_emplace(uint64_t{left} << 32 | right, 0.0f);
    if (!isNew) return entry->second;

    const uint32_t pair[] = {left, right};
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf32(buffer, pair, 2, 0, 2);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(m_libraries->shaper, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    // Kerning shows as a changed advance of the first glyph: 0.55 em in the pair against 0.6 alone
    // gives -0.05. If shaping joins the two into one glyph, the cached 0 stands.
    if (count == 2) entry->second = positions[0].x_advance * m_emsPerUnit - Advance(left);
    hb_buffer_destroy(buffer);
    return entry->second;
}

Typeface::GlyphImage Typeface::Rasterise(char32_t character, float pixelsPerEm, float outlinePixels) const {
    const FT_Face face = m_libraries->face;
    FT_Glyph glyph = nullptr;
    // At 72 dpi a point is a pixel. 40 pixels per em, 0.0005 em per unit and 2048 units give a
    // size of 40.96, so an H of 1400 units is 28 pixels tall.
    if (FT_Set_Char_Size(face, 0, ToFixed(pixelsPerEm * m_emsPerUnit * face->units_per_EM), 72, 72) ||
        FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) || FT_Get_Glyph(face->glyph, &glyph)) {
        return {};
    }
    if (outlinePixels > 0) {
        FT_Stroker_Set(m_libraries->stroker, ToFixed(outlinePixels), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&glyph, m_libraries->stroker, false, true);
    }

    GlyphImage image;
    // Rendering replaces the outline only on success, so `FT_Done_Glyph` has one glyph to free
    // either way.
    if (!FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true)) {
        const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(glyph);
        const FT_Bitmap& bitmap = drawn->bitmap;
        image = {static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), drawn->left, drawn->top};
        image.coverage.resize(bitmap.width * bitmap.rows);
        for (int row = 0; row < image.height; ++row) {
            // Rows in `bitmap` lie `pitch` bytes apart, in `coverage` exactly `width`.
            std::copy_n(bitmap.buffer + row * bitmap.pitch, image.width, image.coverage.data() + row * image.width);
        }
    }
    FT_Done_Glyph(glyph);
    return image;
}

} // namespace engine
