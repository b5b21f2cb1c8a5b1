#include "engine/render/Painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <unordered_map>

#include "engine/app/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr int kQuadIndices[] = {0, 1, 2, 0, 2, 3};

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// How much area the whole sprite would cover, judging by the first triangle.
float SpriteArea(const Mesh& mesh) {
    const Mesh::Vertex& a = mesh.vertices[mesh.indices[0]];
    const Mesh::Vertex& b = mesh.vertices[mesh.indices[1]];
    const Mesh::Vertex& c = mesh.vertices[mesh.indices[2]];
    return Cross(b.position - a.position, c.position - a.position) / Cross(b.uv - a.uv, c.uv - a.uv);
}

/// Of one strip of a picture, from the bottom, in fractions of its height; empty when `high <= low`.
struct Span {
    float low, high;
};

/// Strips [first, end) painted from `low` to `high`.
struct Block {
    int first, end;
    float low, high;
};

/// Covers what neighbouring strips show with few and wide rectangles, over the same pixels. A rasteriser shades the
/// small squares of pixels along a triangle's edges once for each triangle that meets there, so narrow strips, with a
/// long diagonal each, cost about a quarter more than wide rectangles. The common band of a run of strips becomes one
/// rectangle, and what is left above and below it is covered the same way.
void Cover(std::span<const Span> spans, int offset, std::vector<Block>& blocks) {
    const auto isEmpty = [](const Span& span) { return span.high <= span.low; };
    for (size_t first = 0; first < spans.size();) {
        if (isEmpty(spans[first])) {
            ++first;
            continue;
        }
        Span common = spans[first];
        size_t end = first + 1;
        for (; end < spans.size() && !isEmpty(spans[end]); ++end) {
            const Span narrower{std::max(common.low, spans[end].low), std::min(common.high, spans[end].high)};
            if (isEmpty(narrower)) break;
            common = narrower;
        }
        blocks.push_back({offset + static_cast<int>(first), offset + static_cast<int>(end), common.low, common.high});
        std::vector<Span> below, above;
        for (size_t i = first; i < end; ++i) {
            below.push_back({spans[i].low, common.low});
            above.push_back({common.high, spans[i].high});
        }
        Cover(below, offset + static_cast<int>(first), blocks);
        Cover(above, offset + static_cast<int>(first), blocks);
        first = end;
    }
}

std::vector<Block> CoverSpans(std::span<const Span> spans) {
    std::vector<Block> blocks;
    Cover(spans, 0, blocks);
    return blocks;
}

/// Covers the blended edges of a picture whose solid parts are painted opaque: the parts of its strips below and
/// above what is solid. Neighbouring strips share a rectangle above and one below, which paints some clear or solid
/// texels again but fewer seams. Repainting a solid texel, or a clear one, keeps the picture, so a group of strips
/// may share rectangles as long as the one below stays under the one above and no edge texel is blended twice.
std::vector<Block> EdgeBlocks(const std::vector<Sprite::Strip>& strips, Vec2 pixels) {
    constexpr float kCostPerEdgePixel = 4;
    constexpr float kCostPerBlock = 256;
    const int count = static_cast<int>(strips.size());
    const float stripWidth = pixels.x / count;
    struct Group {
        Span below{1, 0}, above{1, 0};
    };
    const auto costOf = [&](const Span& span, int strips) {
        if (span.high <= span.low) return 0.f;
        const float width = strips * stripWidth, height = (span.high - span.low) * pixels.y;
        return width * height + kCostPerEdgePixel * (width + height) + kCostPerBlock;
    };
    std::vector<float> best(count + 1, std::numeric_limits<float>::max());
    std::vector<Group> last(count + 1);
    std::vector<int> start(count + 1, 0);
    best[0] = 0;
    for (int end = 1; end <= count; ++end) {
        Group group;
        for (int begin = end - 1; begin >= 0; --begin) {
            const Sprite::Strip& strip = strips[begin];
            if (strip.solidBottom > strip.bottom) {
                group.below = {std::min(group.below.low, strip.bottom), std::max(group.below.high, strip.solidBottom)};
            }
            if (strip.top > strip.solidTop) {
                group.above = {std::min(group.above.low, strip.solidTop), std::max(group.above.high, strip.top)};
            }
            const bool apart = group.below.high <= group.below.low || group.above.high <= group.above.low ||
                               group.below.high <= group.above.low;
            if (!apart) break;
            const float total = best[begin] + costOf(group.below, end - begin) + costOf(group.above, end - begin);
            if (total < best[end]) {
                best[end] = total;
                last[end] = group;
                start[end] = begin;
            }
        }
    }
    std::vector<Block> blocks;
    for (int end = count; end > 0; end = start[end]) {
        for (const Span& span : {last[end].below, last[end].above}) {
            if (span.high > span.low) blocks.push_back({start[end], end, span.low, span.high});
        }
    }
    return blocks;
}

bool HidesWhatIsBehind(const Texture* page, Color tint, Blend blend) {
    return blend == Blend::Alpha && page && page->IsOpaque() && tint.a >= 1;
}

/// The rectangles that cover a large picture's strips. They depend only on the strips and, for the blended edges of
/// one painted opaque, on its size on screen, which stays the same from frame to frame for a background or a layer,
/// so they are worked out once and only moved with the picture.
class StripCover {
public:
    using Strip = Sprite::Strip;

    StripCover() = default;
    explicit StripCover(const std::vector<Strip>& strips)
        : m_strips(strips), m_solid(CoverParts(&Strip::solidBottom, &Strip::solidTop)) {}

    /// The cover of this picture, worked out anew if its strips are not those it was worked out for.
    static StripCover& Of(const Sprite& sprite) {
        // Pictures live as long as the process; a test's own may take the place of one that is gone.
        static thread_local std::unordered_map<const Sprite*, StripCover> covers;
        StripCover& cover = covers[&sprite];
        if (!cover.IsFor(sprite.strips)) cover = StripCover(sprite.strips);
        return cover;
    }

    const std::vector<Block>& Solid() const { return m_solid; }
    /// For a picture painted opaque at `pixels` on screen: its solid parts, each strip's rounded inwards to whole steps
    /// of a few pixels so that neighbours whose solid parts nearly line up share one rectangle rather than leaving
    /// slivers of their own, and the blended edges around them. What the rounding leaves out of the solid parts is
    /// blended instead, which paints a solid texel the same.
    struct Opaque {
        std::vector<Block> solid, edges;
    };
    const Opaque& Painted(Vec2 pixels) {
        for (const auto& [size, cover] : m_opaque) {
            if (size == pixels) return cover;
        }
        // A decoration may be shown at a few sizes at once; the oldest size gives way.
        if (m_opaque.size() == kEdgeSizesKept) m_opaque.erase(m_opaque.begin());
        const std::vector<Strip> rounded = RoundedInwards(pixels.y);
        std::vector<Span> solid;
        solid.reserve(rounded.size());
        for (const Strip& strip : rounded) solid.push_back({strip.solidBottom, strip.solidTop});
        m_opaque.emplace_back(pixels, Opaque{CoverSpans(solid), EdgeBlocks(rounded, pixels)});
        return m_opaque.back().second;
    }
    const std::vector<Block>& Below() {
        if (!m_below) m_below = CoverParts(&Strip::bottom, &Strip::solidBottom);
        return *m_below;
    }
    const std::vector<Block>& Above() {
        if (!m_above) m_above = CoverParts(&Strip::solidTop, &Strip::top);
        return *m_above;
    }

private:
    static constexpr std::size_t kEdgeSizesKept = 4;
    /// Solid parts are rounded to steps of this many pixels on screen: a sliver thinner than that costs the software
    /// rasteriser a triangle setup and its edges for a few pixels, and blending those few instead costs less.
    static constexpr float kSolidStepPixels = 4;

    std::vector<Strip> RoundedInwards(float pixelsHigh) const {
        std::vector<Strip> rounded = m_strips;
        if (pixelsHigh <= 0) return rounded;
        const float step = kSolidStepPixels / pixelsHigh;
        for (Strip& strip : rounded) {
            if (strip.solidTop <= strip.solidBottom) continue;
            const float low = std::min(std::ceil(strip.solidBottom / step) * step, strip.top);
            strip.solidBottom = low;
            strip.solidTop = std::max(std::floor(strip.solidTop / step) * step, low);
        }
        return rounded;
    }

    bool IsFor(const std::vector<Strip>& strips) const {
        return std::ranges::equal(m_strips, strips, [](const Strip& a, const Strip& b) {
            return a.bottom == b.bottom && a.solidBottom == b.solidBottom && a.solidTop == b.solidTop && a.top == b.top;
        });
    }
    std::vector<Block> CoverParts(float Strip::*from, float Strip::*to) const {
        std::vector<Span> spans;
        spans.reserve(m_strips.size());
        for (const Strip& strip : m_strips) spans.push_back({strip.*from, strip.*to});
        return CoverSpans(spans);
    }

    std::vector<Strip> m_strips;
    std::vector<Block> m_solid;
    std::optional<std::vector<Block>> m_below, m_above;
    std::vector<std::pair<Vec2, Opaque>> m_opaque;
};

} // namespace

Painter::Painter(DrawList& list, const Affine& screenFromWorld, const Rect& clip)
    : m_list(&list), m_screenFromWorld(screenFromWorld), m_screenFromLocal(screenFromWorld), m_clip(clip) {}

Painter Painter::InSpace(const Affine& worldFromLocal) const {
    Painter painter = *this;
    painter.m_screenFromLocal = m_screenFromWorld * worldFromLocal;
    return painter;
}

Painter Painter::InScreenSpace() const {
    Painter painter = *this;
    painter.m_screenFromLocal = {};
    return painter;
}

Painter Painter::Within(const Affine& currentFromInner) const {
    Painter painter = *this;
    painter.m_screenFromLocal = m_screenFromLocal * currentFromInner;
    return painter;
}

Painter Painter::Tinted(Color tint) const {
    Painter painter = *this;
    painter.m_tint = m_tint * tint;
    return painter;
}

Painter Painter::ClippedTo(const Rect& local) const {
    const Rect screen = m_screenFromLocal.Bounds(local);
    const Vec2 low = glm::max(m_clip.Min(), screen.Min());
    Painter painter = *this;
    painter.m_clip = Rect::Between(low, glm::max(low, glm::min(m_clip.Max(), screen.Max())));
    return painter;
}

Painter Painter::SnappedToPixels() const {
    Painter painter = *this;
    painter.m_screenFromLocal.origin = glm::round(m_screenFromLocal.origin);
    return painter;
}

void Painter::Draw(const Sprite* sprite, const Mesh& mesh, Color tint, Blend blend) const {
    if (mesh.Empty()) return;
    Draw(sprite, mesh, tint, blend, sprite ? SpriteArea(mesh) * PixelsPerSquareUnit() : 0);
}

void Painter::Draw(const Sprite* sprite, const Mesh& mesh, Color tint, Blend blend, float screenArea) const {
    tint = tint * m_tint;
    if (mesh.Empty() || tint.a <= 0) return;
    if (sprite && !sprite->pieces.empty()) {
        static thread_local std::unordered_map<const Sprite*, bool> told;
        if (!std::exchange(told[sprite], true)) {
            Log::Fault(fmt::format("\"{}\" is drawn as a mesh, but its page holds only its strips", sprite->id));
        }
        return;
    }
    Texture* page = sprite ? sprite->PageFor(screenArea) : nullptr;
    if (HidesWhatIsBehind(page, tint, blend) &&
        std::ranges::all_of(mesh.vertices, [](const Mesh::Vertex& vertex) { return vertex.color.a >= 1; })) {
        blend = Blend::Opaque;
    }
    std::vector<DrawList::Vertex> vertices;
    vertices.reserve(mesh.vertices.size());
    for (const Mesh::Vertex& vertex : mesh.vertices) {
        vertices.push_back({m_screenFromLocal.Point(vertex.position), Pixel::From(vertex.color * tint),
                            sprite ? sprite->PageUv(vertex.uv) : Vec2(0)});
    }
    m_list->Add({page, blend, m_clip}, vertices, mesh.indices);
}

void Painter::DrawSolid(const Sprite* sprite, const Mesh& mesh, Color tint) const {
    if (mesh.Empty()) return;
    const Color shown = tint * m_tint;
    const bool seeThrough = shown.a < 1 || std::ranges::any_of(mesh.vertices, [](const Mesh::Vertex& vertex) {
                                return vertex.color.a < 1;
                            });
    if (!sprite || !sprite->pieces.empty() || seeThrough) return Draw(sprite, mesh, tint);
    static thread_local std::vector<DrawList::Vertex> vertices;
    static thread_local std::vector<Rect> covering;
    vertices.clear();
    covering.clear();
    for (const Mesh::Vertex& vertex : mesh.vertices) {
        vertices.push_back(
            {m_screenFromLocal.Point(vertex.position), Pixel::From(vertex.color * shown), sprite->PageUv(vertex.uv)});
    }
    // A rectangle comes as two triangles that share the diagonal from its first corner.
    for (std::size_t i = 0; i + 6 <= mesh.indices.size(); i += 6) {
        const std::span<const int> six(mesh.indices.data() + i, 6);
        if (six[3] != six[0] || six[4] != six[2]) continue;
        const Vec2 a = vertices[six[0]].position, b = vertices[six[1]].position, c = vertices[six[2]].position,
                   d = vertices[six[5]].position;
        const bool isUpright = (a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x) ||
                               (a.x == b.x && b.y == c.y && c.x == d.x && d.y == a.y);
        if (isUpright) covering.push_back(Rect::Between(glm::min(a, c), glm::max(a, c)));
    }
    const float screenArea = SpriteArea(mesh) * PixelsPerSquareUnit();
    m_list->AddCovering({sprite->PageFor(screenArea), Blend::Opaque, m_clip}, vertices, mesh.indices, covering);
}

void Painter::Draw(const Sprite* sprite, const Rect& rect, const Rect& uv, Color tint, Blend blend) const {
    if (!sprite) return DrawFromPage(nullptr, rect, {}, tint, blend);
    const float area = rect.width * rect.height / (uv.width * uv.height) * PixelsPerSquareUnit();
    const bool isUpright = m_screenFromLocal.xAxis.y == 0 && m_screenFromLocal.yAxis.x == 0;
    if (!sprite->pieces.empty()) {
        // Its page holds nothing else: a part is drawn as the whole, cut to the part.
        const Vec2 size = rect.Size() / uv.Size();
        const Rect whole{rect.x - uv.x * size.x, rect.y - uv.y * size.y, size.x, size.y};
        const Painter painter = uv == kWhole ? *this : ClippedTo(rect);
        return painter.DrawInStrips(*sprite, sprite->PageFor(area), whole, tint);
    }
    const std::span<const Rect> hiding = HidingOf(*sprite, rect, uv, tint, blend);
    if (!sprite->strips.empty() && uv == kWhole && blend == Blend::Alpha && isUpright) {
        return DrawInStrips(*sprite, sprite->PageFor(area), rect, tint, hiding);
    }
    // Upright, its rectangle costs the software GL driver less than its outline: what the outline leaves out is clear,
    // but its slanted sides would send each tile of the window that it reaches, with all that is painted there, down
    // the driver's general path, where an upright picture and those around it are painted a row at a time.
    if (const std::span<const Vec2> outline = isUpright ? std::span<const Vec2>() : sprite->ShapeFor(area);
        !outline.empty() && uv == kWhole) {
        static Mesh shape;
        shape.Clear();
        shape.AddShape(rect, outline);
        return Draw(sprite, shape, tint, blend, area);
    }
    const Rect onPage = Rect::Between(sprite->PageUv(uv.Min()), sprite->PageUv(uv.Max()));
    if (!hiding.empty()) {
        const Color shown = tint * m_tint;
        const std::array<DrawList::Vertex, 4> corners = Corners(rect, onPage, shown);
        return m_list->AddHiding({sprite->PageFor(area), blend, m_clip}, corners, kQuadIndices, hiding);
    }
    DrawFromPage(sprite->PageFor(area), rect, onPage, tint, blend);
}

std::span<const Rect> Painter::HidingOf(const Sprite& sprite, const Rect& rect, const Rect& uv, Color tint,
                                        Blend blend) const {
    // Turned, it covers less than the box around it; tinted see-through or added, it hides nothing.
    const bool isUpright = m_screenFromLocal.xAxis.y == 0 && m_screenFromLocal.yAxis.x == 0;
    if (sprite.hiding.empty() || uv != kWhole || !isUpright || blend != Blend::Alpha || (tint * m_tint).a < 1) {
        return {};
    }
    static thread_local std::vector<Rect> hiding;
    hiding.clear();
    for (const Rect& part : sprite.hiding) {
        hiding.push_back(m_screenFromLocal.Bounds({rect.x + part.x * rect.width, rect.y + part.y * rect.height,
                                                   part.width * rect.width, part.height * rect.height}));
    }
    return hiding;
}

/// Leaves out the empty parts of a large picture, and paints its solid parts without blending.
void Painter::DrawInStrips(const Sprite& sprite, Texture* page, const Rect& rect, Color tint,
                           std::span<const Rect> hiding) const {
    tint = tint * m_tint;
    if (tint.a <= 0) return;
    StripCover& cover = StripCover::Of(sprite);
    const float count = static_cast<float>(sprite.strips.size());
    // Kept from picture to picture for their memory, as the list takes a copy.
    static thread_local std::vector<DrawList::Vertex> vertices;
    static thread_local std::vector<int> indices;
    const auto addQuad = [&](const Block& block, Vec2 shift) {
        for (const int index : kQuadIndices) indices.push_back(static_cast<int>(vertices.size()) + index);
        const float left = block.first / count, right = block.end / count;
        for (const Vec2& uv :
             {Vec2(left, block.low), Vec2(right, block.low), Vec2(right, block.high), Vec2(left, block.high)}) {
            vertices.push_back(
                {m_screenFromLocal.Point(rect.Min() + rect.Size() * uv), Pixel::From(tint), sprite.PageUv(uv) + shift});
        }
    };
    const auto addBlocks = [&](const std::vector<Block>& blocks) {
        for (const Block& block : blocks) {
            if (sprite.pieces.empty()) {
                addQuad(block, Vec2(0));
                continue;
            }
            // Each piece lies apart on the page, so a block is painted piece by piece; what it covers beyond the
            // rows of the pieces is clear.
            for (const Sprite::Piece& piece : sprite.pieces) {
                const Block part{std::max(block.first, piece.first), std::min(block.end, piece.end),
                                 std::max(block.low, piece.bottom), std::min(block.high, piece.top)};
                if (part.first < part.end && part.low < part.high) addQuad(part, piece.shift);
            }
        }
    };
    const auto paint = [&](Blend blend) {
        // A picture that names what it hides has no solid parts painted apart, so its blended shapes paint all of it.
        if (indices.empty()) {
            // Nothing to paint.
        } else if (blend == Blend::Alpha && !hiding.empty()) {
            m_list->AddHiding({page, blend, m_clip}, vertices, indices, hiding);
        } else {
            m_list->Add({page, blend, m_clip}, vertices, indices);
        }
        vertices.clear();
        indices.clear();
    };
    if (tint.a >= 1) {
        const StripCover::Opaque& opaque = cover.Painted(glm::abs(m_screenFromLocal.Bounds(rect).Size()));
        addBlocks(opaque.solid);
        paint(Blend::Opaque);
        addBlocks(opaque.edges);
    } else {
        addBlocks(cover.Solid());
        paint(Blend::Alpha);
        addBlocks(cover.Below());
        addBlocks(cover.Above());
    }
    paint(Blend::Alpha);
}

void Painter::DrawFromPage(Texture* page, const Rect& rect, const Rect& uv, Color tint, Blend blend) const {
    tint = tint * m_tint;
    if (tint.a <= 0) return;
    if (HidesWhatIsBehind(page, tint, blend)) blend = Blend::Opaque;
    const std::array<DrawList::Vertex, 4> corners = Corners(rect, uv, tint);
    m_list->Add({page, blend, m_clip}, corners, kQuadIndices);
}

std::array<DrawList::Vertex, 4> Painter::Corners(const Rect& rect, const Rect& uv, Color tint) const {
    const Pixel color = Pixel::From(tint);
    const float right = rect.x + rect.width;
    const float top = rect.y + rect.height;
    return {{
        {m_screenFromLocal.Point({rect.x, rect.y}), color, {uv.x, uv.y}},
        {m_screenFromLocal.Point({right, rect.y}), color, {uv.x + uv.width, uv.y}},
        {m_screenFromLocal.Point({right, top}), color, {uv.x + uv.width, uv.y + uv.height}},
        {m_screenFromLocal.Point({rect.x, top}), color, {uv.x, uv.y + uv.height}},
    }};
}

void Painter::DrawSolidFromPage(Texture* page, const Rect& rect, const Rect& uv, Color tint) const {
    const Color shown = tint * m_tint;
    if (shown.a < 1) return DrawFromPage(page, rect, uv, tint);
    const std::array<DrawList::Vertex, 4> corners = Corners(rect, uv, shown);
    m_list->AddSolid({page, Blend::Alpha, m_clip}, corners, kQuadIndices);
}

bool Painter::Sees(const Rect& local) const {
    return m_clip.width > 0 && m_clip.height > 0 && m_screenFromLocal.Bounds(local).Overlaps(m_clip);
}

float Painter::PixelsPerUnit() const { return std::sqrt(PixelsPerSquareUnit()); }

float Painter::PixelsPerSquareUnit() const { return std::abs(Cross(m_screenFromLocal.xAxis, m_screenFromLocal.yAxis)); }

} // namespace engine
