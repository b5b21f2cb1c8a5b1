#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "engine/render/DrawList.h"
#include "engine/render/Rasteriser.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "support/engine/EngineTest.h"

namespace engine {
namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr Color kBackdrop{0, 0, 0, 1};

/// A page larger than the window, as a background is for a window of this size, in four quarters of their own
/// colour, so that texels fetched from the wrong place show.
Bitmap Quarters(int width, int height) {
    constexpr Pixel kColors[2][2] = {{{200, 40, 40, 255}, {40, 200, 40, 255}},
                                     {{40, 40, 200, 255}, {220, 220, 60, 255}}};
    Bitmap page(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) page.At(x, y) = kColors[y < height / 2][x < width / 2];
    }
    return page;
}

/// The whole page over a rectangle of `size` about the window's middle, turned by `degrees`, its corners from the
/// bottom left round as a painter adds them.
std::array<DrawList::Vertex, 4> Across(Vec2 size, float degrees) {
    const float turn = glm::radians(degrees);
    const Vec2 middle(kWidth / 2.0f, kHeight / 2.0f);
    const auto at = [&](Vec2 corner, Vec2 uv) {
        const Vec2 offset = (corner - Vec2(0.5f)) * size;
        const Vec2 turned(offset.x * std::cos(turn) - offset.y * std::sin(turn),
                          offset.x * std::sin(turn) + offset.y * std::cos(turn));
        return DrawList::Vertex{middle + turned, {255, 255, 255, 255}, uv};
    };
    return {at({0, 0}, {0, 1}), at({1, 0}, {1, 1}), at({1, 1}, {1, 0}), at({0, 1}, {0, 0})};
}

/// Pixels that differ by more than filtering does; the software renderer fills without it.
int Differing(const Bitmap& a, const Bitmap& b) {
    int count = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        const Pixel p = a.pixels[i], q = b.pixels[i];
        count += std::abs(p.r - q.r) > 8 || std::abs(p.g - q.g) > 8 || std::abs(p.b - q.b) > 8;
    }
    return count;
}

/// Pixels left as the backdrop, which shows through a gap between the pieces of a split triangle.
int Unpainted(const Bitmap& picture) {
    const Pixel backdrop = Pixel::From(kBackdrop);
    return static_cast<int>(std::ranges::count_if(
        picture.pixels, [&](Pixel p) { return p.r == backdrop.r && p.g == backdrop.g && p.b == backdrop.b; }));
}

TEST(SoftwareFill, ALargePageAcrossALargeWindowIsPaintedWholeWhereverItLies) {
    support::DeviceWindow window("software", kWidth, kHeight);
    ASSERT_EQ(Window::GraphicsName(), "software");
    Texture page(Quarters(1758, 989));
    const struct {
        const char* what;
        Vec2 size;
        float degrees;
    } cases[] = {
        {"across the window", {kWidth, kHeight}, 0},
        {"reaching beyond it on every side", {1758, 988}, 0},
        {"turned", {1600, 1000}, 8},
    };
    for (const auto& c : cases) {
        DrawList frame;
        const int quad[] = {0, 1, 2, 0, 2, 3};
        frame.Add({.texture = &page, .blend = Blend::Opaque, .clip = {0, 0, kWidth, kHeight}},
                  Across(c.size, c.degrees), quad);
        const Bitmap drawn = Window::ReadBack(frame, kBackdrop);
        // The seams between the quarters may fall a pixel or two apart.
        EXPECT_EQ(Unpainted(drawn), 0) << c.what;
        EXPECT_LT(Differing(drawn, Rasterise(frame, kWidth, kHeight, kBackdrop)), kWidth * kHeight / 100) << c.what;
    }
}

} // namespace
} // namespace engine
