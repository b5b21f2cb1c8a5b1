#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/app/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"

namespace engine {

enum class Blend { Alpha, Additive, Opaque };

class Horizon;
class Occluders;

/// The triangles of one frame in screen points, gathered into batches that cost one draw call each. A shape joins an
/// earlier batch when it overlaps nothing that was added in between, so the picture is that of the order of adding.
/// A shape whose texels land upright and one to one on pixels is drawn without filtering, and tells its page the
/// scale at which it is drawn.
class DrawList {
public:
    struct Vertex {
        Vec2 position;
        Pixel color;
        Vec2 uv;
    };

    struct State {
        Texture* texture = nullptr;
        Blend blend = Blend::Alpha;
        Rect clip;
        /// Decided by `Add` for each shape.
        Sampling sampling = Sampling::Filtered;

        bool operator==(const State&) const = default;
    };

    struct Batch : State {
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        /// Boxes that together cover its shapes.
        std::vector<Rect> boxes;
        /// Within its clip and on whole pixels, where it paints solid shapes that hide what lies behind them, though
        /// blended like the rest of the batch.
        std::vector<Rect> hiding;
        /// Exactly where it paints solid upright rectangles that meet what lies behind them edge to edge, such as the
        /// band along a ground's lip on the fill's top: the line that hides what lies behind rises through them.
        std::vector<Rect> covering;

        std::array<Vertex, 3> TriangleAt(size_t index) const;
    };

    DrawList();
    ~DrawList();

    void Clear() { m_batchCount = m_uncutCount = 0; }
    void Add(const State& state, std::span<const Vertex> vertices, std::span<const int> indices);
    /// The same for a rectangle, its corners anticlockwise, whose every texel is solid, such as the middle of a panel,
    /// painted with no tint that lets anything through: where it lands upright, it hides what lies behind it, and it
    /// stays in the batch of its page.
    void AddSolid(const State& state, std::span<const Vertex, 4> corners, std::span<const int> indices);
    /// The same for shapes that together paint every pixel of each of `hiding`, in screen points, with solid texels and
    /// no tint that lets anything through, such as the middle of a statue, so that it hides what lies behind it there.
    void AddHiding(const State& state, std::span<const Vertex> vertices, std::span<const int> indices,
                   std::span<const Rect> hiding);

    /// The same for shapes painted without blending, whose upright rectangles `covering`, in screen points, lie just on
    /// what is painted behind them: once the line that hides what lies behind reaches one, it rises past it.
    void AddCovering(const State& state, std::span<const Vertex> vertices, std::span<const int> indices,
                     std::span<const Rect> covering);

    /// For a finished frame: leaves out much of what opaque shapes hide, below the line they cover from the bottom up
    /// and behind the largest of their rectangles.
    void CropHidden(float screenWidth);

    std::span<const Batch> Batches() const { return {m_batches.data(), m_batchCount}; }
    /// For a batch of shades, untextured and blended, that lie just above an opaque picture, their shapes as they were
    /// added, before `CropHidden` cut them around what hides them; null for any other batch. Painted into the picture,
    /// they stay the same while what lies in front of them moves.
    const Batch* Uncut(std::size_t index) const;
    int TriangleCount() const;
    /// The area of all triangles inside their clip rectangles, in pixels.
    float PaintedArea() const;

private:
    /// The batch it went to, or null when it lies outside its clip.
    Batch* AddShape(const State& state, std::span<const Vertex> vertices, std::span<const int> indices);
    Batch& BatchFor(const State& state, const Rect& box);
    static void AddHidingTo(Batch& batch, const Rect& box);
    void KeepUncutShades();

    /// Those beyond the count are kept for their memory.
    std::vector<Batch> m_batches;
    size_t m_batchCount = 0;
    /// Copies of the batches of shades over an opaque picture, as the frame added them, and where they are in it.
    std::vector<Batch> m_uncut;
    std::vector<std::size_t> m_uncutAt;
    std::size_t m_uncutCount = 0;
    std::unique_ptr<Horizon> m_horizon;
    std::unique_ptr<Occluders> m_occluders;
};

} // namespace engine
