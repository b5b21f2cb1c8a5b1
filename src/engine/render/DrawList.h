#pragma once

#include <span>
#include <vector>

#include "engine/app/Math.h"
#include "engine/render/Bitmap.h"

namespace engine {

class Texture;

enum class Blend { Alpha, Additive, Opaque };

/// The triangles of one frame in screen points, in painting order. Neighbours that share texture, blend and clip
/// rectangle form one batch, which costs one draw call.
class DrawList {
public:
    struct Vertex {
        Vec2 position;
        Pixel color;
        Vec2 uv;
    };

    /// Its indices count from its first vertex.
    struct Batch {
        Texture* texture;
        Blend blend;
        Rect clip;
        int firstVertex, vertexCount;
        int firstIndex, indexCount;
    };

    void Clear();
    /// Adds triangles, and returns their vertices for the caller to fill in before it adds more.
    std::span<Vertex> Add(Texture* texture, Blend blend, const Rect& clip, int vertexCount,
                          std::span<const int> indices);

    const std::vector<Vertex>& Vertices() const { return m_vertices; }
    const std::vector<int>& Indices() const { return m_indices; }
    const std::vector<Batch>& Batches() const { return m_batches; }

    /// The area of all triangles inside their clip rectangles, in pixels.
    float PaintedArea() const;

private:
    std::vector<Vertex> m_vertices;
    std::vector<int> m_indices;
    std::vector<Batch> m_batches;
};

} // namespace engine
