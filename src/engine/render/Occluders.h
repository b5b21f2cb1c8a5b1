#pragma once

#include <array>
#include <vector>

#include "engine/app/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

/// The largest opaque upright rectangles of a frame, going through it from front to back, such as the middles of a
/// dialog's panels: a shape wholly behind one is left out, and an upright rectangle partly behind one is cut to what
/// shows around it. So a dialog over a screen costs its own pixels, and only the screen's that show around it.
///
/// Where a rectangle behind is cut, the pieces reach a pixel under the one in front, which paints over them, so that
/// rounding along the edge never shows what lay behind; and the cuts fall between whole pixels.
class Occluders {
public:
    void Reset() { m_hiding.clear(); }

    /// Leaves out what the rectangles found so far hide of the batch, and takes the large upright rectangles of an
    /// opaque one, within its clip, for the batches behind it.
    void Crop(DrawList::Batch& batch);

    /// What each rectangle hides, in pixels: a little within it, and on whole pixels.
    const std::vector<Rect>& Hiding() const { return m_hiding; }

private:
    static void FindHiding(const DrawList::Batch& batch, std::vector<Rect>& into);
    void LeaveOutHidden(DrawList::Batch& batch);
    void Add(const Rect& hiding);
    /// Into `m_pieces`: the parts of `whole` that show around the rectangles, where cutting it pays.
    void FindPieces(const Rect& whole, const Rect& clip);
    bool IsHidden(const Rect& shape) const;
    /// Into the batch and `m_indices`: the parts of a large triangle that show around the rectangle that hides most of
    /// it, where that pays; whether it did so.
    bool SplitTriangle(DrawList::Batch& batch, const std::array<DrawList::Vertex, 3>& corners, const Rect& shown);

    std::vector<Rect> m_hiding, m_found;
    std::vector<Rect> m_pieces, m_around;
    std::vector<int> m_indices;
    std::vector<std::vector<DrawList::Vertex>> m_parts;
};

} // namespace engine
