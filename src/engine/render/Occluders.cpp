#include "engine/render/Occluders.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Polygon.h"
#include "engine/render/UprightRects.h"

namespace engine {
namespace {

/// Smaller opaque rectangles, such as a button's middle, hide too little behind them to be worth checking against.
constexpr float kLeastSide = 48;
constexpr std::size_t kMostKept = 16;
/// Cutting a rectangle pays only where it leaves out more than its new pieces cost: each costs the rasteriser about
/// this much on its own and for each pixel of its width and height, along its seams and its diagonal.
constexpr float kCostPerPiece = 256;
constexpr float kCostPerEdgePixel = 4;
constexpr std::size_t kMostPieces = 8;
/// A triangle partly behind a rectangle, such as the part of a vignette behind a dialog, is cut around it from this
/// much that the rectangle hides.
constexpr float kLeastSplitArea = 4096;

using Vertex = DrawList::Vertex;

float Area(const Rect& rect) { return std::max(rect.width, 0.f) * std::max(rect.height, 0.f); }

Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 low = glm::max(a.Min(), b.Min());
    return Rect::Between(low, glm::max(low, glm::min(a.Max(), b.Max())));
}

/// What of `piece` shows around `hiding`, which overlaps it: the whole width below and above, and beside it between.
void AddAround(const Rect& piece, const Rect& hiding, std::vector<Rect>& into) {
    const Vec2 low = piece.Min(), high = piece.Max(), hidingLow = hiding.Min(), hidingHigh = hiding.Max();
    if (hidingLow.y > low.y) into.push_back(Rect::Between(low, {high.x, hidingLow.y}));
    if (hidingHigh.y < high.y) into.push_back(Rect::Between({low.x, hidingHigh.y}, high));
    const float bottom = std::max(low.y, hidingLow.y), top = std::min(high.y, hidingHigh.y);
    if (hidingLow.x > low.x) into.push_back(Rect::Between({low.x, bottom}, {hidingLow.x, top}));
    if (hidingHigh.x < high.x) into.push_back(Rect::Between({hidingHigh.x, bottom}, {high.x, top}));
}

float PolygonArea(const std::vector<Vertex>& polygon) {
    float doubled = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i].position, to = polygon[(i + 1) % polygon.size()].position;
        doubled += from.x * to.y - from.y * to.x;
    }
    return std::abs(doubled) / 2;
}

Rect RectangleOf(const Vertex* corners) {
    const auto [left, right] = std::minmax(corners[0].position.x, corners[1].position.x);
    return Rect::Between({left, corners[0].position.y}, {right, corners[3].position.y});
}

/// Whether every pixel of `inner` lies in `outer`.
bool Within(const Rect& inner, const Rect& outer) {
    return glm::all(glm::greaterThanEqual(inner.Min(), outer.Min())) &&
           glm::all(glm::lessThanEqual(inner.Max(), outer.Max()));
}

} // namespace

void Occluders::Crop(DrawList::Batch& batch) {
    LeaveOutHidden(batch);
    Take(batch);
}

void Occluders::Take(const DrawList::Batch& batch) {
    for (const Rect& hiding : batch.hiding) {
        if (hiding.width >= kLeastSide && hiding.height >= kLeastSide) Add(hiding);
    }
}

void Occluders::Add(const Rect& hiding) {
    // A panel's middle within a larger one in front hides nothing more, and one behind the larger one nothing that it
    // does not.
    if (std::ranges::any_of(m_hiding, [&](const Rect& other) { return Within(hiding, other); })) return;
    std::erase_if(m_hiding, [&](const Rect& other) { return Within(other, hiding); });
    if (m_hiding.size() == kMostKept) {
        if (Area(m_hiding.back()) >= Area(hiding)) return;
        m_hiding.pop_back();
    }
    // The largest first, so that a rectangle behind is cut around it before the smaller ones.
    m_hiding.insert(std::ranges::upper_bound(m_hiding, Area(hiding), std::greater{}, Area), hiding);
}

bool Occluders::IsHidden(const Rect& shape) const {
    return std::ranges::any_of(m_hiding, [&](const Rect& hiding) { return Within(shape, hiding); });
}

void Occluders::FindPieces(const Rect& whole, const Rect& clip) {
    const auto cost = [](const Rect& piece) {
        return kCostPerPiece + kCostPerEdgePixel * (piece.width + piece.height);
    };
    m_pieces.assign(1, whole);
    for (const Rect& hiding : m_hiding) {
        for (std::size_t i = 0; i < m_pieces.size();) {
            const Rect piece = m_pieces[i];
            const float hidden = Area(Intersection(Intersection(piece, hiding), clip));
            if (hidden <= kCostPerPiece) {
                ++i;
                continue;
            }
            m_around.clear();
            AddAround(piece, hiding, m_around);
            std::erase_if(m_around, [&](const Rect& part) { return Area(Intersection(part, clip)) <= 0; });
            float added = -cost(piece);
            for (const Rect& part : m_around) added += cost(part);
            if (hidden <= added || m_pieces.size() - 1 + m_around.size() > kMostPieces) {
                ++i;
                continue;
            }
            // Its parts are each beside the rectangle, so no other part of them lies behind it.
            m_pieces.erase(m_pieces.begin() + static_cast<std::ptrdiff_t>(i));
            m_pieces.insert(m_pieces.begin() + static_cast<std::ptrdiff_t>(i), m_around.begin(), m_around.end());
            i += m_around.size();
        }
    }
}

bool Occluders::SplitTriangle(DrawList::Batch& batch, const std::array<Vertex, 3>& corners, const Rect& shown) {
    if (Area(shown) < kLeastSplitArea) return false;
    const auto most =
        std::ranges::max_element(m_hiding, {}, [&](const Rect& hiding) { return Area(Intersection(hiding, shown)); });
    if (Area(Intersection(*most, shown)) < kLeastSplitArea) return false;
    const Rect hiding = *most;
    const auto mix = [](const Vertex& a, const Vertex& b, float t) {
        const auto channel = [t](uint8_t from, uint8_t to) {
            return static_cast<uint8_t>(std::lround(Lerp(static_cast<float>(from), static_cast<float>(to), t)));
        };
        const Pixel color{channel(a.color.r, b.color.r), channel(a.color.g, b.color.g), channel(a.color.b, b.color.b),
                          channel(a.color.a, b.color.a)};
        return Vertex{a.position + (b.position - a.position) * t, color, a.uv + (b.uv - a.uv) * t};
    };
    const auto cut = [&](const std::vector<Vertex>& polygon, int axis, float at, float side) {
        return ClipPolygon(
            polygon, [&](const Vertex& corner) { return (corner.position[axis] - at) * side; }, mix);
    };
    const std::vector<Vertex> triangle(corners.begin(), corners.end());
    const std::vector<Vertex> inside =
        cut(cut(cut(cut(triangle, 1, hiding.y, 1), 1, hiding.Max().y, -1), 0, hiding.x, 1), 0, hiding.Max().x, -1);
    const std::vector<Vertex> between = cut(cut(triangle, 1, hiding.y, 1), 1, hiding.Max().y, -1);
    m_parts.clear();
    m_parts.push_back(cut(triangle, 1, hiding.y, -1));
    m_parts.push_back(cut(triangle, 1, hiding.Max().y, 1));
    m_parts.push_back(cut(between, 0, hiding.x, -1));
    m_parts.push_back(cut(between, 0, hiding.Max().x, 1));
    std::size_t triangles = 0;
    for (const std::vector<Vertex>& part : m_parts) triangles += part.size() >= 3 ? part.size() - 2 : 0;
    if (PolygonArea(inside) <= kCostPerPiece * static_cast<float>(triangles)) return false;
    for (const std::vector<Vertex>& part : m_parts) {
        if (part.size() < 3) continue;
        const int base = static_cast<int>(batch.vertices.size());
        batch.vertices.insert(batch.vertices.end(), part.begin(), part.end());
        for (int i = 1; i + 1 < static_cast<int>(part.size()); ++i) {
            for (int corner : {0, i, i + 1}) m_indices.push_back(base + corner);
        }
    }
    return true;
}

void Occluders::LeaveOutHidden(DrawList::Batch& batch) {
    if (m_hiding.empty()) return;
    m_indices.clear();
    m_indices.reserve(batch.indices.size());
    for (std::size_t index = 0; index < batch.indices.size();) {
        const int first = UprightRectangleAt(batch, index);
        if (first < 0) {
            const auto corners = batch.TriangleAt(index);
            const Vec2 low = glm::min(glm::min(corners[0].position, corners[1].position), corners[2].position);
            const Vec2 high = glm::max(glm::max(corners[0].position, corners[1].position), corners[2].position);
            const Rect shown = Intersection(Rect::Between(low, high), batch.clip);
            if (!IsHidden(shown) && !SplitTriangle(batch, corners, shown)) {
                m_indices.insert(m_indices.end(), batch.indices.begin() + index, batch.indices.begin() + index + 3);
            }
            index += 3;
            continue;
        }
        index += std::size(kQuadIndices);
        const auto keep = [&] {
            for (int i : kQuadIndices) m_indices.push_back(first + i);
        };
        const std::array<Vertex, 4> corners{batch.vertices[first], batch.vertices[first + 1], batch.vertices[first + 2],
                                            batch.vertices[first + 3]};
        const Rect whole = RectangleOf(corners.data());
        const Rect shown = Intersection(whole, batch.clip);
        if (IsHidden(shown)) continue;
        // Only an evenly tinted one keeps its look when cut.
        if (!std::ranges::all_of(corners, [&](const Vertex& corner) { return corner.color == corners[0].color; })) {
            keep();
            continue;
        }
        FindPieces(whole, batch.clip);
        if (m_pieces.size() == 1 && m_pieces[0] == whole) {
            keep();
            continue;
        }
        // The rectangle's texels are linear in its position: across from corner 0 to 1, and up from corner 0 to 3.
        const Vec2 origin = corners[0].position;
        const float across = corners[1].position.x - origin.x, up = corners[3].position.y - origin.y;
        const auto at = [&](float x, float y) {
            const Vec2 uv = corners[0].uv + (corners[1].uv - corners[0].uv) * ((x - origin.x) / across) +
                            (corners[3].uv - corners[0].uv) * ((y - origin.y) / up);
            return Vertex{{x, y}, corners[0].color, uv};
        };
        for (const Rect& piece : m_pieces) {
            // Corner 0 is on the left unless the rectangle is mirrored, and the pieces keep its order of corners.
            const auto [near, far] = across > 0 ? std::pair{piece.x, piece.Max().x} : std::pair{piece.Max().x, piece.x};
            const int base = static_cast<int>(batch.vertices.size());
            batch.vertices.push_back(at(near, piece.y));
            batch.vertices.push_back(at(far, piece.y));
            batch.vertices.push_back(at(far, piece.Max().y));
            batch.vertices.push_back(at(near, piece.Max().y));
            for (int i : kQuadIndices) m_indices.push_back(base + i);
        }
    }
    // The batch's old list stays here for its memory.
    std::swap(batch.indices, m_indices);
}

} // namespace engine
