#include <gmock/gmock.h>

#include <SDL.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <tuple>
#include <thread>

#include "engine/app/Files.h"
#include "engine/render/DrawList.h"
#include "engine/render/Rasteriser.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "support/engine/EngineTest.h"

namespace engine {
namespace {

constexpr int kWidth = 8, kHeight = 150;

/// Every row its own colour, every channel its own value, so that swapped channels or shifted rows show.
Pixel RowColor(int row, int edition) {
    return {static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(255 - row),
            static_cast<std::uint8_t>((row * 7 + edition * 40) % 256), 255};
}

/// Pages on each device that the game draws through: SDL's software renderer always, GL where there is a display.
class PageUpload : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        if (GetParam() == "opengl" && !std::getenv("DISPLAY")) GTEST_SKIP() << "There is no display";
        window.emplace(GetParam(), 480, 320);
        ASSERT_TRUE(Window::Target());
        ASSERT_EQ(Window::GraphicsName(), GetParam());
    }
    void TearDown() override { window.reset(); }

    std::optional<support::DeviceWindow> window;

    /// The page drawn at the window's top left corner, one to one unless `size` says otherwise.
    static void AddPage(DrawList& frame, Texture& page, Blend blend, Vec2 size = {kWidth, kHeight}) {
        const float top = static_cast<float>(Window::Height());
        const std::array<DrawList::Vertex, 4> corners{{{{0, top}, {255, 255, 255, 255}, {0, 0}},
                                                       {{size.x, top}, {255, 255, 255, 255}, {1, 0}},
                                                       {{size.x, top - size.y}, {255, 255, 255, 255}, {1, 1}},
                                                       {{0, top - size.y}, {255, 255, 255, 255}, {0, 1}}}};
        const std::array<int, 6> indices{0, 1, 2, 0, 2, 3};
        frame.Add({.texture = &page, .blend = blend, .clip = Rect::Between({0, 0}, Window::Size())}, corners, indices);
    }
    /// As read back from the device.
    static Bitmap Drawn(Texture& page, Blend blend = Blend::Opaque) {
        DrawList frame;
        AddPage(frame, page, blend);
        return Window::ReadBack(frame, Color{0, 0, 0, 1});
    }
    /// As in a screen's last frame: the page is drawn, and something else after it.
    static void DrawInAScreensLastFrame(Texture& page, Texture& other) {
        DrawList frame;
        AddPage(frame, page, Blend::Opaque);
        AddPage(frame, other, Blend::Opaque);
        Window::ReadBack(frame, Color{0, 0, 0, 1});
    }
    /// As painted without a graphics card.
    static Bitmap Painted(Texture& page, Blend blend) {
        DrawList frame;
        AddPage(frame, page, blend);
        return Rasterise(frame, Window::Width(), Window::Height(), Color{0, 0, 0, 1});
    }
};

TEST_P(PageUpload, APageAndItsEditedRowsReachTheDeviceWithTheirOwnColours) {
    Bitmap pixels(kWidth, kHeight);
    for (int row = 0; row < kHeight; ++row) {
        for (int column = 0; column < kWidth; ++column) pixels.At(column, row) = RowColor(row, 0);
    }
    Texture page(std::move(pixels));
    Bitmap picture = Drawn(page);
    for (int row = 0; row < kHeight; ++row) EXPECT_EQ(picture.At(3, row), RowColor(row, 0)) << "row " << row;

    // Rows edited across the device's own batches of rows.
    constexpr int kTop = 60, kRows = 70;
    Bitmap& edited = page.Edit(kTop, kRows);
    for (int row = kTop; row < kTop + kRows; ++row) {
        for (int column = 0; column < kWidth; ++column) edited.At(column, row) = RowColor(row, 1);
    }
    picture = Drawn(page);
    for (int row = 0; row < kHeight; ++row) {
        const bool wasEdited = row >= kTop && row < kTop + kRows;
        EXPECT_EQ(picture.At(3, row), RowColor(row, wasEdited ? 1 : 0)) << "row " << row;
    }
    page.Release();
}

TEST_P(PageUpload, AWhitePageShowsItsCoverageOnTheDeviceAndWithoutOneAfterEachEdit) {
    const auto coverage = [](int row, int edition) {
        return static_cast<std::uint8_t>((row * 3 + edition * 100) % 256);
    };
    Texture page(Texture::White{kWidth, kHeight});
    const auto edit = [&](int top, int rows, int edition) {
        const std::span<std::uint8_t> edited = page.EditCoverage(top, rows);
        for (int row = 0; row < rows; ++row) {
            std::fill_n(edited.begin() + row * kWidth, kWidth, coverage(top + row, edition));
        }
    };
    // Over black, a white pixel of that coverage shows as grey of that level.
    const auto expectRows = [&](const Bitmap& picture, auto editionOf, const char* how) {
        for (int row = 0; row < kHeight; ++row) {
            const Pixel pixel = picture.At(3, row);
            EXPECT_NEAR(pixel.r, coverage(row, editionOf(row)), 1) << how << ", row " << row;
            EXPECT_EQ(pixel.r, pixel.b) << how << ", row " << row;
        }
    };
    edit(0, kHeight, 0);
    expectRows(
        Drawn(page, Blend::Alpha), [](int) { return 0; }, "on the device");
    expectRows(
        Painted(page, Blend::Alpha), [](int) { return 0; }, "painted");

    constexpr int kTop = 60, kRows = 70;
    edit(kTop, kRows, 1);
    const auto edition = [&](int row) { return row >= kTop && row < kTop + kRows ? 1 : 0; };
    expectRows(Drawn(page, Blend::Alpha), edition, "on the device, edited");
    expectRows(Painted(page, Blend::Alpha), edition, "painted, edited");
    page.Release();
}

TEST_P(PageUpload, AWhitePageHoldsTheRowsItsGlyphsReachAndGrowsAsOneLandsLower) {
    // Glyphs go nearest the top of their page, and a race's seldom fill a tenth of it.
    Texture page(Texture::White{kWidth, kHeight});
    const auto edit = [&](int top, int rows, std::uint8_t level) {
        std::ranges::fill(page.EditCoverage(top, rows), level);
    };
    const auto heldRows = [&] {
        int width = 0, height = 0;
        SDL_QueryTexture(page.Upload(), nullptr, nullptr, &width, &height);
        return height;
    };
    // The page's rows down to `bottom`, one to one from the window's top, as the glyphs on them are drawn.
    const auto rowsDrawn = [&](int bottom) {
        const float top = static_cast<float>(Window::Height()), v = static_cast<float>(bottom) / kHeight;
        const std::array<DrawList::Vertex, 4> corners{{{{0, top}, {255, 255, 255, 255}, {0, 0}},
                                                       {{kWidth, top}, {255, 255, 255, 255}, {1, 0}},
                                                       {{kWidth, top - bottom}, {255, 255, 255, 255}, {1, v}},
                                                       {{0, top - bottom}, {255, 255, 255, 255}, {0, v}}}};
        const std::array<int, 6> indices{0, 1, 2, 0, 2, 3};
        DrawList frame;
        frame.Add({.texture = &page, .blend = Blend::Alpha, .clip = Rect::Between({0, 0}, Window::Size())}, corners,
                  indices);
        return std::pair(Window::ReadBack(frame, Color{0, 0, 0, 1}),
                         Rasterise(frame, Window::Width(), Window::Height(), Color{0, 0, 0, 1}));
    };
    using Edits = std::initializer_list<std::tuple<int, int, int>>;
    const auto expectRows = [&](int bottom, Edits edits, const char* when) {
        const auto [drawn, painted] = rowsDrawn(bottom);
        for (int row = 0; row < bottom; ++row) {
            int level = 0;
            for (const auto& [top, rows, edited] : edits) {
                if (row >= top && row < top + rows) level = edited;
            }
            EXPECT_NEAR(drawn.At(3, row).r, level, 1) << when << ", on the device, row " << row;
            EXPECT_NEAR(painted.At(3, row).r, level, 1) << when << ", painted, row " << row;
        }
    };
    edit(2, 10, 200);
    expectRows(12, {{2, 10, 200}}, "a glyph at the top");
    EXPECT_LT(heldRows(), kHeight / 2);
    edit(120, 20, 90);
    expectRows(140, {{2, 10, 200}, {120, 20, 90}}, "and one far down");
    EXPECT_EQ(heldRows(), kHeight);
    page.Release();
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kFreedMemoryIsHeldBack = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kFreedMemoryIsHeldBack = true;
#else
constexpr bool kFreedMemoryIsHeldBack = false;
#endif
#else
constexpr bool kFreedMemoryIsHeldBack = false;
#endif

/// The memory that the process holds, in bytes.
long HeldBytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

constexpr int kSide = 2048;
constexpr long kPageBytes = kSide * kSide * 4;

/// A page of 16 MB read from its file, large enough that whether the device still holds it shows in the process's
/// memory, and a small one to draw after it.
struct LargePage {
    static std::filesystem::path Saved(const char* name) {
        const auto file = Files::DataFolder() / name;
        Bitmap(kSide, kSide, {90, 160, 220, 255}).SavePng(file);
        return file;
    }
    explicit LargePage(const char* name) : page(Saved(name), {kSide, kSide}, true) {}
    Texture page;
    Texture other{Bitmap(kWidth, kHeight, {255, 255, 255, 255})};
};

TEST_P(PageUpload, PagesThatAScreenGivesUpLeaveTheDeviceBeforeTheNextScreensAreRead) {
    LargePage large("large.png");
    Texture& page = large.page;
    DrawInAScreensLastFrame(page, large.other);
    ASSERT_TRUE(page.IsUploaded());

    const long before = HeldBytes();
    Texture::ReleaseUnkept();
    EXPECT_FALSE(page.IsUploaded());
    if (kFreedMemoryIsHeldBack) GTEST_SKIP() << "the address checker holds freed memory back from the system";
    EXPECT_LT(HeldBytes(), before - kPageBytes / 2) << "the device still holds the page";
}

TEST_P(PageUpload, TheFirstFrameOfAScreenLetsGoOfTheScreenBeforesPagesBeforeReadingItsOwn) {
    // The home screen's pages, drawn in its last frame, as the cards screen opens and reads its own.
    LargePage large("home.png");
    Texture& home = large.page;
    Texture& other = large.other;
    const auto next = Files::DataFolder() / "cards.png";
    Bitmap(kWidth, kHeight, {20, 30, 40, 255}).SavePng(next);
    Texture cards(next, {kWidth, kHeight}, true);
    DrawInAScreensLastFrame(home, other);
    ASSERT_TRUE(home.IsUploaded());
    Texture::ReleaseUndrawn();
    Texture::NoteScreenOpened();

    const long before = HeldBytes();
    Texture* const drawn[] = {&cards, &other};
    Texture::LoadForFrame(drawn, 4);
    EXPECT_FALSE(home.IsUploaded());
    EXPECT_TRUE(cards.IsUploaded());
    if (kFreedMemoryIsHeldBack) GTEST_SKIP() << "the address checker holds freed memory back from the system";
    EXPECT_LT(HeldBytes(), before - kPageBytes / 2) << "the device still holds the page beside the new one";
}

TEST_P(PageUpload, APictureReachingBeyondTheWindowShowsTheSameTexelsAsWithoutADevice) {
    // SDL's software device rounds a picture a fraction of a pixel off the grid its own way, cut at the edge or not.
    if (GetParam() != "opengl") GTEST_SKIP() << "only the GL device paints such a picture texel for texel as we do";
    // Rows and columns each of their own colour, so that texels shifted by the cut at the window's edge show.
    Bitmap pixels(kWidth, kHeight);
    for (int row = 0; row < kHeight; ++row) {
        for (int column = 0; column < kWidth; ++column) {
            pixels.At(column, row) = {static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(255 - row),
                                      static_cast<std::uint8_t>(30 * column), 255};
        }
    }
    Texture page(std::move(pixels));
    // One to one, a fraction of a pixel off the grid, over the window's left and top edges.
    const float left = -3.4f, top = static_cast<float>(Window::Height()) + 20.6f;
    const std::array<DrawList::Vertex, 4> corners{{{{left, top - kHeight}, {255, 255, 255, 255}, {0, 1}},
                                                   {{left + kWidth, top - kHeight}, {255, 255, 255, 255}, {1, 1}},
                                                   {{left + kWidth, top}, {255, 255, 255, 255}, {1, 0}},
                                                   {{left, top}, {255, 255, 255, 255}, {0, 0}}}};
    const std::array<int, 6> indices{0, 1, 2, 0, 2, 3};
    DrawList frame;
    frame.Add({.texture = &page, .blend = Blend::Opaque, .clip = Rect::Between({0, 0}, Window::Size())}, corners,
              indices);
    const Bitmap drawn = Window::ReadBack(frame, Color{0, 0, 0, 1});
    const Bitmap painted = Rasterise(frame, Window::Width(), Window::Height(), Color{0, 0, 0, 1});
    for (int row = 0; row < kHeight; ++row) {
        for (int column = 0; column < kWidth; ++column) {
            EXPECT_EQ(drawn.At(column, row), painted.At(column, row)) << column << ", " << row;
        }
    }
    EXPECT_EQ(drawn.At(0, 0), (Pixel{21, 234, 90, 255})) << "the texel at the window's corner";
}

TEST_P(PageUpload, APageRemadeAtTheScaleItIsDrawnAtShowsWhatItsFileReadAtThatScaleShows) {
    constexpr int kFileWidth = 64, kFileHeight = 160;
    Bitmap picture(kFileWidth, kFileHeight);
    for (int row = 0; row < kFileHeight; ++row) {
        for (int column = 0; column < kFileWidth; ++column) picture.At(column, row) = RowColor(row, column % 6);
    }
    const auto file = Files::DataFolder() / "layer.png";
    picture.SavePng(file);
    // Drawn at three quarters of its file: rows enough for several of the bands that a copy is sent in.
    constexpr int kWidthDrawn = 48, kHeightDrawn = 120;
    const auto drawnAt = [](Texture& page, float width, float height) {
        DrawList frame;
        AddPage(frame, page, Blend::Opaque, {width, height});
        return Window::ReadBack(frame, Color{0, 0, 0, 1});
    };
    Texture page(file, {kFileWidth, kFileHeight}, true, Texture::Scaling::AsDrawn);
    // Shown far smaller at first, as a picture that pops in, it is read at its file's size.
    drawnAt(page, 8, 20);
    ASSERT_EQ(page.Size(), Vec2(kFileWidth, kFileHeight));
    for (int frame = 0; frame < 1000 && page.Size() != Vec2(kWidthDrawn, kHeightDrawn); ++frame) {
        Texture::ReleaseUndrawn();
        drawnAt(page, kWidthDrawn, kHeightDrawn);
        if (frame > 40) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(page.Size(), Vec2(kWidthDrawn, kHeightDrawn));
    EXPECT_EQ(Texture::Resident().copies, 1u) << "the copy drawn before is gone";
    const Bitmap drawn = drawnAt(page, kWidthDrawn, kHeightDrawn);
    Texture readAtThatScale(Bitmap::Load(file, kWidthDrawn, kHeightDrawn));
    const Bitmap wanted = drawnAt(readAtThatScale, kWidthDrawn, kHeightDrawn);
    for (int row = 0; row < kHeightDrawn; ++row) {
        for (int column = 0; column < kWidthDrawn; ++column) {
            ASSERT_EQ(drawn.At(column, row), wanted.At(column, row)) << column << ", " << row;
        }
    }
    page.Release();
}

TEST_P(PageUpload, APageThatGoesOffScreenWhileItIsRemadeHoldsUpNoOthersRemake) {
    // Layers are remade one at a time; a level's object remade as it scrolls away must not keep the rest waiting.
    // Rows enough that a copy takes a few frames to reach the card.
    constexpr int kFileWidth = 256, kFileHeight = 2048;
    constexpr Vec2 kDrawn(192, 1536);
    Bitmap picture(kFileWidth, kFileHeight);
    for (int row = 0; row < kFileHeight; ++row) {
        for (int column = 0; column < kFileWidth; ++column) picture.At(column, row) = RowColor(row % 256, column % 6);
    }
    const auto file = Files::DataFolder() / "layer.png";
    picture.SavePng(file);
    Texture leaving(file, {kFileWidth, kFileHeight}, true, Texture::Scaling::AsDrawn);
    Texture staying(file, {kFileWidth, kFileHeight}, true, Texture::Scaling::AsDrawn);
    // Kept, as a level's objects are, it stays on the card undrawn.
    leaving.Keep();
    const auto frame = [&](std::initializer_list<Texture*> pages, Vec2 size) {
        Texture::ReleaseUndrawn();
        DrawList list;
        for (Texture* page : pages) AddPage(list, *page, Blend::Opaque, size);
        Window::ReadBack(list, Color{0, 0, 0, 1});
    };
    // Shown far smaller at first, as pictures that pop in, they are read at their file's size. Then both are drawn at
    // one scale until the first one's remake starts, which makes its new copy on the card, and that one is drawn no
    // more.
    frame({&leaving, &staying}, {16, 64});
    const std::size_t copies = Texture::Resident().copies;
    for (int shown = 0; shown < 100 && Texture::Resident().copies == copies; ++shown) frame({&leaving, &staying}, kDrawn);
    ASSERT_GT(Texture::Resident().copies, copies) << "no remake started, or it was over within its first frame";
    for (int shown = 0; shown < 300 && staying.Size() != kDrawn; ++shown) {
        frame({&staying}, kDrawn);
        if (shown > 40) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(staying.Size(), kDrawn);
    leaving.Release();
    staying.Release();
}

TEST_P(PageUpload, ABatchOfRectanglesAndOtherTrianglesIsPaintedWholeRunByRun) {
    if (GetParam() != "opengl") GTEST_SKIP() << "only the GL device draws a batch in runs";
    // Two rectangles, one reaching beyond the window, a slanted triangle between them and a rectangle after it: three
    // runs, the middle one clipped to its own box.
    const Pixel red{255, 0, 0, 255}, green{0, 255, 0, 255};
    std::vector<DrawList::Vertex> vertices;
    std::vector<int> indices;
    const auto rect = [&](Vec2 min, Vec2 max, Pixel color) {
        const int first = static_cast<int>(vertices.size());
        for (const Vec2& at : {min, Vec2(max.x, min.y), max, Vec2(min.x, max.y)})
            vertices.push_back({at, color, {0, 0}});
        for (const int i : {0, 1, 2, 0, 2, 3}) indices.push_back(first + i);
    };
    rect({-10, 5}, {20, 30}, red);
    rect({70, 5}, {90, 30}, red);
    const int first = static_cast<int>(vertices.size());
    for (const Vec2& at : {Vec2(22.3f, 40.2f), Vec2(35.5f, 10.7f), Vec2(60.8f, 38.1f)})
        vertices.push_back({at, green, {0, 0}});
    indices.insert(indices.end(), {first, first + 1, first + 2});
    rect({95, 2}, {120, 44.5f}, red);
    DrawList frame;
    frame.Add({.blend = Blend::Alpha, .clip = Rect::Between({0, 0}, Window::Size())}, vertices, indices);
    ASSERT_EQ(frame.Batches().size(), 1u);
    const Bitmap drawn = Window::ReadBack(frame, Color{0, 0, 0, 1});
    const Bitmap painted = Rasterise(frame, Window::Width(), Window::Height(), Color{0, 0, 0, 1});
    // Along the triangle's slanted edges the two may take a pixel each way; a run cut short would differ by rows.
    int differing = 0, greens = 0;
    for (std::size_t i = 0; i < drawn.pixels.size(); ++i) {
        differing += !(drawn.pixels[i] == painted.pixels[i]);
        greens += drawn.pixels[i] == green;
    }
    EXPECT_LE(differing, 12);
    EXPECT_NEAR(greens, 558.6f, 40);
}

INSTANTIATE_TEST_SUITE_P(Devices, PageUpload, ::testing::Values("software", "opengl"),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace engine
