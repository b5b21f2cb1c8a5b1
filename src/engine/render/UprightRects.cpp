/*
 * Finds axis-aligned rectangles among a batch's triangles, to cut them to a clip or to split the
 * batch into runs. `CutUprightRects` and `UprightRuns` both rely on `AsUpright`, which judges six
 * indices by the geometry of their corners. `UprightRectangleAt` stands apart: it wants the exact
 * index pattern of `kQuadIndices` and does not look at colours or texels. Positions are compared
 * exactly, so a side that is off by the least amount makes another shape.
 */
#include "engine/render/UprightRects.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

namespace engine {
namespace {

/// A rectangle's corners as its triangles name them, its least and greatest x and y, and the texels there.
struct Upright {
    // In order of first use; `CutUprightRects` adds its new corners in this same order.
    std::array<int, 4> corners{};
    Vec2 min{0}, max{0};
    Vec2 uvAtMin{0}, uvAtMax{0};
};

std::optional<Upright> AsUpright(std::span<const DrawList::Vertex> vertices, std::span<const int> six) {
    std::array<int, 4> corners{};
    int count = 0;
    for (int index : six) {
        // Corners are told apart by index, not by position, so two triangles with six vertices of
        // their own do not match.
        if (std::find(corners.begin(), corners.begin() + count, index) != corners.begin() + count) continue;
        if (count == 4) return std::nullopt;
        corners[count++] = index;
    }
    if (count != 4) return std::nullopt;
    Upright rect{corners, vertices[corners[0]].position, vertices[corners[0]].position};
    for (int corner : corners) {
        rect.min = glm::min(rect.min, vertices[corner].position);
        rect.max = glm::max(rect.max, vertices[corner].position);
    }
    // Without width or height, opposite sides would coincide and the texel scaling in
    // `CutUprightRects` would divide by zero.
    if (rect.min.x == rect.max.x || rect.min.y == rect.max.y) return std::nullopt;
    // Each corner its own, the texels of a side the same along it, one colour.
    bool seen[2][2] = {};
    const DrawList::Vertex& first = vertices[corners[0]];
    for (int corner : corners) {
        const DrawList::Vertex& vertex = vertices[corner];
        const bool right = vertex.position.x == rect.max.x, top = vertex.position.y == rect.max.y;
        if ((!right && vertex.position.x != rect.min.x) || (!top && vertex.position.y != rect.min.y))
            return std::nullopt;
        // Four corners on four places with none taken twice fill them all. One colour is needed
        // because cutting copies colours without blending them.
        if (seen[right][top] || !(vertex.color == first.color)) return std::nullopt;
        seen[right][top] = true;
        (right ? rect.uvAtMax : rect.uvAtMin).x = vertex.uv.x;
        (top ? rect.uvAtMax : rect.uvAtMin).y = vertex.uv.y;
    }
    // A second pass, since a side's texels are known only after the first. A picture given a
    // quarter turn fails here, a mirrored one passes.
    for (int corner : corners) {
        const DrawList::Vertex& vertex = vertices[corner];
        const bool right = vertex.position.x == rect.max.x, top = vertex.position.y == rect.max.y;
        if (vertex.uv.x != (right ? rect.uvAtMax : rect.uvAtMin).x ||
            vertex.uv.y != (top ? rect.uvAtMax : rect.uvAtMin).y) {
            return std::nullopt;
        }
    }
    // Two triangles that share a diagonal cover it; two that share a side would not.
    const auto has = [&](int triangle, int index) {
        return std::ranges::count(six.subspan(3 * triangle, 3), index) == 1;
    };
    int shared = 0;
    Vec2 sum{0};
    for (int corner : corners) {
        if (has(0, corner) && has(1, corner)) {
            ++shared;
            sum += vertices[corner].position;
        }
    }
    // Opposite corners add up to min + max: from (0, 0) to (4, 2) either diagonal gives (4, 2),
    // while the bottom side gives (4, 0).
    if (shared != 2 || sum != rect.min + rect.max) return std::nullopt;
    return rect;
}

} // namespace

int UprightRectangleAt(const DrawList::Batch& batch, std::size_t index) {
    if (index + std::size(kQuadIndices) > batch.indices.size()) return -1;
    const int first = batch.indices[index];
    for (std::size_t i = 0; i < std::size(kQuadIndices); ++i) {
        if (batch.indices[index + i] != first + kQuadIndices[i]) return -1;
    }
    // A longer fan begins alike and shares these corners.
    const std::size_t next = index + std::size(kQuadIndices);
    // Five corners run 0 1 2, 0 2 3, 0 3 4, so the seventh index is the first corner again.
    if (next < batch.indices.size() && batch.indices[next] == first) return -1;

    const DrawList::Vertex* v = &batch.vertices[first];
    const bool isUpright = v[0].position.y == v[1].position.y && v[2].position.y == v[3].position.y &&
                           v[0].position.x == v[3].position.x && v[1].position.x == v[2].position.x;
    return isUpright && v[0].position.y < v[3].position.y ? first : -1;
}

void CutUprightRects(const Rect& clip, std::vector<DrawList::Vertex>& vertices, std::vector<int>& indices) {
    const Vec2 low(clip.x, clip.y), high = clip.Max();
    std::vector<int> kept;
    kept.reserve(indices.size());
    // `AsUpright` needs two full triangles, so of 9 indices the last 3 are copied untested.
    const std::size_t whole = indices.size() - indices.size() % 6;
    for (std::size_t first = 0; first < indices.size(); first += 6) {
        const auto six = std::span(indices).subspan(first, std::min<std::size_t>(6, indices.size() - first));
        const std::optional<Upright> rect = first < whole ? AsUpright(vertices, six) : std::nullopt;
        if (!rect ||
            (glm::all(glm::greaterThanEqual(rect->min, low)) && glm::all(glm::lessThanEqual(rect->max, high)))) {
            kept.insert(kept.end(), six.begin(), six.end());
            continue;
        }
        const Vec2 min = glm::max(rect->min, low), max = glm::min(rect->max, high);
        if (min.x >= max.x || min.y >= max.y) continue;
        // New corners, since another shape may share the old ones.
        const auto uvAt = [&](Vec2 at) {
            // For x from -100 to 300, texels from 0 to 1 and a clip from 0 to 200, this gives 0.25
            // and 0.75.
            return rect->uvAtMin + (rect->uvAtMax - rect->uvAtMin) * (at - rect->min) / (rect->max - rect->min);
        };
        const auto base = static_cast<int>(vertices.size());
        const std::array<int, 4>& old = rect->corners;
        for (int index : old) {
            const DrawList::Vertex vertex = vertices[index];
            const Vec2 at(vertex.position.x == rect->max.x ? max.x : min.x,
                          vertex.position.y == rect->max.y ? max.y : min.y);
            vertices.push_back({at, vertex.color, uvAt(at)});
        }
        // With base 40 and old corners 7 8 9 10, index 9 becomes 42, so the triangles keep their
        // order and winding.
        for (int index : six)
            kept.push_back(base + static_cast<int>(std::find(old.begin(), old.end(), index) - old.begin()));
    }
    // `six` views `indices`, so the list is replaced only after the loop.
    indices = std::move(kept);
}

std::vector<IndexRun> UprightRuns(const std::vector<DrawList::Vertex>& vertices, const std::vector<int>& indices) {
    std::vector<IndexRun> runs;
    Vec2 low{0}, high{0};
    for (std::size_t first = 0; first < indices.size();) {
        const bool upright = first + 6 <= indices.size() && AsUpright(vertices, std::span(indices).subspan(first, 6));
        // Moving on by one triangle finds a rectangle that follows an odd number of others.
        const std::size_t count = upright ? 6 : std::min<std::size_t>(3, indices.size() - first);
        if (runs.empty() || runs.back().upright != upright) {
            runs.push_back({first, 0, upright, {}});
            // Starts the box at the run's own first corner, or it would take in the run before.
            low = high = vertices[indices[first]].position;
        }
        for (std::size_t i = first; i < first + count; ++i) {
            low = glm::min(low, vertices[indices[i]].position);
            high = glm::max(high, vertices[indices[i]].position);
        }
        runs.back().count += count;
        runs.back().bounds = Rect::Between(low, high);
        first += count;
    }
    return runs;
}

} // namespace engine
