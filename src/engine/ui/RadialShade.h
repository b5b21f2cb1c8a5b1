#pragma once

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/ui/Widget.h"

namespace engine {

/// Its colour fading across ellipses round the middle of its rectangle, as a vignette or a glow. It is painted as a
/// mesh whose corners carry the opacity, from no page: a smooth gradient stretched from a page costs a software
/// rasteriser a filtered texel read per pixel, which over a large part of the screen is most of its cost, and shows the
/// same picture.
class RadialShade : public Graphic {
public:
    /// Each stop is a radius, as a share of the rectangle's size (0.5 reaches the middle of its edges), and the opacity
    /// there, from the middle outwards. Between stops the opacity changes evenly; within the first and beyond the last
    /// it stays, and what is clear there is left out. The colour's own opacity scales them all.
    std::vector<Vec2> stops;

    /// The mesh, in the rectangle's space, with the opacity in each corner's colour.
    static Mesh MeshFor(const Rect& rect, const std::vector<Vec2>& stops);

    float PreferredWidth() override { return 0; }
    float PreferredHeightAt(float /*width*/) override { return 0; }
    void Draw(const Painter& painter) override;
};

} // namespace engine
