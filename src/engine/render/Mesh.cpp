#include "engine/render/Mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "engine/render/Polygon.h"

namespace engine {
namespace {

using Polygon = std::vector<Mesh::Vertex>;

Mesh::Vertex Mix(const Mesh::Vertex& a, const Mesh::Vertex& b, float t) {
    return {a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t, Lerp(a.color, b.color, t)};
}

/// One strip per repeat along the axis, with that coordinate of its uvs brought back into [0, 1].
std::vector<Polygon> CutIntoRepeats(const Polygon& polygon, int axis) {
    const auto [lowest, highest] =
        std::ranges::minmax(polygon, {}, [&](const Mesh::Vertex& vertex) { return vertex.uv[axis]; });
    const int first = std::floor(lowest.uv[axis]);
    const int end = std::max<int>(first + 1, std::ceil(highest.uv[axis]));
    std::vector<Polygon> strips;
    for (int repeat = first; repeat < end; ++repeat) {
        Polygon strip = ClipPolygon(
            polygon, [&](const Mesh::Vertex& v) { return v.uv[axis] - repeat; }, Mix);
        strip = ClipPolygon(
            strip, [&](const Mesh::Vertex& v) { return repeat + 1 - v.uv[axis]; }, Mix);
        for (Mesh::Vertex& vertex : strip) vertex.uv[axis] = std::clamp(vertex.uv[axis] - repeat, 0.0f, 1.0f);
        if (strip.size() >= 3) strips.push_back(std::move(strip));
    }
    return strips;
}

std::array<Mesh::Vertex, 4> Corners(const Rect& rect, const Rect& uv, Color color) {
    return {{{rect.Min(), uv.Min(), color},
             {{rect.Max().x, rect.Min().y}, {uv.Max().x, uv.Min().y}, color},
             {rect.Max(), uv.Max(), color},
             {{rect.Min().x, rect.Max().y}, {uv.Min().x, uv.Max().y}, color}}};
}

void AddConvex(Mesh& mesh, std::span<const Mesh::Vertex> polygon) {
    const int first = mesh.vertices.size();
    mesh.vertices.insert(mesh.vertices.end(), polygon.begin(), polygon.end());
    for (int i = 2; i < std::ssize(polygon); ++i)
        mesh.indices.insert(mesh.indices.end(), {first, first + i - 1, first + i});
}

} // namespace

void Mesh::Clear() {
    vertices.clear();
    indices.clear();
}

Rect Mesh::Bounds() const {
    if (vertices.empty()) return {};
    Vec2 low = vertices[0].position;
    Vec2 high = low;
    for (const Vertex& vertex : vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    return Rect::Between(low, high);
}

void Mesh::AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) { AddConvex(*this, std::array{a, b, c}); }

void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    AddConvex(*this, std::array{a, b, c, d});
}

void Mesh::AddRect(const Rect& rect, const Rect& uv, Color color) { AddConvex(*this, Corners(rect, uv, color)); }

void Mesh::AddShape(const Rect& rect, std::span<const Vec2> corners) {
    if (corners.empty()) return AddRect(rect);
    std::vector<Vertex> polygon;
    polygon.reserve(corners.size());
    for (const Vec2& corner : corners) polygon.push_back({rect.Min() + corner * rect.Size(), corner});
    AddConvex(*this, polygon);
}

void Mesh::AddRepeating(const std::vector<Vertex>& polygon) {
    if (polygon.size() < 3) return;
    for (const Polygon& column : CutIntoRepeats(polygon, 0)) {
        for (const Polygon& cell : CutIntoRepeats(column, 1)) AddConvex(*this, cell);
    }
}

void Mesh::AddRepeating(const Rect& rect, const Rect& uv) {
    const auto corners = Corners(rect, uv, {});
    AddRepeating({corners.begin(), corners.end()});
}

} // namespace engine
