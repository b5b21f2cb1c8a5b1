#include <gmock/gmock.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/app/Files.h"
#include "engine/render/DrawList.h"
#include "engine/render/Rasteriser.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Pictures.h"

namespace engine {
namespace {

constexpr int kQuad[] = {0, 1, 2, 0, 2, 3};
constexpr Color kBackdrop{1, 0, 1, 1};

/// Every texel its own colour, with a gradient in its alpha, so that a block cut from the wrong place, or a row or
/// column out of step, shows.
std::filesystem::path UnevenFile(int width, int height) {
    Bitmap picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.At(x, y) = {uint8_t(x * 7 + y), uint8_t(y * 13), uint8_t((x * y * 5) % 256), uint8_t(255 - x)};
        }
    }
    const auto file = Files::DataFolder() / fmt::format("uneven_{}x{}.png", width, height);
    picture.SavePng(file);
    return file;
}

/// A quad over `rect` that shows `part` of the page, given in fractions of the page with rows from the top.
std::vector<DrawList::Vertex> Quad(const Rect& rect, const Rect& part) {
    const auto at = [&](Vec2 corner) {
        const Vec2 uv(part.x + corner.x * part.width, part.Max().y - corner.y * part.height);
        return DrawList::Vertex{rect.Min() + corner * rect.Size(), {255, 255, 255, 255}, uv};
    };
    return {at({0, 0}), at({1, 0}), at({1, 1}), at({0, 1})};
}

TEST(PagePart, ABlockReadFromAFileIsThatBlockOfTheWholeReadAtThatSize) {
    const auto file = UnevenFile(37, 23);
    const struct {
        const char* what;
        int width, height;
        PixelRect part;
    } cases[] = {
        {"at the file's size", 37, 23, {5, 3, 20, 11}},
        {"larger, as a sky is drawn", 58, 36, {4, 5, 50, 25}},
        {"smaller", 20, 13, {3, 2, 9, 7}},
        {"against the far corner", 58, 36, {30, 20, 28, 16}},
        {"a single texel", 58, 36, {57, 0, 1, 1}},
        {"all of it", 58, 36, {0, 0, 58, 36}},
    };
    for (const auto& c : cases) {
        const Bitmap block = Bitmap::Load(file, c.width, c.height, c.part);
        ASSERT_EQ(block.width, c.part.width) << c.what;
        ASSERT_EQ(block.height, c.part.height) << c.what;
        EXPECT_EQ(block.pixels, Bitmap::Load(file, c.width, c.height).Cropped(c.part).pixels) << c.what;
    }
    EXPECT_THROW(Bitmap::Load(file, 37, 23, {30, 0, 8, 5}), std::out_of_range);
}

TEST(PagePart, APageHoldsOnlyThePartThatCanShowAndATexelAround) {
    const auto file = UnevenFile(64, 32);
    Texture page(file, {64, 32}, false, Texture::Scaling::AsDrawn);
    page.HoldOnly({0.25f, 0.5f, 0.5f, 0.25f});
    // Drawn first at three quarters of its size, it is read at that scale.
    DrawList list;
    list.Add({.texture = &page, .clip = {0, 0, 200, 200}}, Quad({0, 0, 24, 6}, {0.25f, 0.5f, 0.5f, 0.25f}), kQuad);
    EXPECT_EQ(page.Size(), Vec2(48, 24));
    const PixelRect held{11, 11, 26, 8};
    EXPECT_EQ(page.Held(), held);
    EXPECT_EQ(page.Pixels().pixels, Bitmap::Load(file, 48, 24).Cropped(held).pixels);

    // Another part: read again, at the same scale.
    page.HoldOnly({0, 0, 0.5f, 1});
    EXPECT_EQ(page.Size(), Vec2(48, 24));
    EXPECT_EQ(page.Pixels().width, 25);
    EXPECT_EQ(page.Pixels().height, 24);
    page.HoldOnly(Texture::kWhole);
    EXPECT_EQ(page.Pixels().width, 48);
    EXPECT_EQ(page.OnCopy({0.3f, 0.7f}), Vec2(0.3f, 0.7f));
}

/// A shape drawn from a page that holds only part of it paints the same pixels as from the whole page.
class PagePartDrawn : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        if (GetParam() == "opengl" && !std::getenv("DISPLAY")) GTEST_SKIP() << "There is no display";
        if (GetParam() == "none") return;
        window.emplace(GetParam(), kWidth, kHeight);
        // The first frame of a GL window lands its pictures a pixel away from where later frames do.
        Texture warmUp(Bitmap(4, 4, {255, 255, 255, 255}));
        Painted(warmUp, {0, 0, 4, 4}, Texture::kWhole);
    }
    void TearDown() override { window.reset(); }

    Bitmap Painted(Texture& page, const Rect& rect, const Rect& part) const {
        DrawList frame;
        frame.Add({.texture = &page, .clip = {0, 0, kWidth, kHeight}}, Quad(rect, part), kQuad);
        Bitmap picture = window ? Window::ReadBack(frame, kBackdrop) : Rasterise(frame, kWidth, kHeight, kBackdrop);
        page.Release();
        return picture;
    }

    /// The smallest window there is.
    static constexpr int kWidth = 480, kHeight = 320;
    std::optional<support::DeviceWindow> window;
};

TEST_P(PagePartDrawn, LandsOnTheSamePixelsAsFromTheWholePage) {
    const auto file = UnevenFile(64, 48);
    const Rect part{0.2f, 0.25f, 0.55f, 0.5f};
    const struct {
        const char* what;
        Rect rect;
        bool filtered;
    } cases[] = {
        // Unfiltered, a third of a pixel off the grid.
        {"one to one", {10.3f, 7.6f, 64 * part.width, 48 * part.height}, false},
        // Filtered, which reads the texels beside those under the pixels' middles.
        {"enlarged", {3.5f, 2.25f, 64 * part.width * 2.3f, 48 * part.height * 1.7f}, true},
        {"made smaller", {20, 30, 64 * part.width * 0.8f, 48 * part.height * 0.8f}, true},
    };
    for (const auto& c : cases) {
        Texture whole(file, {64, 48}, false);
        Texture cut(file, {64, 48}, false);
        cut.HoldOnly(part);
        const Bitmap wanted = Painted(whole, c.rect, part);
        const Bitmap got = Painted(cut, c.rect, part);
        // A graphics card weighs the texels that it filters between in steps of a fraction of a texel, and of a smaller
        // page the steps fall a little differently.
        const int allowed = GetParam() == "opengl" && c.filtered ? 4 : 0;
        EXPECT_LE(support::MostDifferent(got, wanted), allowed) << c.what;
        EXPECT_NE(wanted.pixels, Bitmap(kWidth, kHeight, Pixel::From(kBackdrop)).pixels)
            << c.what << ": nothing was drawn";
    }
}

TEST_P(PagePartDrawn, CellsHeldApartLandOnTheSamePixelsAsFromTheWholePage) {
    // Two pictures at opposite corners of a page, as two icons of a menu, one drawn one to one a third of a pixel off
    // the grid and one filtered, made smaller.
    const auto file = UnevenFile(64, 48);
    const Rect topLeft{0.05f, 0.1f, 0.25f, 0.3f}, bottomRight{0.6f, 0.55f, 0.3f, 0.35f};
    const auto paintBoth = [&](Texture& page) {
        DrawList frame;
        const DrawList::State state{.texture = &page, .clip = {0, 0, kWidth, kHeight}};
        frame.Add(state, Quad({10.3f, 7.6f, 64 * topLeft.width, 48 * topLeft.height}, topLeft), kQuad);
        frame.Add(state, Quad({60, 40, 64 * bottomRight.width * 0.8f, 48 * bottomRight.height * 0.8f}, bottomRight),
                  kQuad);
        Bitmap picture = window ? Window::ReadBack(frame, kBackdrop) : Rasterise(frame, kWidth, kHeight, kBackdrop);
        return picture;
    };
    Texture whole(file, {64, 48}, false);
    Texture apart(file, {64, 48}, false);
    apart.HoldAlso(topLeft);
    apart.HoldAlso(bottomRight);
    const Bitmap wanted = paintBoth(whole);
    const Bitmap got = paintBoth(apart);
    EXPECT_LE(support::MostDifferent(got, wanted), GetParam() == "opengl" ? 4 : 0);
    EXPECT_FALSE(apart.Holds({0.35f, 0.45f, 0.2f, 0.05f})) << "what lies between them";
    if (!window) EXPECT_LT(apart.Pixels().width * apart.Pixels().height, 64 * 48 / 2);
    whole.Release();
    apart.Release();
}

INSTANTIATE_TEST_SUITE_P(Devices, PagePartDrawn, ::testing::Values("none", "software", "opengl"),
                         [](const auto& info) { return info.param == "none" ? "Rasteriser" : info.param; });

} // namespace
} // namespace engine
