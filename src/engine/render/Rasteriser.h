#pragma once

#include "engine/render/Bitmap.h"

namespace engine {

class DrawList;

/// Paints a frame as a graphics card would, for headless pictures and for machines without one. SDL's own software
/// renderer will not do: it does not filter, and its arithmetic overflows on large textured triangles.
Bitmap Rasterise(const DrawList& frame, int width, int height, Color background);

} // namespace engine
