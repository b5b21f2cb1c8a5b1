#pragma once

#include <SDL.h>

#include <vector>

namespace engine {

/// SDL's software renderer fills a textured triangle with sums of a texel coordinate times the triangle's area held
/// in 32 bits. A large triangle that reaches far into a large page, such as a background across the whole of a large
/// window, overflows them, and the renderer then reads far outside the page. Splits each such triangle of a draw, in
/// the device's pixels and texels of a page of `pageSize`, into a grid of smaller ones that fill it alike; the others
/// are kept as they are. Two triangles that share a side and are split alike give it the same new corners, so a
/// rectangle stays whole.
void SplitForSoftwareFill(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, SDL_Point pageSize);

} // namespace engine
