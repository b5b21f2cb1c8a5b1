/*
 * Gathers the shapes of a frame into batches and then cuts away what nearer batches hide. Each way
 * of adding goes through `AddShape`, which drops a shape outside its clip, settles its sampling
 * and has `BatchFor` find or open a batch; the variants for solid shapes then note rectangles on
 * that batch. `CropHidden` uses those rectangles once all shapes are in, walking from the last
 * batch, which lies in front, to the first. It changes the batches themselves, so counts and areas
 * asked for afterwards are those of what is left.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/render/Horizon.h"
#include "engine/render/Occluders.h"
#include "engine/render/Polygon.h"

namespace engine {
namespace {

// Bounds the search for each shape. A match further back is missed, which costs a draw call but
// leaves the picture the same.
constexpr size_t kBatchesSearched = 12;
constexpr size_t kMostBoxes = 32;

// Cuts the polygon by the low and high side of the clip on each axis, then sums cross products
// around its edge, which gives twice the area, signed by winding. The triangle (0,0), (4,0), (0,4)
// in a clip from 0 to 2 becomes a square with a sum of 8, so 4. Nothing left gives 0.
float ClippedArea(std::vector<Vec2> polygon, const Rect& clip) {
    const auto mix = [](Vec2 a, Vec2 b, float t) { return a + (b - a) * t; };
    for (int axis : {0, 1}) {
        polygon = ClipPolygon(
            polygon, [&](Vec2 point) { return point[axis] - clip.Min()[axis]; }, mix);
        polygon = ClipPolygon(
            polygon, [&](Vec2 point) { return clip.Max()[axis] - point[axis]; }, mix);
    }
    float doubled = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i];
        const Vec2 to = polygon[(i + 1) % polygon.size()];
        doubled += from.x * to.y - from.y * to.x;
    }
    return std::abs(doubled) / 2;
}

// Needs at least one vertex, since the first one starts the box.
Rect BoxAround(std::span<const DrawList::Vertex> vertices) {
    float left = vertices[0].position.x, right = left, bottom = vertices[0].position.y, top = bottom;
    for (const DrawList::Vertex& vertex : vertices) {
        left = std::min(left, vertex.position.x);
        right = std::max(right, vertex.position.x);
        bottom = std::min(bottom, vertex.position.y);
        top = std::max(top, vertex.position.y);
    }
    return {left, bottom, right - left, top - bottom};
}

/// Whether some pixel's middle lies in both boxes. Shapes that only touch, such as the halves of a background that
/// repeats, paint no pixel twice, so their order does not matter.
bool SharePixels(const Rect& a, const Rect& b) {
    for (int axis : {0, 1}) {
        // Pixel middles lie at halves, so taking off a half turns the question into whether a
        // whole number lies between `low` and `high`. Boxes from 0 to 10 and from 10 to 20 give
        // 9.5 for both: the floor 9 is below the ceiling 10, so they share none.
        const float low = std::max(a.Min()[axis], b.Min()[axis]) - 0.5f;
        const float high = std::min(a.Max()[axis], b.Max()[axis]) - 0.5f;
        if (std::floor(high) < std::ceil(low)) return false;
    }
    return true;
}

/// Neighbours, such as the letters of a word, share one box, which keeps the lists short.
void Cover(std::vector<Rect>& boxes, const Rect& box) {
    // Once the list is full, its last box grows around whatever comes. A box that is too large can
    // only make `BatchFor` stop searching sooner, so the order of painting stays right.
    if (boxes.empty() || (boxes.size() < kMostBoxes && !boxes.back().Overlaps(box))) return boxes.push_back(box);
    boxes.back() = Rect::Between(glm::min(boxes.back().Min(), box.Min()), glm::max(boxes.back().Max(), box.Max()));
}

/// Pixels per texel along each axis, when every triangle maps the page's rows and columns onto those of the screen at
/// one scale; mirrored is upright too. A sliver of a triangle, such as a strip's rectangle that a cut across the
/// picture leaves, has corners too close together for its scale to be known, and takes that of the others.
std::optional<Vec2> UprightScale(std::span<const DrawList::Vertex> vertices, std::span<const int> indices,
                                 Vec2 texels) {
    constexpr float kCrosswise = 1e-3f;
    constexpr float kSliverTexels = 1.0f / 16;
    std::optional<Vec2> scale;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const DrawList::Vertex& a = vertices[indices[i]];
        const Vec2 p = vertices[indices[i + 1]].position - a.position,
                   q = vertices[indices[i + 2]].position - a.position;
        const Vec2 s = (vertices[indices[i + 1]].uv - a.uv) * texels, t = (vertices[indices[i + 2]].uv - a.uv) * texels;
        const float determinant = s.x * t.y - s.y * t.x;
        // The determinant over the longer edge is the triangle's height above that edge in texels,
        // so slivers thinner than a sixteenth are skipped, as are triangles with no extent on the
        // page.
        if (std::abs(determinant) < 1e-6f ||
            std::abs(determinant) < kSliverTexels * std::max(glm::length(s), glm::length(t))) {
            continue;
        }
        // The map from texels to pixels: its columns are where it sends one texel across and one down.
        const Vec2 across = (p * t.y - q * s.y) / determinant, down = (q * s.x - p * t.x) / determinant;
        // With edges of (10,0) and (0,10) texels that land as (20,0) and (0,20) pixels, the
        // determinant is 100, `across` is (2,0) and `down` is (0,2): two pixels per texel both
        // ways.
        const Vec2 found(std::abs(across.x), std::abs(down.y));
        if (std::abs(across.y) > kCrosswise * found.x || std::abs(down.x) > kCrosswise * found.y) return {};
        if (scale && glm::any(glm::greaterThan(glm::abs(found - *scale), *scale * kCrosswise))) return {};
        scale = found;
    }
    // Empty also when every triangle was skipped, which leaves the shape filtered.
    return scale;
}

} // namespace

DrawList::DrawList() : m_horizon(std::make_unique<Horizon>()), m_occluders(std::make_unique<Occluders>()) {}

DrawList::~DrawList() = default;

std::array<DrawList::Vertex, 3> DrawList::Batch::TriangleAt(size_t index) const {
    return {vertices[indices[index]], vertices[indices[index + 1]], vertices[indices[index + 2]]};
}

void DrawList::Add(const State& state, std::span<const Vertex> vertices, std::span<const int> indices) {
    AddShape(state, vertices, indices);
}

DrawList::Batch* DrawList::AddShape(const State& state, std::span<const Vertex> vertices,
                                    std::span<const int> indices) {
    const Rect box = BoxAround(vertices);
    if (!box.Overlaps(state.clip)) return nullptr;
    State shape = state;
    // Sampling is part of the state that batches are compared by, so it is set here whatever the
    // caller passed.
    shape.sampling = Sampling::Filtered;
    if (state.texture) {
        if (const auto scale = UprightScale(vertices, indices, state.texture->Size())) {
            state.texture->NoteScale(*scale);
            if (Texture::IsOneToOne(*scale)) shape.sampling = Sampling::Nearest;
        }
    }
    Batch& batch = BatchFor(shape, box);
    // Taken before the vertices are appended, so that the indices can be shifted past those
    // already there: with four in the batch, 0, 1, 2 become 4, 5, 6.
    const int first = batch.vertices.size();
    for (int index : indices) batch.indices.push_back(first + index);
    batch.vertices.insert(batch.vertices.end(), vertices.begin(), vertices.end());
    Cover(batch.boxes, box);
    // Points into `m_batches`, so it holds only until another shape makes that vector grow.
    return &batch;
}

void DrawList::AddSolid(const State& state, std::span<const Vertex, 4> corners, std::span<const int> indices) {
    Batch* batch = AddShape(state, corners, indices);
    // A turned one covers less than the box around it.
    const auto at = [&](int corner) { return corners[corner].position; };
    // The comparison is exact and expects the first two corners to share a height. A rectangle
    // that fails it is still drawn, but hides nothing.
    const bool isUpright = at(0).y == at(1).y && at(2).y == at(3).y && at(0).x == at(3).x && at(1).x == at(2).x;
    if (!batch || !isUpright) return;
    AddHidingTo(*batch, BoxAround(corners));
}

void DrawList::AddHiding(const State& state, std::span<const Vertex> vertices, std::span<const int> indices,
                         std::span<const Rect> hiding) {
    Batch* batch = AddShape(state, vertices, indices);
    if (!batch) return;
    for (const Rect& box : hiding) AddHidingTo(*batch, box);
}

void DrawList::AddCovering(const State& state, std::span<const Vertex> vertices, std::span<const int> indices,
                           std::span<const Rect> covering) {
    Batch* batch = AddShape(state, vertices, indices);
    if (!batch) return;
    for (const Rect& box : covering) {
        // Clipped but not rounded, unlike in `AddHidingTo`, because these rectangles have to meet
        // what lies behind them exactly at the edge.
        const Vec2 low = glm::max(box.Min(), batch->clip.Min()), high = glm::min(box.Max(), batch->clip.Max());
        if (glm::all(glm::greaterThan(high, low))) batch->covering.push_back(Rect::Between(low, high));
    }
}

void DrawList::AddHidingTo(Batch& batch, const Rect& box) {
    // The pixels whose middles lie within it, and so are painted by it whatever the rounding of its edges.
    const Vec2 low = glm::ceil(glm::max(box.Min(), batch.clip.Min()));
    // Rounding inwards drops pixels covered only in part: 0.3 to 5.7 becomes 1 to 5. A box outside
    // the clip, or one with no whole pixel in it, ends with `high` not above `low` and is left
    // out.
    const Vec2 high = glm::floor(glm::min(box.Max(), batch.clip.Max()));
    if (glm::all(glm::greaterThan(high, low))) batch.hiding.push_back(Rect::Between(low, high));
}

DrawList::Batch& DrawList::BatchFor(const State& state, const Rect& box) {
    for (size_t back = 1; back <= std::min(m_batchCount, kBatchesSearched); ++back) {
        Batch& batch = m_batches[m_batchCount - back];
        // Tested before the boxes, since a shape may overlap others of its own batch: triangles
        // there keep the order of adding. Only a different batch that shares pixels ends the
        // search, as joining anything behind it would paint the shape too early.
        if (static_cast<const State&>(batch) == state) return batch;
        if (std::ranges::any_of(batch.boxes, [&](const Rect& other) { return SharePixels(other, box); })) break;
    }
    // Takes up a batch left from an earlier frame if there is one; its lists are emptied but keep
    // their memory.
    if (m_batchCount == m_batches.size()) m_batches.emplace_back();
    Batch& batch = m_batches[m_batchCount++];
    static_cast<State&>(batch) = state;
    batch.vertices.clear();
    batch.indices.clear();
    batch.boxes.clear();
    batch.hiding.clear();
    batch.covering.clear();
    return batch;
}

void DrawList::KeepUncutShades() {
    m_uncutCount = 0;
    const auto isShade = [](const Batch& batch) { return !batch.texture && batch.blend == Blend::Alpha; };
    for (size_t i = 1; i < m_batchCount; ++i) {
        // Shades may lie on shades, so this walks down to the first batch that is not one. With an
        // opaque picture at 0 and shades at 1 and 2, both are kept; were 1 additive, 2 would not
        // be.
        size_t below = i;
        while (below > 0 && isShade(m_batches[below])) --below;
        if (below == i || !m_batches[below].texture || m_batches[below].blend != Blend::Opaque) continue;
        if (m_uncutCount == m_uncut.size()) m_uncut.emplace_back(), m_uncutAt.emplace_back();
        m_uncut[m_uncutCount] = m_batches[i];
        m_uncutAt[m_uncutCount++] = i;
    }
}

const DrawList::Batch* DrawList::Uncut(std::size_t index) const {
    for (size_t i = 0; i < m_uncutCount; ++i) {
        if (m_uncutAt[i] == index) return &m_uncut[i];
    }
    return nullptr;
}

void DrawList::CropHidden(float screenWidth) {
    // Has to come before any cropping, as it copies the batches while they are whole.
    KeepUncutShades();
    m_horizon->Reset(screenWidth);
    m_occluders->Reset();
    // Each batch is cropped by the horizon before it adds to it, so it is cut only by what lies in
    // front of it and not by itself.
    for (size_t i = m_batchCount; i-- > 0;) {
        m_occluders->Crop(m_batches[i]);
        m_horizon->Crop(m_batches[i]);
        for (const Rect& hiding : m_batches[i].hiding) m_horizon->Cover(hiding);
        for (const Rect& covering : m_batches[i].covering) m_horizon->Cover(covering);
        if (m_batches[i].blend == Blend::Opaque) m_horizon->Raise(m_batches[i]);
    }
}

int DrawList::TriangleCount() const {
    int count = 0;
    for (const Batch& batch : Batches()) count += batch.indices.size() / 3;
    return count;
}

// Overlapping triangles count each time, so the sum can exceed the area of the screen.
float DrawList::PaintedArea() const {
    float area = 0;
    for (const Batch& batch : Batches()) {
        for (size_t i = 0; i < batch.indices.size(); i += 3) {
            const auto [a, b, c] = batch.TriangleAt(i);
            area += ClippedArea({a.position, b.position, c.position}, batch.clip);
        }
    }
    return area;
}

} // namespace engine
