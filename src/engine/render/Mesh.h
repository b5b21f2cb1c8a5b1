#pragma once

#include <limits>
#include <span>
#include <vector>

#include "engine/app/Math.h"

namespace engine {

/// Triangles that show one sprite. A uv runs from (0, 0) at the sprite's bottom left to (1, 1) at its top right.
struct Mesh {
    struct Vertex {
        Vec2 position{0, 0};
        Vec2 uv{0, 0};
        Color color;
    };

    std::vector<Vertex> vertices;
    std::vector<int> indices;

    void Clear();
    bool Empty() const { return indices.empty(); }
    Rect Bounds() const;

    void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c);
    /// The corners go round the quad.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    void AddRect(const Rect& rect, const Rect& uv = {0, 0, 1, 1}, Color color = {});
    /// A convex polygon whose corners are given in fractions of `rect` from its bottom left, as a sprite's outline is;
    /// its uvs are the same fractions. Empty `corners` stand for the whole rectangle.
    void AddShape(const Rect& rect, std::span<const Vec2> corners);

    /// Adds a convex polygon whose uvs may leave the unit square: the sprite repeats. It is cut into one piece per
    /// repeat, since textures do not wrap, so keep the mesh instead of building it every frame.
    /// Where a piece has upright sides, such as a slab of ground under a slope, what lies above and below the upright
    /// rectangle between them is cut into columns whose slanted edges drop no more than `mostDrop`, each an upright
    /// rectangle and a piece above or below it, so that its other triangles stay near its slanted edges.
    void AddRepeating(const std::vector<Vertex>& polygon, float mostDrop = std::numeric_limits<float>::infinity());
    void AddRepeating(const Rect& rect, const Rect& uv);
};

} // namespace engine
