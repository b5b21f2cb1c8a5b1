#pragma once

#include <vector>

#include "engine/app/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

/// Cuts the upright rectangles of a batch to `clip`, their texels with them, and leaves out those wholly outside it.
///
/// A rectangle is two triangles that share a diagonal of four corners of one colour, whose texels run along its
/// sides. The software GL driver paints such a rectangle a row at a time, at about half what a pixel costs it
/// otherwise, but only where none of a draw's corners lie beyond the window; the rest it clips triangle by triangle
/// in its general path. Background layers and skies reach well beyond the window. What shows is the same, since the
/// device leaves out what lies beyond `clip` anyway. Other triangles are kept as they are.
void CutUprightRects(const Rect& clip, std::vector<DrawList::Vertex>& vertices, std::vector<int>& indices);

} // namespace engine
