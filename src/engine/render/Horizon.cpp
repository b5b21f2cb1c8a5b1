#include "engine/render/Horizon.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kLineSpacing = 8;
/// Stays this far below the line, which may dip between two places where it is known.
constexpr float kMarginPixels = 4;
constexpr float kSeamPixels = 0.01f;
constexpr int kQuadIndices[] = {0, 1, 2, 0, 2, 3};

using Vertex = DrawList::Vertex;

/// The part of one upright line that a triangle covers.
struct Stretch {
    float bottom, top;
    int line;
};

Stretch StretchAt(const std::array<Vertex, 3>& corners, int line) {
    const float x = static_cast<float>(line) * kLineSpacing;
    Stretch stretch{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(), line};
    for (int i = 0; i < 3; ++i) {
        const Vec2 from = corners[i].position, to = corners[(i + 1) % 3].position;
        if (from.x == to.x || x < std::min(from.x, to.x) || x > std::max(from.x, to.x)) continue;
        const float y = Lerp(from.y, to.y, (x - from.x) / (to.x - from.x));
        stretch.bottom = std::min(stretch.bottom, y);
        stretch.top = std::max(stretch.top, y);
    }
    return stretch;
}

/// The four corners, from the bottom, of the evenly tinted upright rectangle whose triangles begin at `index`.
Vertex* UprightRectangleAt(DrawList::Batch& batch, std::size_t index) {
    if (index + std::size(kQuadIndices) > batch.indices.size()) return nullptr;
    const int first = batch.indices[index];
    for (std::size_t i = 0; i < std::size(kQuadIndices); ++i) {
        if (batch.indices[index + i] != first + kQuadIndices[i]) return nullptr;
    }
    // A longer fan begins alike and shares these corners.
    const std::size_t next = index + std::size(kQuadIndices);
    if (next < batch.indices.size() && batch.indices[next] == first) return nullptr;

    Vertex* v = &batch.vertices[first];
    const bool isUpright = v[0].position.y == v[1].position.y && v[2].position.y == v[3].position.y &&
                           v[0].position.x == v[3].position.x && v[1].position.x == v[2].position.x;
    const bool isEven = v[0].color == v[3].color && v[1].color == v[2].color;
    return isUpright && isEven && v[0].position.y < v[3].position.y ? v : nullptr;
}

} // namespace

Horizon::Horizon(float screenWidth) : m_heights(static_cast<std::size_t>(std::ceil(screenWidth / kLineSpacing)) + 1) {}

float Horizon::LowestBetween(float left, float right) const {
    const auto lastLine = static_cast<float>(m_heights.size() - 1);
    const auto first = static_cast<int>(std::clamp(std::floor(left / kLineSpacing), 0.f, lastLine));
    const auto last = static_cast<int>(std::clamp(std::ceil(right / kLineSpacing), 0.f, lastLine));
    return *std::min_element(m_heights.begin() + first, m_heights.begin() + last + 1);
}

void Horizon::Crop(DrawList::Batch& batch) const {
    for (std::size_t index = 0; index < batch.indices.size(); index += 3) {
        Vertex* v = UprightRectangleAt(batch, index);
        if (!v) continue;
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
    std::vector<Stretch> stretches;
    for (std::size_t index = 0; index < batch.indices.size(); index += 3) {
        const auto corners = batch.TriangleAt(index);
        const auto [left, right] = std::minmax({corners[0].position.x, corners[1].position.x, corners[2].position.x});
        if (!(left <= clip.Max().x && right >= clip.x)) continue;
        const auto first = static_cast<int>(std::ceil(std::max(left, clip.x) / kLineSpacing));
        const auto last = static_cast<int>(std::floor(std::min(right, clip.Max().x) / kLineSpacing));
        for (int line = first; line <= last; ++line) {
            const Stretch stretch = StretchAt(corners, line);
            if (stretch.top <= m_heights[line]) continue;
            stretches.push_back({std::max(stretch.bottom, clip.y), std::min(stretch.top, clip.Max().y), line});
        }
    }
    std::ranges::sort(stretches, {}, &Stretch::bottom);
    for (const auto& [bottom, top, line] : stretches) {
        if (bottom <= m_heights[line] + kSeamPixels) m_heights[line] = std::max(m_heights[line], top);
    }
}

} // namespace engine
