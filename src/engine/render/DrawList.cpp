#include "engine/render/DrawList.h"

#include <cmath>

#include "engine/render/Polygon.h"

namespace engine {
namespace {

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

} // namespace

void DrawList::Clear() {
    m_vertices.clear();
    m_indices.clear();
    m_batches.clear();
}

std::span<DrawList::Vertex> DrawList::Add(Texture* texture, Blend blend, const Rect& clip, int vertexCount,
                                          std::span<const int> indices) {
    const int firstVertex = m_vertices.size();
    if (m_batches.empty() || m_batches.back().texture != texture || m_batches.back().blend != blend ||
        m_batches.back().clip != clip) {
        m_batches.push_back({texture, blend, clip, firstVertex, 0, static_cast<int>(m_indices.size()), 0});
    }
    Batch& batch = m_batches.back();
    for (int index : indices) m_indices.push_back(batch.vertexCount + index);
    batch.vertexCount += vertexCount;
    batch.indexCount += indices.size();
    m_vertices.resize(firstVertex + vertexCount);
    return std::span(m_vertices).subspan(firstVertex);
}

float DrawList::PaintedArea() const {
    float area = 0;
    for (const Batch& batch : m_batches) {
        const auto corner = [&](int i) {
            return m_vertices[batch.firstVertex + m_indices[batch.firstIndex + i]].position;
        };
        for (int i = 0; i < batch.indexCount; i += 3) {
            area += ClippedArea({corner(i), corner(i + 1), corner(i + 2)}, batch.clip);
        }
    }
    return area;
}

} // namespace engine
