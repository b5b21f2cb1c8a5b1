#pragma once

#include <vector>

#include "engine/app/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

/// The first of the four corners, from the bottom left (or right, when mirrored) and anticlockwise, of the upright
/// rectangle whose two triangles begin at `index` of the batch's indices, as a painter adds one; -1 for other shapes.
int UprightRectangleAt(const DrawList::Batch& batch, std::size_t index);

/// The triangles of a rectangle as a painter adds its four corners.
inline constexpr int kQuadIndices[] = {0, 1, 2, 0, 2, 3};

/// Cuts the upright rectangles of a batch to `clip`, their texels with them, and leaves out those wholly outside it.
///
/// A rectangle is two triangles that share a diagonal of four corners of one colour, whose texels run along its
/// sides. The software GL driver paints such a rectangle a row at a time, at about half what a pixel costs it
/// otherwise, but only where none of a draw's corners lie beyond the window; the rest it clips triangle by triangle
/// in its general path. Background layers and skies reach well beyond the window. What shows is the same, since the
/// device leaves out what lies beyond `clip` anyway. Other triangles are kept as they are.
void CutUprightRects(const Rect& clip, std::vector<DrawList::Vertex>& vertices, std::vector<int>& indices);

/// A stretch of a batch's indices that are all upright rectangles, as `CutUprightRects` knows them, or all other
/// triangles, and the box that holds them.
struct IndexRun {
    std::size_t first = 0, count = 0;
    bool upright = false;
    Rect bounds;
};

/// The batch's indices in runs, in their order. The software GL driver takes a draw's triangles two by two as
/// upright rectangles only when every one of them is such a rectangle, so a turned shape or a slope in a batch would
/// send all its rectangles, and every tile of the window that they reach, down its general path; drawn run by run,
/// only the tiles that the other triangles reach go there.
std::vector<IndexRun> UprightRuns(const std::vector<DrawList::Vertex>& vertices, const std::vector<int>& indices);

} // namespace engine
