#pragma once

#include <array>
#include <vector>

#include "engine/app/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

/// The largest solid rectangles of a frame that its batches name as hiding what lies behind them, such as the middles
/// of a dialog's panels, gathered going through the frame from front to back: a shape wholly behind one is left out,
/// an upright rectangle partly behind one is cut to what shows around it, and a large triangle, such as a vignette's,
/// to the parts that show. So a dialog over a screen costs its own pixels, and only those of the screen that show
/// around it. A race's landscape, which hides from the bottom up, is the horizon's (see `Horizon`).
///
/// The rectangles lie on whole pixels within what their shapes paint, so that the pieces of what is cut meet them
/// without a gap.
class Occluders {
public:
    void Reset() { m_hiding.clear(); }

    /// Leaves out what the rectangles found so far hide of the batch, and takes the large ones that it names for the
    /// batches behind it.
    void Crop(DrawList::Batch& batch);
    /// Takes the large rectangles that the batch names, for the batches behind it, leaving the batch as it is.
    void Take(const DrawList::Batch& batch);

private:
    void LeaveOutHidden(DrawList::Batch& batch);
    void Add(const Rect& hiding);
    /// Into `m_pieces`: the parts of `whole` that show around the rectangles, where cutting it pays.
    void FindPieces(const Rect& whole, const Rect& clip);
    bool IsHidden(const Rect& shape) const;
    /// Into the batch and `m_indices`: the parts of a large triangle that show around the rectangle that hides most of
    /// it, where that pays; whether it did so.
    bool SplitTriangle(DrawList::Batch& batch, const std::array<DrawList::Vertex, 3>& corners, const Rect& shown);

    std::vector<Rect> m_hiding;
    std::vector<Rect> m_pieces, m_around;
    std::vector<int> m_indices;
    std::vector<std::vector<DrawList::Vertex>> m_parts;
};

} // namespace engine
