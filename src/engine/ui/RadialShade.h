#pragma once

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/ui/Widget.h"

namespace engine {

/// Its colour fading across ellipses round the middle of its rectangle, as a vignette or a glow. It is painted as a
/// mesh whose corners carry the opacity, from no page, so it reads and filters no texels and takes no room on an atlas;
/// a software rasteriser still works out its colour at every pixel, so over much of the screen it costs a little less
/// than a stretched picture, and far more than plain colour.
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
