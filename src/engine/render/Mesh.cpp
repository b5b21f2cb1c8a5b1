#include "engine/render/Mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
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

float Area(std::span<const Mesh::Vertex> polygon) {
    float twice = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i].position, b = polygon[(i + 1) % polygon.size()].position;
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2;
}

/// Where a vertical edge of the polygon at `x` passes `y`: its uv and colour there.
Mesh::Vertex OnEdge(const Mesh::Vertex& a, const Mesh::Vertex& b, float y) {
    Mesh::Vertex vertex = Mix(a, b, (y - a.position.y) / (b.position.y - a.position.y));
    vertex.position = {a.position.x, y};
    return vertex;
}

/// A piece of a repeat whose sides are upright, such as a slab of ground under a slope, is painted as an upright
/// rectangle where both sides run, and a convex piece above and below it. Software rasterisers paint upright
/// rectangles whose texels run along their sides far faster than other triangles, and not only the rectangle itself:
/// a triangle anywhere in a tile of the screen slows all that is painted there. A piece that is a rectangle already
/// comes out with its corners from the bottom left, as a painter adds one, so that it is known for one. The rectangle
/// goes to `mesh`, the rest to `rest`. A piece above or below it higher than `mostDrop` is cut into columns that are
/// each painted the same way, so that only a band along its slanted edge is left to other triangles.
void AddWithUpright(Mesh& mesh, Mesh& rest, const Polygon& polygon, float mostDrop) {
    const auto [left, right] =
        std::ranges::minmax(polygon, {}, [](const Mesh::Vertex& vertex) { return vertex.position.x; });
    const float minX = left.position.x, maxX = right.position.x;
    const Mesh::Vertex *leftLow = nullptr, *leftHigh = nullptr, *rightLow = nullptr, *rightHigh = nullptr;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Mesh::Vertex &a = polygon[i], &b = polygon[(i + 1) % polygon.size()];
        if (a.position.x != b.position.x || a.position.y == b.position.y) continue;
        const auto& [low, high] = a.position.y < b.position.y ? std::pair{&a, &b} : std::pair{&b, &a};
        if (a.position.x == minX) leftLow = low, leftHigh = high;
        if (a.position.x == maxX) rightLow = low, rightHigh = high;
    }
    if (!leftLow || !rightLow || minX >= maxX) return AddConvex(rest, polygon);
    const float bottom = std::max(leftLow->position.y, rightLow->position.y);
    const float top = std::min(leftHigh->position.y, rightHigh->position.y);
    if (bottom >= top) return AddConvex(rest, polygon);
    const std::array<Mesh::Vertex, 4> corners{OnEdge(*leftLow, *leftHigh, bottom),
                                              OnEdge(*rightLow, *rightHigh, bottom), OnEdge(*rightLow, *rightHigh, top),
                                              OnEdge(*leftLow, *leftHigh, top)};
    // Only where its texels run along its sides, in one colour, is it a rectangle to a rasteriser.
    constexpr float kSlack = 1e-5f;
    const auto near = [](float a, float b) { return std::abs(a - b) <= kSlack; };
    for (const auto& [a, b] : {std::pair{0, 1}, std::pair{3, 2}}) {
        if (!near(corners[a].uv.y, corners[b].uv.y) || !(corners[a].color == corners[b].color)) {
            return AddConvex(rest, polygon);
        }
    }
    for (const auto& [a, b] : {std::pair{0, 3}, std::pair{1, 2}}) {
        if (!near(corners[a].uv.x, corners[b].uv.x) || !(corners[a].color == corners[b].color)) {
            return AddConvex(rest, polygon);
        }
    }
    AddConvex(mesh, corners);
    const auto addBeyond = [&](float at, float side) {
        Polygon piece = ClipPolygon(
            polygon, [&](const Mesh::Vertex& v) { return (v.position.y - at) * side; }, Mix);
        for (Mesh::Vertex& vertex : piece) {
            if (std::abs(vertex.position.y - at) <= kSlack * std::max(1.f, std::abs(at))) vertex.position.y = at;
        }
        if (piece.size() < 3 || Area(piece) <= kSlack) return;
        const auto [low, high] =
            std::ranges::minmax(piece, {}, [](const Mesh::Vertex& vertex) { return vertex.position.y; });
        const auto [leftmost, rightmost] =
            std::ranges::minmax(piece, {}, [](const Mesh::Vertex& vertex) { return vertex.position.x; });
        const int columns = static_cast<int>(std::ceil((high.position.y - low.position.y) / mostDrop));
        if (columns <= 1) return AddConvex(rest, piece);
        const float from = leftmost.position.x, across = rightmost.position.x - from;
        for (int column = 0; column < columns; ++column) {
            const float left = from + across * static_cast<float>(column) / static_cast<float>(columns);
            const float right = column + 1 == columns
                                    ? rightmost.position.x
                                    : from + across * static_cast<float>(column + 1) / static_cast<float>(columns);
            Polygon part = ClipPolygon(
                piece, [&](const Mesh::Vertex& v) { return v.position.x - left; }, Mix);
            part = ClipPolygon(
                part, [&](const Mesh::Vertex& v) { return right - v.position.x; }, Mix);
            // Cut where the clip put them, so that neighbours meet on the very same line and their sides are upright.
            for (Mesh::Vertex& vertex : part) {
                for (const float x : {left, right}) {
                    if (std::abs(vertex.position.x - x) <= kSlack * std::max(1.f, std::abs(x))) vertex.position.x = x;
                }
            }
            // Each column drops no more than `mostDrop`, so what lies beyond its own rectangle is not cut again.
            if (part.size() >= 3 && Area(part) > kSlack) {
                AddWithUpright(mesh, rest, part, std::numeric_limits<float>::infinity());
            }
        }
    };
    addBeyond(bottom, -1);
    addBeyond(top, 1);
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

void Mesh::AddRepeating(const std::vector<Vertex>& polygon, float mostDrop) {
    if (polygon.size() < 3) return;
    // The pieces do not overlap, so the rectangles go first, together, and the other triangles after them.
    static thread_local Mesh rest;
    rest.Clear();
    for (const Polygon& column : CutIntoRepeats(polygon, 0)) {
        for (const Polygon& cell : CutIntoRepeats(column, 1)) AddWithUpright(*this, rest, cell, mostDrop);
    }
    const int first = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), rest.vertices.begin(), rest.vertices.end());
    for (int index : rest.indices) indices.push_back(first + index);
}

void Mesh::AddRepeating(const Rect& rect, const Rect& uv) {
    const auto corners = Corners(rect, uv, {});
    AddRepeating({corners.begin(), corners.end()});
}

} // namespace engine
