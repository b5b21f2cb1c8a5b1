/*
 * Draws radial shades in software and compares every pixel with the opacity worked out directly
 * from the stops. Each case builds a mesh, paints it black into a draw list and rasterises that
 * over white, so darkness in the picture is opacity. The same draw list then gives the painted
 * area, which is held against the area of the visible ellipse.
 */
#include "engine/ui/RadialShade.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"
#include "engine/render/Rasteriser.h"

namespace engine {
namespace {

/// The opacity that the stops give at a radius, read straight from them.
float OpacityAt(const std::vector<Vec2>& stops, float radius) {
    // Needs at least one stop, with radii in rising order. A single stop skips the loop and gives
    // one opacity everywhere.
    if (radius <= stops.front().x) return stops.front().y;
    for (size_t i = 1; i < stops.size(); ++i) {
        if (radius <= stops[i].x) {
            const float along = (radius - stops[i - 1].x) / (stops[i].x - stops[i - 1].x);
            return stops[i - 1].y + (stops[i].y - stops[i - 1].y) * along;
        }
    }
    return stops.back().y;
}

TEST(RadialShade, PaintsItsGradientOverTheWholeRectangleAndNothingWhereItIsClear) {
    const struct {
        const char* what;
        std::vector<Vec2> stops;
    } cases[] = {
        {"a vignette, clear in the middle and dark beyond its corners", {{0.36f, 0}, {0.5616f, 0.3f}, {0.72f, 0.8f}}},
        {"a glow, bright in the middle and clear before the edges", {{0, 1}, {0.25f, 0.55f}, {0.5f, 0}}},
        {"one shade all over", {{0.2f, 0.5f}}},
    };
    const Rect rect{0, 0, 320, 180};
    for (const auto& c : cases) {
        DrawList list;
        const Mesh mesh = RadialShade::MeshFor(rect, c.stops);
        Painter(list, {}, rect).Draw(nullptr, mesh, Color::Black());
        const Bitmap picture = Rasterise(list, 320, 180, Color::White());

        int worst = 0;
        for (int y = 0; y < 180; ++y) {
            for (int x = 0; x < 320; ++x) {
                // Bitmap rows run downwards and the rectangle's y upwards, hence 179.5 - y.
                // Dividing by the size puts the edge midpoints at radius 0.5 and the corners at
                // about 0.707, so a stop at 0.72 lies outside the picture.
                const Vec2 offset = (Vec2(x + 0.5f, 179.5f - y) - rect.Center()) / rect.Size();
                const int wanted = std::lround(255 * (1 - OpacityAt(c.stops, glm::length(offset))));
                worst = std::max(worst, std::abs(picture.At(x, y).r - wanted));
            }
        }
        EXPECT_LE(worst, 2) << c.what;

        // What is clear costs nothing: the mesh leaves out the clear ellipse within the first stop or beyond the last.
        const float clearWithin = c.stops.front().y > 0 ? 0 : c.stops.front().x;
        const float clearBeyond = c.stops.back().y > 0 ? 1 : c.stops.back().x;
        // The ellipse of radius 1 has the full width and height as half-axes, so radius r covers r
        // * r of this area. For the glow, 0.5 gives about 45239 of the rectangle's 57600.
        const float ellipse = std::numbers::pi_v<float> * rect.width * rect.height;
        const float shown = std::min(ellipse * clearBeyond * clearBeyond, rect.width * rect.height) -
                            ellipse * clearWithin * clearWithin;
        EXPECT_LT(list.PaintedArea(), shown * 1.01f) << c.what;
    }
}

} // namespace
} // namespace engine
