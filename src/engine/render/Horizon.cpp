#include "engine/render/Horizon.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

/// Stays this far below the line, against rounding where a shape's edge meets the middle of a pixel.
constexpr float kMarginPixels = 1;
constexpr float kSeamPixels = 0.01f;
constexpr int kQuadIndices[] = {0, 1, 2, 0, 2, 3};

using Vertex = DrawList::Vertex;

/// The part of the middle lines of some neighbouring columns that a shape covers.
struct Stretch {
    int first, end;
    float bottom, top;
};

float MiddleOf(int column) { return static_cast<float>(column) + 0.5f; }

/// The columns whose middles lie in [left, right), as a pixel is painted when its middle is inside a shape.
std::pair<int, int> ColumnsBetween(float left, float right, int count) {
    const auto first = static_cast<int>(std::clamp(std::ceil(left - 0.5f), 0.f, static_cast<float>(count)));
    const auto end = static_cast<int>(std::clamp(std::ceil(right - 0.5f), 0.f, static_cast<float>(count)));
    return {first, end};
}

Stretch StretchAt(const std::array<Vertex, 3>& corners, int column) {
    const float x = MiddleOf(column);
    Stretch stretch{column, column + 1, std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
    for (int i = 0; i < 3; ++i) {
        const Vec2 from = corners[i].position, to = corners[(i + 1) % 3].position;
        if (from.x == to.x || x < std::min(from.x, to.x) || x > std::max(from.x, to.x)) continue;
        const float y = Lerp(from.y, to.y, (x - from.x) / (to.x - from.x));
        stretch.bottom = std::min(stretch.bottom, y);
        stretch.top = std::max(stretch.top, y);
    }
    return stretch;
}

/// The first of the four corners, from the bottom, of the upright rectangle whose triangles begin at `index`, or -1.
int UprightRectangleAt(const DrawList::Batch& batch, std::size_t index) {
    if (index + std::size(kQuadIndices) > batch.indices.size()) return -1;
    const int first = batch.indices[index];
    for (std::size_t i = 0; i < std::size(kQuadIndices); ++i) {
        if (batch.indices[index + i] != first + kQuadIndices[i]) return -1;
    }
    // A longer fan begins alike and shares these corners.
    const std::size_t next = index + std::size(kQuadIndices);
    if (next < batch.indices.size() && batch.indices[next] == first) return -1;

    const Vertex* v = &batch.vertices[first];
    const bool isUpright = v[0].position.y == v[1].position.y && v[2].position.y == v[3].position.y &&
                           v[0].position.x == v[3].position.x && v[1].position.x == v[2].position.x;
    return isUpright && v[0].position.y < v[3].position.y ? first : -1;
}

} // namespace

Horizon::Horizon(float screenWidth) : m_heights(static_cast<std::size_t>(std::max(std::ceil(screenWidth), 0.f))) {}

float Horizon::LowestBetween(float left, float right) const {
    const auto [first, end] = ColumnsBetween(left, right, static_cast<int>(m_heights.size()));
    return first < end ? *std::min_element(m_heights.begin() + first, m_heights.begin() + end) : 0;
}

void Horizon::Crop(DrawList::Batch& batch) const {
    for (std::size_t index = 0; index < batch.indices.size(); index += 3) {
        const int first = UprightRectangleAt(batch, index);
        if (first < 0) continue;
        Vertex* v = &batch.vertices[first];
        // Only an evenly tinted one keeps its look when cut.
        if (v[0].color != v[3].color || v[1].color != v[2].color) continue;
        const auto [left, right] = std::minmax(v[0].position.x, v[1].position.x);
        const float bottom = v[0].position.y, top = v[3].position.y;
        const float cut = std::min(LowestBetween(left, right) - kMarginPixels, top);
        if (cut <= std::max(bottom, 0.f)) continue;
        for (const auto& [low, high] : {std::pair{0, 3}, std::pair{1, 2}}) {
            v[low].uv = Lerp(v[low].uv, v[high].uv, (cut - bottom) / (top - bottom));
            v[low].position.y = cut;
        }
    }
}

void Horizon::Raise(const DrawList::Batch& batch) {
    const Rect& clip = batch.clip;
    const int count = static_cast<int>(m_heights.size());
    std::vector<Stretch> stretches;
    const auto add = [&](int first, int end, float bottom, float top) {
        if (first < end) stretches.push_back({first, end, std::max(bottom, clip.y), std::min(top, clip.Max().y)});
    };
    for (std::size_t index = 0; index < batch.indices.size();) {
        // A rectangle covers the same stretch of each of its columns.
        if (const int corner = UprightRectangleAt(batch, index); corner >= 0) {
            const Vertex* v = &batch.vertices[corner];
            const auto [left, right] = std::minmax(v[0].position.x, v[1].position.x);
            const auto [first, end] = ColumnsBetween(std::max(left, clip.x), std::min(right, clip.Max().x), count);
            add(first, end, v[0].position.y, v[3].position.y);
            index += std::size(kQuadIndices);
            continue;
        }
        const auto corners = batch.TriangleAt(index);
        index += 3;
        const auto [left, right] = std::minmax({corners[0].position.x, corners[1].position.x, corners[2].position.x});
        const auto [first, end] = ColumnsBetween(std::max(left, clip.x), std::min(right, clip.Max().x), count);
        for (int column = first; column < end; ++column) {
            const Stretch stretch = StretchAt(corners, column);
            if (stretch.bottom < stretch.top) add(column, column + 1, stretch.bottom, stretch.top);
        }
    }
    // In each column the stretches join from the bottom up.
    std::ranges::sort(stretches, {}, &Stretch::bottom);
    for (const auto& [first, end, bottom, top] : stretches) {
        for (int column = first; column < end; ++column) {
            if (bottom <= m_heights[column] + kSeamPixels) m_heights[column] = std::max(m_heights[column], top);
        }
    }
}

} // namespace engine
