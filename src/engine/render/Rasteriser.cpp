/*
 * Paints a draw list into a bitmap on the processor, batch by batch and triangle by triangle, so
 * later shapes land on earlier ones. Rasterise clips each batch to the picture, PaintTriangle
 * walks the rows that a triangle covers and finds where it starts and ends in each, and
 * TrianglePainter shades that run from values that change evenly across the triangle. Nothing
 * below Rasterise checks the picture's bounds: the clip alone keeps writes inside it.
 */
#include "engine/render/Rasteriser.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

// The work per pixel uses plain numbers and pointers, so that screenshots are quick in unoptimised builds too.

namespace engine {
namespace {

using Triangle = std::array<DrawList::Vertex, 3>;

/// A value that changes evenly across a triangle.
struct Slope {
    float atOrigin, perX, perY;
};

/// The first pixel whose middle is at or beyond the edge, so that neighbouring triangles neither overlap nor leave a
/// gap.
int FirstPixel(float edge, float low, float high) { return std::ceil(std::clamp(edge, low, high) - 0.5f); }

// Divides by the edge's height, so it must not be level. PaintTriangle asks only for rows whose
// middle lies from the edge's lower end up to, but not at, its upper one, which a level edge never
// has.
float EdgeAt(Vec2 from, Vec2 to, float y) { return from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y); }

// Solves for the plane through the three corners' values by Cramer's rule. The signed area cancels
// out, so either winding gives the same slopes; with no area they come out infinite or NaN, which
// Filter, PaintRun and Saturate take without harm.
template <class Read>
Slope SlopeOf(const Triangle& corners, Read read) {
    const Vec2 b = corners[1].position - corners[0].position;
    const Vec2 c = corners[2].position - corners[0].position;
    const float first = read(corners[0]);
    const float toB = read(corners[1]) - first;
    const float toC = read(corners[2]) - first;
    const float area = b.x * c.y - b.y * c.x;
    return {first, (toB * c.y - toC * b.y) / area, (toC * b.x - toB * c.x) / area};
}

class TrianglePainter {
public:
    // Texture coordinates become texels less a half, so that whole numbers fall on the middles of
    // texels: on a page 4 wide, a uv of 0.125 gives 0, the middle of the first.
    TrianglePainter(const Triangle& corners, const Bitmap& texture, Blend blend, Sampling sampling)
        : m_origin(corners[0].position),
          m_texels(texture.pixels.data()),
          m_width(texture.width),
          m_height(texture.height),
          m_blend(blend),
          m_nearest(sampling == Sampling::Nearest),
          m_slopes{SlopeOf(corners, [&](const auto& v) { return v.uv.x * texture.width - 0.5f; }),
                   SlopeOf(corners, [&](const auto& v) { return v.uv.y * texture.height - 0.5f; }),
                   SlopeOf(corners, [](const auto& v) { return v.color.r / 255.0f; }),
                   SlopeOf(corners, [](const auto& v) { return v.color.g / 255.0f; }),
                   SlopeOf(corners, [](const auto& v) { return v.color.b / 255.0f; }),
                   SlopeOf(corners, [](const auto& v) { return v.color.a / 255.0f; })} {}

    // Paints the pixels from first up to but not including end. Values are taken at the pixels'
    // middles, y being one already, and each is worked out from the run's start rather than
    // summed, so rounding does not build up.
    void PaintRun(Pixel* row, int first, int end, float y) const {
        const auto start = [&](const Slope& slope) {
            return slope.atOrigin + slope.perX * (first + 0.5f - m_origin.x) + slope.perY * (y - m_origin.y);
        };
        const auto& [du, dv, dr, dg, db, da] = m_slopes;
        const float u = start(du), v = start(dv), r = start(dr), g = start(dg), b = start(db), a = start(da);
        for (int i = 0; i < end - first; ++i) {
            const Sample texel = Filter(u + du.perX * i, v + dv.perX * i);
            const float alpha = m_blend == Blend::Opaque ? 1 : texel.a * (a + da.perX * i) / 255;
            // Written this way round so that a NaN is skipped too.
            if (!(alpha > 0)) continue;
            // Over a 100, a white-tinted texel of 200 at alpha 0.25 gives 75 + 50 = 125 blended
            // and 100 + 50 = 150 added. The picture's own alpha is left as it was.
            const float kept = m_blend == Blend::Additive ? 1 : 1 - alpha;
            Pixel& pixel = row[first + i];
            pixel.r = Saturate(pixel.r * kept + texel.r * (r + dr.perX * i) * alpha);
            pixel.g = Saturate(pixel.g * kept + texel.g * (g + dg.perX * i) * alpha);
            pixel.b = Saturate(pixel.b * kept + texel.b * (b + db.perX * i) * alpha);
        }
    }

private:
    struct Sample {
        float r, g, b, a;
    };

    // Additive sums may pass 255 and stop there; a NaN fails both comparisons and becomes 0.
    static uint8_t Saturate(float value) { return value >= 255 ? 255 : value > 0 ? uint8_t(value + 0.5f) : 0; }

    // Coordinates beyond the page take its edge texels, and a NaN takes 0, so the index stays on
    // the page.
    Sample Filter(float x, float y) const {
        x = x > 0 ? (x < m_width - 1 ? x : m_width - 1) : 0;
        y = y > 0 ? (y < m_height - 1 ? y : m_height - 1) : 0;
        if (m_nearest) {
            const Pixel& texel = m_texels[static_cast<int>(y + 0.5f) * m_width + static_cast<int>(x + 0.5f)];
            return {float(texel.r), float(texel.g), float(texel.b), float(texel.a)};
        }
        const int column = x, row = y;
        const float right = x - column, down = y - row;
        const Pixel* p = m_texels + row * m_width + column;
        // A neighbour is read only if it has weight. In the last column or row the clamp leaves
        // none, so nothing past the page's end is touched.
        const Pixel* q = p + (right > 0);
        const Pixel* s = down > 0 ? p + m_width : p;
        const Pixel* t = s + (right > 0);
        const float wp = (1 - right) * (1 - down), wq = right * (1 - down), ws = (1 - right) * down, wt = right * down;
        return {p->r * wp + q->r * wq + s->r * ws + t->r * wt, p->g * wp + q->g * wq + s->g * ws + t->g * wt,
                p->b * wp + q->b * wq + s->b * ws + t->b * wt, p->a * wp + q->a * wq + s->a * ws + t->a * wt};
    }

    Vec2 m_origin;
    // Borrowed from the texture, which must outlive the painter.
    const Pixel* m_texels;
    int m_width, m_height;
    Blend m_blend;
    bool m_nearest;
    // In the order u, v, red, green, blue, alpha, which PaintRun unpacks by position.
    Slope m_slopes[6];
};

void PaintTriangle(Bitmap& picture, Triangle corners, const Bitmap& texture, const DrawList::State& state,
                   const Rect& clip) {
    const auto isFinite = [](const DrawList::Vertex& v) { return std::isfinite(v.position.x + v.position.y); };
    if (!std::ranges::all_of(corners, isFinite)) return;
    // From lowest to highest, so that one edge spans all rows and the other two share them,
    // meeting at the middle corner.
    std::ranges::sort(corners, {}, [](const DrawList::Vertex& v) { return v.position.y; });
    const Vec2 low = corners[0].position, middle = corners[1].position, high = corners[2].position;
    const TrianglePainter painter(corners, texture, state.blend, state.sampling);

    const int endRow = FirstPixel(high.y, clip.y, clip.Max().y);
    for (int row = FirstPixel(low.y, clip.y, clip.Max().y); row < endRow; ++row) {
        const float y = row + 0.5f;
        const int one = FirstPixel(EdgeAt(low, high, y), clip.x, clip.x + clip.width);
        const int other =
            FirstPixel(y < middle.y ? EdgeAt(low, middle, y) : EdgeAt(middle, high, y), clip.x, clip.x + clip.width);
        // Rows count from the bottom here but from the top in the bitmap: of 100 rows, row 0 is
        // its row 99. The long edge may be on either side, hence the min and max.
        painter.PaintRun(&picture.At(0, picture.height - 1 - row), std::min(one, other), std::max(one, other), y);
    }
}

} // namespace

Bitmap Rasterise(const DrawList& frame, int width, int height, Color background) {
    // A white texel leaves the corners' colours as they are in batches without a texture.
    const Bitmap plain(1, 1, {255, 255, 255, 255});
    Bitmap picture(width, height, Pixel::From(background.WithAlpha(1)));
    for (const DrawList::Batch& batch : frame.Batches()) {
        const Bitmap& texture = batch.texture ? batch.texture->Pixels() : plain;
        const Rect clip =
            Rect::Between(glm::max(batch.clip.Min(), Vec2(0)), glm::min(batch.clip.Max(), Vec2(width, height)));
        // FirstPixel clamps to this clip, and std::clamp needs its low bound not to be above its
        // high one.
        if (clip.width <= 0 || clip.height <= 0) continue;
        for (size_t i = 0; i < batch.indices.size(); i += 3) {
            Triangle corners = batch.TriangleAt(i);
            if (batch.texture) {
                for (DrawList::Vertex& corner : corners) corner.uv = batch.texture->OnCopy(corner.uv);
            }
            PaintTriangle(picture, corners, texture, batch, clip);
        }
    }
    return picture;
}

} // namespace engine
