#include "engine/render/PanelCache.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Painter.h"
#include "engine/render/UprightRects.h"
#include "engine/render/Window.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Pictures.h"

namespace engine {
namespace {

constexpr Rect kScreen{0, 0, 320, 180};
/// A scrolled list's viewport on a dialog: what it shows is clipped to it.
constexpr Rect kShelf{40, 40, 240, 100};

struct Shelf {
    /// The clip of what the shelf shows.
    Rect viewport = kShelf;
    /// Of a badge turned over the first card, if there is one; one that pulses is drawn larger in each frame.
    std::optional<float> badge;
    /// A card drawn after the badge, over it.
    bool cardOverTheBadge = false;
    /// A still shape, turned, that reaches beyond the viewport though drawn with the window's clip.
    bool turnedAcross = false;
};

/// A page whose texels all differ, so that a picture drawn from other texels shows.
Texture& Page() {
    static Texture page = [] {
        Bitmap texels(16, 16);
        for (int row = 0; row < 16; ++row) {
            for (int column = 0; column < 16; ++column) {
                texels.At(column, row) = {static_cast<std::uint8_t>(column * 16), static_cast<std::uint8_t>(row * 16),
                                          static_cast<std::uint8_t>((column + row) * 8), 255};
            }
        }
        return Texture(texels);
    }();
    return page;
}

/// A screen, a dialog over it, and the shelf's cards in their viewport.
void Paint(DrawList& frame, const Shelf& shelf) {
    const Painter painter(frame, {}, kScreen);
    painter.DrawFromPage(&Page(), kScreen, Painter::kWhole, {0.3f, 0.5f, 0.4f}, Blend::Opaque);
    painter.DrawFromPage(&Page(), {20, 20, 280, 140}, Painter::kWhole, {1, 0.9f, 0.7f, 0.8f});
    if (shelf.turnedAcross) {
        painter.InSpace(Affine::From({30, 100}, 30, Vec2(1))).DrawFromPage(&Page(), {-10, -10, 20, 20}, Painter::kWhole, {0, 0, 1});
    }
    const Painter inside = painter.ClippedTo(shelf.viewport);
    for (float x : {50.f, 130.f, 210.f}) inside.DrawFromPage(&Page(), {x, 45, 60, 90}, Painter::kWhole, {1, 1, 1, 0.9f});
    if (shelf.badge) {
        inside.InSpace(Affine::From({100, 100}, -12, Vec2(*shelf.badge)))
            .DrawFromPage(&Page(), {-15, -15, 30, 30}, Painter::kWhole, {1, 0.2f, 0.2f});
    }
    if (shelf.cardOverTheBadge) inside.DrawFromPage(&Page(), {95, 60, 20, 60}, Painter::kWhole, {0.2f, 0.2f, 1, 0.5f});
    frame.CropHidden(kScreen.width);
}

/// As the window hands a frame to the cache: every batch drawn from the same copy of its page.
struct Handed {
    std::vector<DrawList::Batch> batches;
    std::vector<SDL_Texture*> pages;

    explicit Handed(const DrawList& frame) : batches(frame.Batches().begin(), frame.Batches().end()) {
        for (DrawList::Batch& batch : batches) CutUprightRects(kScreen, batch.vertices, batch.indices);
        pages.assign(batches.size(), nullptr);
    }
    PanelCache::Frame Frame() const { return {batches, pages, 0, 0, kScreen.Size()}; }
};

/// Of the shapes of the batches, the area of those that are not upright rectangles, and of all of them within `rect`.
struct Areas {
    float turned = 0, within = 0;
};
Areas AreasOf(const std::vector<DrawList::Batch>& batches, const Rect& rect) {
    Areas areas;
    for (const DrawList::Batch& batch : batches) {
        const std::span<const int> indices = batch.indices;
        for (std::size_t first = 0; first < indices.size();) {
            const bool upright = first + 6 <= indices.size() && IsUprightRect(batch.vertices, indices.subspan(first, 6));
            const std::size_t end = first + (upright ? 6 : 3);
            for (; first < end; first += 3) {
                const auto [a, b, c] = batch.TriangleAt(first);
                const float area = std::abs((b.position.x - a.position.x) * (c.position.y - a.position.y) -
                                            (c.position.x - a.position.x) * (b.position.y - a.position.y)) / 2;
                if (!upright) areas.turned += area;
                const Vec2 low = glm::min(glm::min(a.position, b.position), c.position);
                const Vec2 high = glm::max(glm::max(a.position, b.position), c.position);
                if (glm::all(glm::greaterThanEqual(low, rect.Min())) && glm::all(glm::lessThanEqual(high, rect.Max())))
                    areas.within += area;
            }
        }
    }
    return areas;
}

TEST(PanelCache, WhatHoldsStillInTheLargestClipIsHeldAndWhatMovesOrLiesOverItIsNot) {
    const struct {
        const char* what;
        Shelf first, second;
        /// Shapes reaching into the panel in the second frame that the picture does not hold.
        int notHeld;
        Rect panel = kShelf;
    } cases[] = {
        {"a still shelf", {}, {}, 0},
        {"a badge that pulses", {.badge = 1}, {.badge = 1.05f}, 2},
        {"a badge at rest", {.badge = 1}, {.badge = 1}, 0},
        {"a card over the pulsing badge", {.badge = 1, .cardOverTheBadge = true},
         {.badge = 1.05f, .cardOverTheBadge = true}, 3},
        {"a turned shape that reaches into the viewport from its left", {.turnedAcross = true}, {.turnedAcross = true},
         0, Rect{44, 40, 236, 100}},
    };
    for (const auto& c : cases) {
        DrawList first, second;
        Paint(first, c.first);
        Paint(second, c.second);
        PanelCache::Looks looks;
        const auto seen = PanelCache::Find(Handed(first).Frame(), looks);
        ASSERT_TRUE(seen) << c.what;
        EXPECT_EQ(seen->panel, c.panel) << c.what;
        EXPECT_TRUE(seen->held.empty()) << c.what << ": nothing was seen before";
        const std::size_t reaching = looks.size();

        const auto plan = PanelCache::Find(Handed(second).Frame(), looks);
        ASSERT_TRUE(plan) << c.what;
        EXPECT_EQ(looks.size(), reaching) << c.what;
        EXPECT_EQ(static_cast<int>(reaching - plan->held.size()), c.notHeld) << c.what;
    }
}

TEST(PanelCache, AScreenWithoutAClipLargeEnoughHasNoPanel) {
    for (const Rect& viewport : {kScreen, Rect{40, 40, 60, 40}}) {
        DrawList frame;
        Paint(frame, {.viewport = viewport});
        PanelCache::Looks looks;
        EXPECT_FALSE(PanelCache::Find(Handed(frame).Frame(), looks)) << viewport.width;
    }
}

TEST(PanelCache, WhatThePictureHoldsIsLeftOutAndWhatReachesBeyondThePanelIsCutAroundIt) {
    DrawList first, second;
    Paint(first, {.badge = 1});
    Paint(second, {.badge = 1.05f});
    PanelCache::Looks looks;
    PanelCache::Find(Handed(first).Frame(), looks);
    Handed handed(second);
    const auto plan = PanelCache::Find(handed.Frame(), looks);
    ASSERT_TRUE(plan);
    const Areas before = AreasOf(handed.batches, kShelf);

    PanelCache::LeaveOut(*plan, handed.batches);
    const Areas after = AreasOf(handed.batches, kShelf);
    EXPECT_NEAR(after.turned, before.turned, 1e-2f) << "the badge is drawn over the picture";
    EXPECT_NEAR(after.within, after.turned, 1e-2f) << "nothing else within the panel";
    // The screen and the dialog: all but the panel of each, in pieces around it.
    EXPECT_NEAR(AreasOf(handed.batches, kScreen).within - after.turned,
                kScreen.width * kScreen.height + 280 * 140 - 2 * kShelf.width * kShelf.height, 1);

    // What the picture holds, from the panel's bottom left.
    const std::vector<DrawList::Batch> held = PanelCache::HeldBatches(*plan, Handed(second).batches);
    const Areas inPicture = AreasOf(held, Rect::Between(Vec2(0), kShelf.Size()));
    EXPECT_NEAR(inPicture.within, 2 * kShelf.width * kShelf.height + 3 * 60 * 90, 1);
    EXPECT_EQ(inPicture.turned, 0);
}

/// On the GL device, where there is a display; SDL's software renderer paints every frame as it stands.
class PanelOnADevice : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "There is no display";
        window.emplace(GetParam(), static_cast<int>(kScreen.width), static_cast<int>(kScreen.height));
        ASSERT_EQ(Window::GraphicsName(), GetParam());
    }
    void TearDown() override { window.reset(); }

    std::optional<support::DeviceWindow> window;
};

TEST_P(PanelOnADevice, TheWindowShowsTheSameWithThePictureAsWithout) {
    const auto shown = [](float badge) {
        DrawList frame;
        Paint(frame, {.badge = badge, .cardOverTheBadge = true});
        return Window::ReadBack(frame, {0, 0, 0});
    };
    const Bitmap asItStands = shown(1.05f);
    shown(1.1f);
    // The third frame that holds the shelf still draws it from the picture, the badge and the card over it as they
    // stand.
    const Bitmap fromThePicture = shown(1.05f);
    EXPECT_LE(support::MostDifferent(fromThePicture, asItStands), 3);
}

INSTANTIATE_TEST_SUITE_P(Devices, PanelOnADevice, ::testing::Values("opengl"),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace engine
