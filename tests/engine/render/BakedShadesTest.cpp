#include "engine/render/BakedShades.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Mesh.h"
#include "engine/render/Painter.h"
#include "engine/render/Window.h"
#include "engine/ui/RadialShade.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Pictures.h"

namespace engine {
namespace {

constexpr Rect kScreen{0, 0, 320, 180};
/// A whole page, its first row at the top.
constexpr Rect kUpright{0, 1, 1, -1};

/// The texels of a page read whole, rows from the top.
Vec2 WholePageTexels(Texture& page, Vec2 uv) { return uv * page.Size(); }

struct Screen {
    /// Where the background is drawn, and how.
    Rect background = kScreen;
    Color tint{1, 1, 1};
    Blend blend = Blend::Opaque;
    /// Drawn between the background and the shades.
    bool pictureBetween = false;
    /// Where a dialog's solid middle lies in front of them all, if anywhere.
    Rect dialog{20, 15, 280, 150};
    /// Of the vignette.
    Color shade{0.08f, 0.04f, 0.08f};
};

/// A background page, a vignette and a glow over it, and a dialog in front.
void Paint(DrawList& frame, Texture& background, const Screen& screen) {
    static Texture panel(Bitmap(4, 4, {255, 255, 255, 255}));
    const Painter painter(frame, {}, kScreen);
    painter.DrawFromPage(&background, screen.background, kUpright, screen.tint, screen.blend);
    if (screen.pictureBetween) painter.DrawFromPage(&panel, {10, 10, 30, 30}, Painter::kWhole, {1, 1, 1});
    painter.ClippedTo(kScreen).Draw(
        nullptr, RadialShade::MeshFor(kScreen, {{0.36f, 0}, {0.5616f, 0.3f}, {0.72f, 0.8f}}), screen.shade);
    const Rect glow{120, 50, 80, 80};
    painter.ClippedTo(glow).Draw(nullptr, RadialShade::MeshFor(glow, {{0, 1}, {0.2474f, 0.55f}, {0.4948f, 0}}),
                                 {1, 0.85f, 0.24f});
    if (screen.dialog.width > 0) painter.DrawSolidFromPage(&panel, screen.dialog, Painter::kWhole, {1, 0.9f, 0.7f});
    frame.CropHidden(kScreen.width);
}

TEST(BakedShades, ShadesJustAboveAnOpaquePageDrawnOneToOneAreBakedIntoIt) {
    Texture background(Bitmap(320, 180, {40, 90, 60, 255}));
    const struct {
        const char* what;
        Screen screen;
        bool baked;
    } cases[] = {
        {"a background under a vignette and a glow", {}, true},
        {"laid out a rounding error off the window's pixels", {.background = {0, 0.00002f, 320, 180}}, true},
        {"a pixel above the window's bottom", {.background = {0, 1, 320, 180}}, false},
        {"tinted", {.tint = {0.8f, 0.8f, 1}}, false},
        {"stretched, so filtered", {.background = {0, 0, 480, 270}}, false},
        {"blended", {.blend = Blend::Alpha}, false},
        {"with a picture between it and the shades", {.pictureBetween = true}, false},
        {"smaller than the vignette over it", {.background = {0, 0, 160, 180}}, false},
    };
    for (const auto& c : cases) {
        DrawList frame;
        Paint(frame, background, c.screen);
        const auto plan = BakedShades::Find(frame, WholePageTexels);
        ASSERT_EQ(plan.has_value(), c.baked) << c.what;
        if (!plan) continue;
        EXPECT_EQ(plan->page, 0u);
        EXPECT_EQ(plan->end, 3u) << "both shades";
        // The screen's bottom left is the page's first texel of its last row.
        const Vec2 texel = Vec2(0, 0) * plan->scale + plan->offset;
        EXPECT_NEAR(texel.x, 0, 1e-3f);
        EXPECT_NEAR(texel.y, 180, 1e-3f);
        EXPECT_NEAR(plan->scale.x, 1, 1e-4f);
        EXPECT_NEAR(plan->scale.y, -1, 1e-4f);
    }
}

TEST(BakedShades, WhatIsBakedStaysTheSameWhileWhatLiesInFrontOfTheShadesMoves) {
    Texture background(Bitmap(320, 180, {40, 90, 60, 255}));
    DrawList here, there;
    Paint(here, background, {.dialog = {20, 15, 280, 150}});
    Paint(there, background, {.dialog = {10, 25, 280, 150}});
    for (std::size_t shade : {1u, 2u}) {
        const DrawList::Batch *a = here.Uncut(shade), *b = there.Uncut(shade);
        ASSERT_TRUE(a && b) << shade;
        EXPECT_EQ(a->indices, b->indices) << shade;
        ASSERT_EQ(a->vertices.size(), b->vertices.size()) << shade;
        for (std::size_t i = 0; i < a->vertices.size(); ++i) {
            EXPECT_EQ(a->vertices[i].position, b->vertices[i].position) << shade << " " << i;
        }
    }
    // The dialog cut the vignette around its middle, each frame its own way.
    EXPECT_LT(here.Batches()[1].indices.size(), here.Uncut(1)->indices.size());
    EXPECT_NE(here.Batches()[1].indices, there.Batches()[1].indices);
    EXPECT_EQ(here.Uncut(0), nullptr);
    EXPECT_EQ(here.Uncut(3), nullptr);
}

/// A dialog over a screen: its background covers the window of `kScreen`, a vignette over it, a panel and a picture of
/// the screen, the dialog's dimmer over all of that, and the dialog's solid middle in front.
struct Dialog {
    Rect window = kScreen;
    Rect background = kScreen;
    /// Of the screen's picture under the dimmer.
    Rect picture{280, 20, 30, 30};
    /// Where the dimmer lies, if anywhere.
    Rect dimmer = kScreen;
    bool secondDimmer = false;
    Rect middle{60, 30, 200, 120};
    /// A second picture from the same page, drawn in the same batch before or after the first, if anywhere.
    Rect gained{};
    bool gainedFirst = false;
};

void Paint(DrawList& frame, Texture& background, Texture& picture, const Dialog& dialog) {
    static Texture panel(Bitmap(4, 4, {255, 255, 255, 255}));
    const Painter painter(frame, {}, dialog.window);
    painter.DrawFromPage(&background, dialog.background, kUpright, {1, 1, 1}, Blend::Opaque);
    painter.ClippedTo(dialog.window)
        .Draw(nullptr, RadialShade::MeshFor(dialog.window, {{0.36f, 0}, {0.5616f, 0.3f}, {0.72f, 0.8f}}),
              {0.08f, 0.04f, 0.08f});
    // The screen's own panel, whose middle hides the background behind it, and a picture of it.
    painter.DrawSolidFromPage(&panel, {10, 100, 70, 70}, Painter::kWhole, {0.5f, 0.3f, 0.2f});
    if (dialog.gained.width > 0 && dialog.gainedFirst) painter.DrawFromPage(&picture, dialog.gained, Painter::kWhole, {1, 1, 1});
    painter.DrawFromPage(&picture, dialog.picture, Painter::kWhole, {1, 1, 1});
    if (dialog.gained.width > 0 && !dialog.gainedFirst) painter.DrawFromPage(&picture, dialog.gained, Painter::kWhole, {1, 1, 1});
    if (dialog.dimmer.width > 0) painter.Draw(nullptr, dialog.dimmer, Painter::kWhole, {0.05f, 0.03f, 0.1f, 0.65f});
    if (dialog.secondDimmer) {
        // A dialog under another.
        painter.DrawFromPage(&picture, {100, 60, 40, 40}, Painter::kWhole, {1, 1, 1});
        painter.Draw(nullptr, dialog.window, Painter::kWhole, {0, 0, 0, 0.3f});
    }
    painter.DrawSolidFromPage(&panel, dialog.middle, Painter::kWhole, {1, 0.9f, 0.7f});
    frame.CropHidden(dialog.window.width);
}

TEST(BakedShades, WhatADimmerOverTheWholeWindowDimsIsBakedWithTheShades) {
    Texture background(Bitmap(320, 180, {40, 90, 60, 255}));
    Texture picture(Bitmap(8, 8, {200, 40, 40, 255}));
    const struct {
        const char* what;
        Dialog dialog;
        std::optional<std::size_t> end;
    } cases[] = {
        {"a dialog's dimmer", {}, 5},
        {"the last of two dimmers", {.secondDimmer = true}, 7},
        {"no dimmer", {.dimmer = {}}, std::nullopt},
        {"a dimmer over part of the window", {.dimmer = {0, 0, 320, 170}}, std::nullopt},
        {"a page larger than the window, though its texels land one to one",
         {.window = {0, 0, 160, 90}, .background = {0, 0, 320, 180}, .dimmer = {0, 0, 160, 90}, .middle = {20, 20, 100, 50}},
         std::nullopt},
    };
    for (const auto& c : cases) {
        DrawList frame;
        Paint(frame, background, picture, c.dialog);
        const auto shades = BakedShades::Find(frame, WholePageTexels);
        ASSERT_TRUE(shades) << c.what;
        EXPECT_EQ(shades->end, 2u) << c.what;
        EXPECT_EQ(shades->shadesEnd, 2u) << c.what;
        const auto under = BakedShades::UnderDimmer(frame, *shades, c.dialog.window.Size());
        ASSERT_EQ(under.has_value(), c.end.has_value()) << c.what;
        if (!under) continue;
        EXPECT_EQ(under->end, *c.end) << c.what;
        EXPECT_EQ(under->shadesEnd, 2u) << c.what;
    }
}

TEST(BakedShades, WhatMovesUnderADimmerIsToldFromTheFrameBeforeEvenWhereABatchGainsShapes) {
    Texture background(Bitmap(320, 180, {40, 90, 60, 255}));
    Texture picture(Bitmap(8, 8, {200, 40, 40, 255}));
    Texture otherPicture(Bitmap(8, 8, {40, 200, 40, 255}));
    const auto recordsOf = [&](Texture& page, const Dialog& dialog) {
        DrawList frame;
        Paint(frame, background, page, dialog);
        return BakedShades::RecordsOf(frame, *BakedShades::UnderDimmer(frame, *BakedShades::Find(frame, WholePageTexels),
                                                                        kScreen.Size()));
    };
    const BakedShades::Records still = recordsOf(picture, {});
    const struct {
        const char* what;
        Texture* page;
        Dialog dialog;
        std::optional<Rect> moved;
    } cases[] = {
        {"nothing", &picture, {}, Rect{}},
        {"a picture that moves", &picture, {.picture = {270, 40, 30, 30}}, Rect{269, 19, 42, 52}},
        {"a picture gained after it", &picture, {.gained = {10, 10, 20, 20}}, Rect{9, 9, 22, 22}},
        {"a picture gained before it", &picture, {.gained = {10, 10, 20, 20}, .gainedFirst = true}, Rect{9, 9, 22, 22}},
        {"the same shapes from another page", &otherPicture, {}, std::nullopt},
    };
    for (const auto& c : cases) {
        const BakedShades::Records now = recordsOf(*c.page, c.dialog);
        EXPECT_EQ(BakedShades::Moved(still, now), c.moved) << c.what;
        EXPECT_EQ(BakedShades::Moved(now, still), c.moved) << c.what << ", and back";
    }
}

/// Whether some triangle of the batch covers the point.
bool Covers(const DrawList::Batch& batch, Vec2 point) {
    for (std::size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
        const auto [a, b, c] = batch.TriangleAt(i);
        const auto side = [&](Vec2 from, Vec2 to) {
            return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
        };
        const float ab = side(a.position, b.position), bc = side(b.position, c.position),
                    ca = side(c.position, a.position);
        if ((ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0)) return true;
    }
    return false;
}

TEST(BakedShades, TheCopyOfWhatADimmerDimsIsDrawnAroundWhatHidesItInFrontOfTheDimmerAlone) {
    Texture background(Bitmap(320, 180, {40, 90, 60, 255}));
    Texture picture(Bitmap(8, 8, {200, 40, 40, 255}));
    DrawList frame;
    Paint(frame, background, picture, {});
    const auto under = BakedShades::UnderDimmer(frame, *BakedShades::Find(frame, WholePageTexels), kScreen.Size());
    ASSERT_TRUE(under);
    const DrawList::Batch shown = BakedShades::Around(frame, *under, kScreen.Size());
    EXPECT_EQ(shown.texture, &background);
    EXPECT_EQ(shown.blend, Blend::Opaque);
    EXPECT_EQ(shown.sampling, Sampling::Nearest);
    EXPECT_FALSE(Covers(shown, {160, 90})) << "the dialog's middle";
    EXPECT_TRUE(Covers(shown, {45, 135})) << "the screen's panel, which is in the copy";
    EXPECT_TRUE(Covers(shown, {295, 35})) << "the screen's picture";
    EXPECT_TRUE(Covers(shown, {5, 5}) && Covers(shown, {315, 175}));
    // The window's pixels are the copy's, its rows downward.
    for (const DrawList::Vertex& corner : shown.vertices) {
        EXPECT_NEAR(corner.uv.x, corner.position.x / 320, 1e-5f);
        EXPECT_NEAR(corner.uv.y, 1 - corner.position.y / 180, 1e-5f);
    }
}

/// A picture of the page on every axis, so that a copy turned or shifted shows.
Bitmap Landscape() {
    Bitmap picture(320, 180);
    for (int row = 0; row < 180; ++row) {
        for (int column = 0; column < 320; ++column) {
            picture.At(column, row) = {static_cast<std::uint8_t>(column * 255 / 319), static_cast<std::uint8_t>(row),
                                       static_cast<std::uint8_t>((column + row) % 64 * 4), 255};
        }
    }
    return picture;
}

/// The texels of a texture that a device drew into, rows from the top.
Bitmap ReadTexture(SDL_Texture* texture) {
    int width = 0, height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    Bitmap texels(width, height);
    SDL_SetRenderTarget(Window::Target(), texture);
    SDL_RenderReadPixels(Window::Target(), nullptr, SDL_PIXELFORMAT_RGBA32, texels.pixels.data(),
                         width * static_cast<int>(sizeof(Pixel)));
    SDL_SetRenderTarget(Window::Target(), nullptr);
    return texels;
}

/// Of the copy of a page, and of the window where the page lies at its bottom left.
int LargestDifference(const Bitmap& copy, const Bitmap& window) {
    int largest = 0;
    for (int row = 0; row < copy.height; ++row) {
        for (int column = 0; column < copy.width; ++column) {
            const Pixel a = copy.At(column, row), b = window.At(column, window.height - copy.height + row);
            for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b}) {
                largest = std::max(largest, std::abs(a.*channel - b.*channel));
            }
        }
    }
    return largest;
}

/// On the GL device, where there is a display; SDL's software renderer paints as it stands.
class BakedOnADevice : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "There is no display";
        window.emplace(GetParam(), 480, 320);
        ASSERT_EQ(Window::GraphicsName(), GetParam());
    }
    void TearDown() override { window.reset(); }

    std::optional<support::DeviceWindow> window;
};

TEST_P(BakedOnADevice, TheCopyShowsThePageUnderItsWholeShadesOnceAFrameRepeatsThem) {
    Texture background(Landscape());
    const auto frameOf = [&](Screen screen) {
        auto frame = std::make_unique<DrawList>();
        Paint(*frame, background, screen);
        return frame;
    };
    BakedShades baked;
    const auto bake = [&](const DrawList& frame) {
        return baked.ForFrame(Window::Target(), Window::TargetGeneration(), frame);
    };

    EXPECT_FALSE(bake(*frameOf({}))) << "seen once";
    const auto copy = bake(*frameOf({.dialog = {10, 25, 280, 150}}));
    ASSERT_TRUE(copy) << "the same shades, though the dialog moved";
    // The page under the shades as they were added, the parts behind the dialog included, as the device paints them
    // on the window without a copy (a frame not seen before).
    EXPECT_LE(LargestDifference(ReadTexture(copy->picture), Window::ReadBack(*frameOf({.dialog = {}}), {0, 0, 0})), 1);

    EXPECT_FALSE(bake(*frameOf({.shade = {0.3f, 0, 0}}))) << "a shade that changes is painted as it stands";
    const auto again = bake(*frameOf({.shade = {0.3f, 0, 0}}));
    ASSERT_TRUE(again);
    EXPECT_LE(LargestDifference(ReadTexture(again->picture),
                                Window::ReadBack(*frameOf({.dialog = {}, .shade = {0.3f, 0, 0}}), {0, 0, 0})),
              1);
}

TEST_P(BakedOnADevice, TheWindowShowsTheSameWithTheCopyAsWithout) {
    Texture background(Landscape());
    for (const Rect& at : {Rect{0, 0, 320, 180}, Rect{0, 0.00002f, 320, 180}}) {
        DrawList frame;
        Paint(frame, background, {.background = at});
        const Bitmap asItStands = Window::ReadBack(frame, {0, 0, 0});
        Window::ReadBack(frame, {0, 0, 0});
        // Painted as the frame before was, so from the copy; what lies above it is painted a row at a time.
        EXPECT_LE(support::MostDifferent(Window::ReadBack(frame, {0, 0, 0}), asItStands), 4) << at.y;
    }
}

TEST_P(BakedOnADevice, WhatADimmerDimsIsPaintedOnceAndTheWindowShowsTheSame) {
    constexpr Rect kWindow{0, 0, 480, 320};
    Bitmap landscape(480, 320);
    for (int row = 0; row < 320; ++row) {
        for (int column = 0; column < 480; ++column) {
            landscape.At(column, row) = {static_cast<std::uint8_t>(column * 255 / 479), static_cast<std::uint8_t>(row * 255 / 319),
                                         static_cast<std::uint8_t>((column + row) % 64 * 4), 255};
        }
    }
    Texture background(std::move(landscape));
    Texture picture(Bitmap(8, 8, {200, 40, 40, 255}));
    const auto frameOf = [&](Dialog dialog) {
        dialog.window = dialog.background = dialog.dimmer = kWindow;
        auto frame = std::make_unique<DrawList>();
        Paint(*frame, background, picture, dialog);
        return frame;
    };
    BakedShades baked;
    int painted = 0;
    const auto bake = [&](const DrawList& frame) {
        return baked.ForFrame(Window::Target(), Window::TargetGeneration(), frame, [&](std::size_t) { ++painted; });
    };
    const auto underTheDimmer = [](const std::optional<BakedShades::Baked>& copy) { return copy && copy->shown; };

    EXPECT_FALSE(bake(*frameOf({}))) << "the shades seen once";
    const auto shades = bake(*frameOf({}));
    EXPECT_TRUE(shades && !shades->shown && shades->plan.end == 2) << "what lies under the dimmer seen once";
    const auto copy = bake(*frameOf({}));
    ASSERT_TRUE(underTheDimmer(copy));
    EXPECT_EQ(copy->plan.end, 5u);
    EXPECT_FALSE(copy->moving);
    EXPECT_EQ(painted, 3) << "the panel, the picture and the dimmer, once";
    EXPECT_TRUE(underTheDimmer(bake(*frameOf({}))));
    EXPECT_EQ(painted, 3) << "and no more while they stay";

    // A picture that moves under the dimmer is painted as it stands where it moved, with all around it.
    const auto moved = bake(*frameOf({.picture = {290, 20, 30, 30}}));
    ASSERT_TRUE(underTheDimmer(moved));
    ASSERT_TRUE(moved->moving);
    EXPECT_EQ(*moved->moving, (Rect{279, 19, 42, 32})) << "where it was and is, as far as filtering reaches";
    const auto back = bake(*frameOf({.picture = {280, 30, 30, 30}}));
    ASSERT_TRUE(underTheDimmer(back) && back->moving);
    EXPECT_EQ(*back->moving, (Rect{279, 19, 42, 42})) << "all that it moved in";
    EXPECT_EQ(painted, 3);
    // A page under it whose pixels change cannot be told apart shape by shape: it is painted into the copy anew.
    picture.Edit(0, 8).At(3, 3) = {0, 0, 255, 255};
    EXPECT_FALSE(underTheDimmer(bake(*frameOf({}))));
    const auto anew = bake(*frameOf({}));
    EXPECT_TRUE(underTheDimmer(anew) && !anew->moving);
    EXPECT_EQ(painted, 6);

    // Through the window, from the copy and painted as it stands over it where the picture moved.
    const auto still = frameOf({}), elsewhere = frameOf({.picture = {300, 200, 40, 40}});
    const Bitmap elsewhereAsItStands = Window::ReadBack(*elsewhere, {0, 0, 0});
    const Bitmap stillAsItStands = Window::ReadBack(*still, {0, 0, 0});
    Window::ReadBack(*still, {0, 0, 0});
    EXPECT_LE(support::MostDifferent(Window::ReadBack(*still, {0, 0, 0}), stillAsItStands), 1);
    EXPECT_LE(support::MostDifferent(Window::ReadBack(*elsewhere, {0, 0, 0}), elsewhereAsItStands), 4);
    EXPECT_LE(support::MostDifferent(Window::ReadBack(*still, {0, 0, 0}), stillAsItStands), 1) << "and back";
}

INSTANTIATE_TEST_SUITE_P(Devices, BakedOnADevice, ::testing::Values("opengl"),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace engine
