#include "engine/render/Horizon.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/UprightRects.h"

namespace engine {
namespace {

/// Stays this far below the line, against rounding where a shape's edge meets the middle of a pixel.
constexpr float kMarginPixels = 1;
constexpr float kSeamPixels = 0.01f;

using Vertex = DrawList::Vertex;

float MiddleOf(int column) { return static_cast<float>(column) + 0.5f; }

/// The columns whose middles lie in [left, right), as a pixel is painted when its middle is inside a shape.
std::pair<int, int> ColumnsBetween(float left, float right, int count) {
    const auto first = static_cast<int>(std::clamp(std::ceil(left - 0.5f), 0.f, static_cast<float>(count)));
    const auto end = static_cast<int>(std::clamp(std::ceil(right - 0.5f), 0.f, static_cast<float>(count)));
    return {first, end};
}

/// Where the triangle crosses the middle lines of the columns [first, end), from the bottom up, one column after the
/// other; a column that it misses is left with its bottom above its top.
void CrossingsOf(const std::array<Vertex, 3>& corners, int first, int end, std::vector<float>& bottoms,
                 std::vector<float>& tops) {
    bottoms.assign(end - first, std::numeric_limits<float>::max());
    tops.assign(end - first, std::numeric_limits<float>::lowest());
    for (int i = 0; i < 3; ++i) {
        const Vec2 from = corners[i].position, to = corners[(i + 1) % 3].position;
        if (from.x == to.x) continue;
        // The columns whose middles lie within the edge's reach, its ends included.
        const auto [low, high] = std::minmax(from.x, to.x);
        const float span[] = {static_cast<float>(first), static_cast<float>(end)};
        const auto begin = static_cast<int>(std::clamp(std::ceil(low - 0.5f), span[0], span[1]));
        const auto stop = static_cast<int>(std::clamp(std::floor(high - 0.5f) + 1, span[0], span[1]));
        for (int column = begin; column < stop; ++column) {
            const float x = MiddleOf(column);
            const float y = Lerp(from.y, to.y, (x - from.x) / (to.x - from.x));
            bottoms[column - first] = std::min(bottoms[column - first], y);
            tops[column - first] = std::max(tops[column - first], y);
        }
    }
}

} // namespace

void Horizon::Reset(float screenWidth) {
    m_heights.assign(static_cast<std::size_t>(std::max(std::ceil(screenWidth), 0.f)), 0);
    m_highest = 0;
    m_covering.clear();
}

void Horizon::Cover(const Rect& hiding) {
    const auto [first, end] = ColumnsBetween(hiding.x, hiding.Max().x, static_cast<int>(m_heights.size()));
    if (first < end) m_covering.push_back({first, end, hiding.y, hiding.Max().y});
}

float Horizon::LowestBetween(float left, float right) const {
    const auto [first, end] = ColumnsBetween(left, right, static_cast<int>(m_heights.size()));
    return first < end ? *std::min_element(m_heights.begin() + first, m_heights.begin() + end) : 0;
}

float Horizon::HighestBetween(float left, float right) const {
    const auto [first, end] = ColumnsBetween(left, right, static_cast<int>(m_heights.size()));
    return first < end ? *std::max_element(m_heights.begin() + first, m_heights.begin() + end) : 0;
}

void Horizon::Crop(DrawList::Batch& batch) {
    m_indices.clear();
    m_indices.reserve(batch.indices.size());
    for (std::size_t index = 0; index < batch.indices.size();) {
        const int first = UprightRectangleAt(batch, index);
        if (first < 0) {
            m_indices.insert(m_indices.end(), batch.indices.begin() + index, batch.indices.begin() + index + 3);
            index += 3;
            continue;
        }
        index += std::size(kQuadIndices);
        const std::array<Vertex, 4> corners{batch.vertices[first], batch.vertices[first + 1], batch.vertices[first + 2],
                                            batch.vertices[first + 3]};
        const auto [left, right] = std::minmax(corners[0].position.x, corners[1].position.x);
        const float bottom = corners[0].position.y, top = corners[3].position.y;
        // Most rectangles of a frame lie wholly above the line, where there is nothing to cut and so nothing to split.
        const float lowestCut = std::max(bottom, 0.f);
        if (m_highest - kMarginPixels <= lowestCut || HighestBetween(left, right) - kMarginPixels <= lowestCut) {
            for (int i : kQuadIndices) m_indices.push_back(first + i);
            continue;
        }
        // Only an evenly tinted one keeps its look when cut, and only one tinted alike throughout when split.
        const bool isEven = corners[0].color == corners[1].color && corners[0].color == corners[2].color &&
                            corners[0].color == corners[3].color;
        if (isEven) {
            FindPieces(left, right, bottom, top);
            if (m_pieces.size() > 1) {
                for (const Piece& piece : m_pieces) AddPiece(batch, corners, piece, m_indices);
                continue;
            }
        }
        const bool isEvenUp = corners[0].color == corners[3].color && corners[1].color == corners[2].color;
        const float cut = isEvenUp ? std::min(LowestBetween(left, right) - kMarginPixels, top) : bottom;
        // Wholly hidden, it is left out: a rectangle cut to nothing would still be two triangles to the driver, which
        // then paints the rest of the batch triangle by triangle.
        if (cut >= top) continue;
        for (int i : kQuadIndices) m_indices.push_back(first + i);
        if (cut <= std::max(bottom, 0.f)) continue;
        Vertex* v = &batch.vertices[first];
        for (const auto& [low, high] : {std::pair{0, 3}, std::pair{1, 2}}) {
            v[low].uv = Lerp(v[low].uv, v[high].uv, (cut - bottom) / (top - bottom));
            v[low].position.y = cut;
        }
    }
    // The batch's old list stays here for its memory.
    std::swap(batch.indices, m_indices);
}

void Horizon::FindPieces(float left, float right, float bottom, float top) {
    // The seams between pieces fall on columns that are whole multiples of this, so that no small square of pixels
    // that a rasteriser shades together is shaded for two of them.
    constexpr float kColumnsPerUnit = 16;
    // Beside its pixels a piece costs about this much for each pixel of its width and height, along its seams and
    // the diagonal between its two triangles, and this much on its own.
    constexpr float kCostPerEdgePixel = 4;
    constexpr float kCostPerPiece = 256;
    // Far above the rounding of the sums below, so that leaving out worse ways never leaves out the best.
    constexpr float kRoundingSlack = 1.001f;
    m_pieces.clear();
    m_seams.assign(1, left);
    for (float x = (std::floor(left / kColumnsPerUnit) + 1) * kColumnsPerUnit; x < right; x += kColumnsPerUnit) {
        m_seams.push_back(x);
    }
    m_seams.push_back(right);
    const int units = static_cast<int>(m_seams.size()) - 1;
    if (units < 2) return m_pieces.push_back({left, right, bottom});
    const auto bottomOf = [&](float horizon) {
        const float cut = std::min(horizon - kMarginPixels, top);
        return cut <= std::max(bottom, 0.f) ? bottom : cut;
    };
    // A seam between neighbouring units that show the same height never pays: moving it towards the higher of its
    // two pieces, or leaving it out between pieces as high, costs less. So pieces begin and end where runs of such
    // units do.
    m_runs.clear();
    for (int i = 0; i < units; ++i) {
        const float lowest = LowestBetween(m_seams[i], m_seams[i + 1]), shown = top - bottomOf(lowest);
        if (!m_runs.empty() && m_runs.back().shown == shown) {
            m_runs.back().lowest = std::min(m_runs.back().lowest, lowest);
            continue;
        }
        m_runs.push_back({m_seams[i], lowest, shown});
    }
    const int count = static_cast<int>(m_runs.size());
    m_runs.push_back({right, 0, 0});
    // The area that shows of the first `end` runs, which no way of covering them can paint less of.
    m_shown.resize(count + 1);
    m_shown[0] = 0;
    for (int i = 0; i < count; ++i)
        m_shown[i + 1] = m_shown[i] + (m_runs[i + 1].left - m_runs[i].left) * m_runs[i].shown;
    // The cheapest way to cover the first `end` runs, and where its last piece begins.
    m_cost.assign(count + 1, std::numeric_limits<float>::max());
    m_start.assign(count + 1, 0);
    m_cost[0] = 0;
    for (int end = 1; end <= count; ++end) {
        const float across = m_runs[end].left - left;
        float height = 0;
        for (int begin = end - 1; begin >= 0; --begin) {
            height = std::max(height, m_runs[begin].shown);
            const float width = m_runs[end].left - m_runs[begin].left;
            const float total = m_cost[begin] + width * height + kCostPerEdgePixel * (width + height) + kCostPerPiece;
            if (total < m_cost[end]) {
                m_cost[end] = total;
                m_start[end] = begin;
            }
            // A last piece that begins further left is at least as wide and as high as this one, and the pieces
            // left of it cost at least the area that shows there and their share of the edges.
            const float least = m_shown[begin] + width * height + kCostPerEdgePixel * (across + height) + kCostPerPiece;
            if (least > m_cost[end] * kRoundingSlack) break;
        }
    }
    for (int end = count; end > 0; end = m_start[end]) {
        const int begin = m_start[end];
        float lowest = m_runs[begin].lowest;
        for (int i = begin + 1; i < end; ++i) lowest = std::min(lowest, m_runs[i].lowest);
        m_pieces.push_back({m_runs[begin].left, m_runs[end].left, bottomOf(lowest)});
    }
}

void Horizon::AddPiece(DrawList::Batch& batch, const std::array<Vertex, 4>& corners, const Piece& piece,
                       std::vector<int>& indices) {
    const float top = corners[3].position.y;
    if (piece.bottom >= top) return;
    // The rectangle's uv is linear in its position: across from corner 0 to 1, and up from corner 0 to 3.
    const Vec2 origin = corners[0].position;
    const float across = corners[1].position.x - origin.x, up = top - origin.y;
    const auto at = [&](float x, float y) {
        const Vec2 uv = corners[0].uv + (corners[1].uv - corners[0].uv) * ((x - origin.x) / across) +
                        (corners[3].uv - corners[0].uv) * ((y - origin.y) / up);
        return Vertex{{x, y}, corners[0].color, uv};
    };
    // Corner 0 is on the left unless the rectangle is mirrored, and the pieces keep its order of corners.
    const auto [near, far] = across > 0 ? std::pair{piece.left, piece.right} : std::pair{piece.right, piece.left};
    const int first = static_cast<int>(batch.vertices.size());
    batch.vertices.push_back(at(near, piece.bottom));
    batch.vertices.push_back(at(far, piece.bottom));
    batch.vertices.push_back(at(far, top));
    batch.vertices.push_back(at(near, top));
    for (int i : kQuadIndices) indices.push_back(first + i);
}

void Horizon::Raise(const DrawList::Batch& batch) {
    const Rect& clip = batch.clip;
    const int count = static_cast<int>(m_heights.size());
    m_wide.clear();
    m_narrow.clear();
    const auto add = [&](int first, int end, float bottom, float top) {
        if (first >= end) return;
        (end - first > 1 ? m_wide : m_narrow)
            .push_back({first, end, std::max(bottom, clip.y), std::min(top, clip.Max().y)});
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
        if (first >= end) continue;
        CrossingsOf(corners, first, end, m_bottoms, m_tops);
        for (int column = first; column < end; ++column) {
            const float bottom = m_bottoms[column - first], top = m_tops[column - first];
            if (bottom < top) add(column, column + 1, bottom, top);
        }
    }
    m_wide.insert(m_wide.end(), m_covering.begin(), m_covering.end());
    // In each column the stretches join from the bottom up, which comes to the same as joining any that reaches the
    // line, in any order, until none does. So the wide ones, sorted once, and each column's narrow ones take turns
    // until neither raises the line.
    std::ranges::sort(m_wide, {}, &Stretch::bottom);
    SortByColumn();
    JoinWide();
    while (JoinNarrow() && JoinWide()) {
    }
    for (const float height : m_heights) m_highest = std::max(m_highest, height);
}

void Horizon::SortByColumn() {
    const int count = static_cast<int>(m_heights.size());
    m_columnStarts.assign(count + 1, 0);
    for (const Stretch& stretch : m_narrow) ++m_columnStarts[stretch.first + 1];
    for (int column = 0; column < count; ++column) m_columnStarts[column + 1] += m_columnStarts[column];
    m_byColumn.resize(m_narrow.size());
    m_filled.assign(m_columnStarts.begin(), m_columnStarts.end() - 1);
    for (const Stretch& stretch : m_narrow) m_byColumn[m_filled[stretch.first]++] = {stretch.bottom, stretch.top};
    // A column holds a few, mostly in order already.
    for (int column = 0; column < count; ++column) {
        const auto from = m_byColumn.begin() + m_columnStarts[column],
                   to = m_byColumn.begin() + m_columnStarts[column + 1];
        for (auto i = from + 1; i < to; ++i) {
            for (auto j = i; j > from && j->first < (j - 1)->first; --j) std::iter_swap(j, j - 1);
        }
    }
}

bool Horizon::JoinWide() {
    bool raised = false;
    for (const auto& [first, end, bottom, top] : m_wide) {
        for (int column = first; column < end; ++column) {
            float& height = m_heights[column];
            if (bottom <= height + kSeamPixels && top > height) {
                height = top;
                raised = true;
            }
        }
    }
    return raised;
}

bool Horizon::JoinNarrow() {
    bool raised = false;
    const int count = static_cast<int>(m_heights.size());
    for (int column = 0; column < count; ++column) {
        float& height = m_heights[column];
        for (int i = m_columnStarts[column]; i < m_columnStarts[column + 1]; ++i) {
            const auto [bottom, top] = m_byColumn[i];
            // The rest lie higher still.
            if (bottom > height + kSeamPixels) break;
            if (top > height) {
                height = top;
                raised = true;
            }
        }
    }
    return raised;
}

} // namespace engine
