#pragma once

#include <array>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

/// How high the screen is already covered by opaque shapes, going through a frame from front to back. A landscape is
/// layers that hide each other's feet, so leaving out what lies below this line saves most of its painting.
///
/// It is known for the middle of each column of pixels, as that is where a shape paints a pixel or not, so that even a
/// gap of one pixel between shapes shows what lies behind.
class Horizon {
public:
    explicit Horizon(float screenWidth);

    /// Cuts the hidden lower part off the batch's upright rectangles. A wide one over a ragged line is split into
    /// pieces that are each cut at their own height, where that saves more painting than the seams cost.
    void Crop(DrawList::Batch& batch) const;
    /// Raises the line by an opaque batch.
    void Raise(const DrawList::Batch& batch);

private:
    /// Columns [left, right) of an upright rectangle, cut off at `bottom`.
    struct Piece {
        float left, right, bottom;
    };

    /// The pieces of an upright rectangle that together cover what shows of it above the line for the least cost.
    std::vector<Piece> PiecesOf(float left, float right, float bottom, float top) const;
    static void AddPiece(DrawList::Batch& batch, const std::array<DrawList::Vertex, 4>& corners, const Piece& piece,
                         std::vector<int>& indices);
    float LowestBetween(float left, float right) const;

    std::vector<float> m_heights;
};

} // namespace engine
