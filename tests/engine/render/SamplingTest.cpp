#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

#include "engine/app/Files.h"
#include "engine/render/DrawList.h"
#include "engine/render/Rasteriser.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "support/engine/EngineTest.h"

namespace engine {
namespace {

constexpr Pixel kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255};
constexpr int kQuad[] = {0, 1, 2, 0, 2, 3};

/// A quad over `rect` that shows the whole page, turned by `degrees` about its corner.
std::vector<DrawList::Vertex> Quad(const Rect& rect, float degrees = 0) {
    const Affine turn = Affine::From(rect.Min(), degrees, Vec2(1));
    const auto at = [&](Vec2 corner, Vec2 uv) {
        return DrawList::Vertex{turn.Point(corner * rect.Size()), {255, 255, 255, 255}, uv};
    };
    return {at({0, 0}, {0, 1}), at({1, 0}, {1, 1}), at({1, 1}, {1, 0}), at({0, 1}, {0, 0})};
}

Sampling SamplingOf(Texture& page, const std::vector<DrawList::Vertex>& quad) {
    DrawList list;
    list.Add({.texture = &page, .clip = {0, 0, 100, 100}}, quad, kQuad);
    return list.Batches()[0].sampling;
}

TEST(Sampling, OnlyShapesWhoseTexelsLandOneToOneOnPixelsGoUnfiltered) {
    Texture page(Bitmap(16, 8, kWhite));
    const struct {
        const char* what;
        Rect rect;
        float degrees;
        Sampling wanted;
    } cases[] = {
        {"at its own size", {10.3f, 20.6f, 16, 8}, 0, Sampling::Nearest},
        {"mirrored", {30, 20, -16, 8}, 0, Sampling::Nearest},
        {"a whisker larger", {10, 20, 16.01f, 8}, 0, Sampling::Nearest},
        {"half as large again", {10, 20, 24, 12}, 0, Sampling::Filtered},
        {"stretched on one axis", {10, 20, 16, 9}, 0, Sampling::Filtered},
        {"turned", {10, 20, 16, 8}, 90, Sampling::Filtered},
        {"tilted a little", {10, 20, 16, 8}, 2, Sampling::Filtered},
    };
    for (const auto& c : cases) EXPECT_EQ(SamplingOf(page, Quad(c.rect, c.degrees)), c.wanted) << c.what;
}

TEST(Sampling, ShapesOfOneStateButAnotherSamplingDoNotShareABatch) {
    Texture page(Bitmap(16, 8, kWhite));
    DrawList list;
    list.Add({.texture = &page, .clip = {0, 0, 100, 100}}, Quad({0, 0, 16, 8}), kQuad);
    list.Add({.texture = &page, .clip = {0, 0, 100, 100}}, Quad({0, 50, 32, 16}), kQuad);
    ASSERT_EQ(list.Batches().size(), 2u);
    EXPECT_EQ(list.Batches()[0].sampling, Sampling::Nearest);
    EXPECT_EQ(list.Batches()[1].sampling, Sampling::Filtered);
}

TEST(Sampling, TheRasteriserShowsUnfilteredTexelsWhole) {
    Bitmap stripes(2, 1);
    stripes.At(0, 0) = kBlack;
    stripes.At(1, 0) = kWhite;
    Texture page(stripes);
    DrawList list;
    // A third of a pixel off the grid: filtering would blend the two texels at every pixel.
    list.Add({.texture = &page, .clip = {0, 0, 4, 1}}, Quad({1.3f, 0, 2, 1}), kQuad);
    ASSERT_EQ(list.Batches()[0].sampling, Sampling::Nearest);
    const Bitmap picture = Rasterise(list, 4, 1, Color(1, 0, 0, 1));
    EXPECT_EQ(picture.At(1, 0), kBlack);
    EXPECT_EQ(picture.At(2, 0), kWhite);
}

TEST(Sampling, ResamplingAveragesWhenSmallerAndBlendsNeighboursWhenLarger) {
    Bitmap line(4, 1);
    for (int x = 0; x < 4; ++x) line.At(x, 0) = x % 2 ? kWhite : kBlack;
    const Bitmap half = line.Resampled(2, 1);
    for (int x = 0; x < 2; ++x) EXPECT_EQ(half.At(x, 0), (Pixel{128, 128, 128, 255})) << x;

    Bitmap pair(2, 1);
    pair.At(0, 0) = kBlack;
    pair.At(1, 0) = kWhite;
    const Bitmap twice = pair.Resampled(4, 1);
    // Pixel middles at -0.25, 0.25, 0.75 and 1.25 texels, the outer two held at the edges.
    const uint8_t wanted[] = {0, 64, 191, 255};
    for (int x = 0; x < 4; ++x) EXPECT_EQ(twice.At(x, 0).r, wanted[x]) << x;

    EXPECT_EQ(line.Resampled(4, 1).pixels, line.pixels);
    EXPECT_EQ(Bitmap(6, 3, kWhite).Resampled(4, 2).pixels, Bitmap(4, 2, kWhite).pixels);
}

TEST(Sampling, AFileReadAtASizeMatchesTheWholeFileResampled) {
    // Uneven colours and alpha, and an odd width, so that a row read at the wrong stride or a channel out of
    // place shows.
    Bitmap picture(7, 5);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 7; ++x)
            picture.At(x, y) = {uint8_t(x * 37), uint8_t(y * 51), uint8_t(x * y * 9), uint8_t(40 + x * 30)};
    }
    const auto file = Files::DataFolder() / "uneven.png";
    picture.SavePng(file);
    const Bitmap whole = Bitmap::Load(file);
    ASSERT_EQ(whole.pixels, picture.pixels);
    const struct { int width, height; } sizes[] = {{7, 5}, {3, 2}, {5, 5}, {10, 8}, {1, 1}};
    for (const auto& size : sizes) {
        const Bitmap read = Bitmap::Load(file, size.width, size.height);
        ASSERT_EQ(read.width, size.width);
        ASSERT_EQ(read.height, size.height);
        EXPECT_EQ(read.pixels, whole.Resampled(size.width, size.height).pixels) << size.width << "x" << size.height;
    }
    EXPECT_THROW(Bitmap::Load(Files::DataFolder() / "none.png", 2, 2), std::runtime_error);
    // A file cut short fails as it is read row by row, rather than showing rows of nothing.
    const std::string bytes = *Files::Read(file);
    ASSERT_TRUE(Files::Write(Files::DataFolder() / "short.png", bytes.substr(0, bytes.size() - 30)));
    EXPECT_THROW(Bitmap::Load(Files::DataFolder() / "short.png", 3, 2), std::runtime_error);
}

TEST(Sampling, APageOfOnePictureIsRemadeAtTheScaleItIsSteadilyDrawnAt) {
    const auto file = Files::DataFolder() / "page.png";
    Bitmap(64, 32, kWhite).SavePng(file);
    Texture page(file, {64, 32}, false, Texture::Scaling::AsDrawn);
    page.Pixels();
    const auto drawAt = [&](float scale, bool inANewFrame = true) {
        if (inANewFrame) Texture::ReleaseUndrawn();
        DrawList list;
        list.Add({.texture = &page, .clip = {0, 0, 200, 200}}, Quad({0.5f, 0.5f, 64 * scale, 32 * scale}), kQuad);
        return list.Batches()[0].sampling;
    };
    // A camera still zooming, one scale a frame, leaves the page as it is.
    for (int frame = 0; frame < 40; ++frame) drawAt(0.5f + frame * 0.01f);
    // Nor does one drawn at two scales in every frame.
    for (int frame = 0; frame < 40; ++frame) {
        drawAt(0.5f);
        for (int shape = 0; shape < 40; ++shape) drawAt(0.75f, false);
    }
    page.Pixels();
    EXPECT_EQ(page.Size(), Vec2(64, 32));

    for (int frame = 0; frame < 40; ++frame) EXPECT_EQ(drawAt(0.75f), Sampling::Filtered);
    for (int wait = 0; wait < 500 && page.Size() == Vec2(64, 32); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        page.Pixels();
    }
    EXPECT_EQ(page.Size(), Vec2(48, 24));
    EXPECT_EQ(page.Pixels().width, 48);
    EXPECT_EQ(drawAt(0.75f), Sampling::Nearest);

    // Zoomed in past the file's own size, the smaller copy gives way to one of the file's size, and no larger.
    for (int frame = 0; frame < 40; ++frame) EXPECT_EQ(drawAt(1.5f), Sampling::Filtered);
    for (int wait = 0; wait < 500 && page.Size() == Vec2(48, 24); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        page.Pixels();
    }
    EXPECT_EQ(page.Size(), Vec2(64, 32));
    for (int frame = 0; frame < 40; ++frame) EXPECT_EQ(drawAt(1.5f), Sampling::Filtered);
    page.Pixels();
    EXPECT_EQ(page.Size(), Vec2(64, 32));
}

TEST(Sampling, PagesOfOnePictureDrawnAtANewScaleAreRemadeOneAfterAnotherAndEachInTheEnd) {
    // As the layers behind a race are when the camera settles: each remake holds its page twice on the way, so they
    // take turns, and one whose page has stopped being drawn meanwhile holds up none of the others.
    const auto file = Files::DataFolder() / "page.png";
    Bitmap(64, 32, kWhite).SavePng(file);
    const struct {
        const char* what;
        bool firstStopsBeingDrawn;
    } cases[] = {{"all drawn", false}, {"the first no longer drawn once its remake starts", true}};
    for (const auto& c : cases) {
        std::vector<std::unique_ptr<Texture>> pages;
        for (int i = 0; i < 3; ++i) {
            pages.push_back(std::make_unique<Texture>(file, Vec2(64, 32), false, Texture::Scaling::AsDrawn));
            pages.back()->Pixels();
        }
        const auto drawAt = [&](float scale, std::size_t from) {
            Texture::ReleaseUndrawn();
            DrawList list;
            for (std::size_t i = from; i < pages.size(); ++i) {
                list.Add({.texture = pages[i].get(), .clip = {0, 0, 200, 200}},
                         Quad({0.5f, 0.5f, 64 * scale, 32 * scale}), kQuad);
                pages[i]->Pixels();
            }
        };
        for (int frame = 0; frame < 40; ++frame) drawAt(0.75f, 0);
        const std::size_t from = c.firstStopsBeingDrawn ? 1 : 0;
        const auto allRemade = [&] {
            return std::ranges::all_of(pages.begin() + static_cast<std::ptrdiff_t>(from), pages.end(),
                                       [](const auto& page) { return page->Size() == Vec2(48, 24); });
        };
        // Within fewer frames than a page that nothing draws takes to leave.
        for (int wait = 0; wait < 150 && !allRemade(); ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            drawAt(0.75f, from);
        }
        for (std::size_t i = from; i < pages.size(); ++i) EXPECT_EQ(pages[i]->Size(), Vec2(48, 24)) << c.what << ", " << i;
    }
}

TEST(Sampling, APageOfOnePictureIsReadAtOnceAtTheSizeItIsFirstDrawnAt) {
    const auto file = Files::DataFolder() / "page.png";
    Bitmap(64, 32, kWhite).SavePng(file);
    const struct {
        const char* what;
        std::vector<float> scales;
        Vec2 wanted;
    } cases[] = {
        {"smaller", {0.75f}, {48, 24}},
        // Filtered from the file's own texels, it shows the same as a copy enlarged beforehand.
        {"larger", {1.5f}, {64, 32}},
        {"at two sizes in its first frame", {0.6f, 0.75f, 0.6f}, {48, 24}},
        // As a picture that pops in would be: read small, it would show blurred once grown.
        {"far smaller", {0.25f}, {64, 32}},
    };
    for (const auto& c : cases) {
        Texture page(file, {64, 32}, false, Texture::Scaling::AsDrawn);
        DrawList list;
        for (float scale : c.scales) {
            list.Add({.texture = &page, .clip = {0, 0, 200, 200}}, Quad({0.5f, 0.5f, 64 * scale, 32 * scale}), kQuad);
        }
        EXPECT_EQ(page.Pixels().width, c.wanted.x) << c.what;
        EXPECT_EQ(page.Size(), c.wanted) << c.what;
        // Kept by a screen, it is read before it is drawn again, and at the same size.
        page.Release();
        EXPECT_EQ(page.Pixels().width, c.wanted.x) << c.what << ", read again";
    }
}

TEST(Sampling, APageOfManyPicturesIsReadAtTheScaleOfTheWindowAndNeverLarger) {
    const auto file = Files::DataFolder() / "atlas.png";
    Bitmap(200, 100, kWhite).SavePng(file);
    // The art is made for a window of 983 pixels' height.
    const struct {
        int height;
        Vec2 wanted;
    } cases[] = {{720, {146, 73}}, {983, {200, 100}}, {1440, {200, 100}}, {320, {100, 50}}};
    for (const auto& c : cases) {
        Window::SetSize(c.height * 16 / 9, c.height);
        Texture page(file, {200, 100}, false, Texture::Scaling::ToWindow);
        EXPECT_EQ(page.Size(), c.wanted) << c.height;
        EXPECT_EQ(page.Pixels().width, c.wanted.x) << c.height;
    }
}

} // namespace
} // namespace engine
