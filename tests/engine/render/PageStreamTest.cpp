/*
 * Checks that pages streamed from PNG files reach the graphics device intact, without being held
 * whole on the heap, and that failed or abandoned reads end cleanly. The parameterized tests run
 * once per device: each opens a window on it, writes its own pictures to the data folder, loads
 * them through `Texture::Load` and compares the outcome with a page read by another route. Texels
 * can be read back only from the GL device, so the software device is checked by load state and
 * heap use. The last test drives `PageStreams` directly and needs no window.
 */
#include <gmock/gmock.h>

#include <SDL.h>
#include <SDL_opengl.h>
#include <png.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "engine/app/Files.h"
#include "engine/render/PageStreams.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "support/engine/EngineTest.h"
#include "support/server/HeapInUse.h"

namespace engine {
namespace {

/// Every texel of its own colour and opacity, so that a row out of place, a swapped channel or a lost alpha shows;
/// noise, so that its file holds about as many bytes as its pixels, and one cut short still holds the first rows.
std::filesystem::path NoiseFile(const std::string& name, int width, int height) {
    // Seeded by the size alone, so a given size yields the same picture on each run: 45 by 301
    // seeds with 45 * 31 + 301 = 1696.
    std::minstd_rand random(static_cast<unsigned>(width * 31 + height));
    Bitmap picture(width, height);
    for (Pixel& pixel : picture.pixels) {
        const auto bits = static_cast<uint32_t>(random());
        // The generator's values stay below 2^31, so the top bit is never set. Opacity therefore
        // starts at bit 23, sharing one bit with blue; a shift by 24 would keep it below 128.
        pixel = {uint8_t(bits), uint8_t(bits >> 8), uint8_t(bits >> 16), uint8_t(bits >> 23)};
    }
    const auto file = Files::DataFolder() / name;
    picture.SavePng(file);
    return file;
}

/// The same picture as `NoiseFile`, in a PNG that is read whole rather than row by row.
std::filesystem::path InterlacedFile(const std::filesystem::path& from) {
    const Bitmap picture = Bitmap::Load(from);
    const auto file = Files::DataFolder() / ("interlaced_" + from.filename().string());
    FILE* output = std::fopen(file.c_str(), "wb");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, output);
    png_set_IHDR(png, info, picture.width, picture.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_ADAM7,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_bytep> rows;
    for (int y = 0; y < picture.height; ++y) {
        // libpng takes rows as non-const pointers, though writing only reads them. They point into
        // `picture`, which must outlive the write.
        rows.push_back(reinterpret_cast<png_bytep>(const_cast<Pixel*>(&picture.At(0, y))));
    }
    // libpng keeps this pointer rather than copying the list, so `rows` must be complete here and
    // must not grow before the write is done.
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(output);
    return file;
}

/// Pages read from their files on each device that the game draws through.
class PageStream : public ::testing::TestWithParam<std::string> {
protected:
    // The skip comes before the window is made, as the GL device needs a display. The name is then
    // compared so that a window which came up on another device fails here instead of passing for
    // the one under test.
    void SetUp() override {
        if (GetParam() == "opengl" && !std::getenv("DISPLAY")) GTEST_SKIP() << "There is no display";
        window.emplace(GetParam(), 480, 320);
        ASSERT_EQ(Window::GraphicsName(), GetParam());
    }
    void TearDown() override { window.reset(); }

    static void LoadSideBySide(std::initializer_list<Texture*> pages) {
        const std::vector<Texture*> all(pages);
        Texture::Load(all, all.size());
    }

    /// What the GL device holds of a page, texel for texel.
    static Bitmap TexelsOnTheDevice(Texture& page) {
        using GetTexImage = void(APIENTRY*)(GLenum, GLint, GLenum, GLenum, void*);
        // Looked up at run time from the current GL context, and so possibly null, which is
        // checked before the call below.
        const auto getTexImage = reinterpret_cast<GetTexImage>(SDL_GL_GetProcAddress("glGetTexImage"));
        SDL_Texture* texture = page.Upload();
        int width = 0, height = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
        Bitmap texels(width, height);
        float scaleX = 0, scaleY = 0;
        // A function that returns a value cannot use a fatal assertion, so the failure is recorded
        // and the untouched bitmap handed back.
        if (!getTexImage || SDL_GL_BindTexture(texture, &scaleX, &scaleY) != 0) {
            ADD_FAILURE() << "cannot read the device's texture";
            return texels;
        }
        // Four bytes a texel make each row a multiple of four bytes, so GL's default packing adds
        // no padding: 45 texels take 180 bytes.
        getTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.pixels.data());
        SDL_GL_UnbindTexture(texture);
        return texels;
    }

    std::optional<support::DeviceWindow> window;
};

TEST_P(PageStream, APageLandsOnTheDeviceTexelForTexelAsReadWhole) {
    if (GetParam() != "opengl") GTEST_SKIP() << "only the GL device gives its texels back";
    // Each many bands high; at 320 pixels high, the window's scale is half the art's.
    const auto tall = NoiseFile("tall.png", 45, 301);
    const auto cut = NoiseFile("cut.png", 70, 250);
    const auto scaled = NoiseFile("scaled.png", 91, 263);
    const auto interlaced = InterlacedFile(tall);
    // In shares of the page: on the 70 by 250 picture, columns 14 to 49 and rows 75 to 175.
    const Rect part{0.2f, 0.3f, 0.5f, 0.4f};
    const struct {
        const char* what;
        std::filesystem::path file;
        Vec2 size;
        Texture::Scaling scaling;
        bool partOnly;
    } cases[] = {
        {"as its file", tall, {45, 301}, Texture::Scaling::AsFile, false},
        {"a part of it held", cut, {70, 250}, Texture::Scaling::AsFile, true},
        {"at the window's scale", scaled, {91, 263}, Texture::Scaling::ToWindow, false},
        {"a part of it at the window's scale", scaled, {91, 263}, Texture::Scaling::ToWindow, true},
        {"decoded whole", interlaced, {45, 301}, Texture::Scaling::AsFile, false},
        {"decoded whole, at the window's scale", interlaced, {45, 301}, Texture::Scaling::ToWindow, false},
    };
    // Each case has two textures of the same file: one goes to the device through `Load`, the
    // other gives the expected texels through `Pixels`. Both must be told the same part to hold
    // before either is read.
    std::vector<std::unique_ptr<Texture>> pages, wholes;
    for (const auto& c : cases) {
        pages.push_back(std::make_unique<Texture>(c.file, c.size, false, c.scaling));
        wholes.push_back(std::make_unique<Texture>(c.file, c.size, false, c.scaling));
        if (c.partOnly) {
            pages.back()->HoldOnly(part);
            wholes.back()->HoldOnly(part);
        }
    }
    std::vector<Texture*> all;
    for (const auto& page : pages) all.push_back(page.get());
    Texture::Load(all, all.size());
    for (size_t i = 0; i < std::size(cases); ++i) {
        ASSERT_TRUE(pages[i]->IsUploaded()) << cases[i].what;
        const Bitmap& whole = wholes[i]->Pixels();
        const Bitmap texels = TexelsOnTheDevice(*pages[i]);
        ASSERT_EQ(texels.width, whole.width) << cases[i].what;
        ASSERT_EQ(texels.height, whole.height) << cases[i].what;
        EXPECT_TRUE(texels.pixels == whole.pixels) << cases[i].what;
        EXPECT_EQ(pages[i]->Held(), wholes[i]->Held()) << cases[i].what;
    }
    // The index counts on the order of `cases`: the third is the whole page at the window's scale.
    // Half of 91 by 263 is 45.5 by 131.5, which comes out as 46 by 132.
    EXPECT_EQ(pages[2]->Size(), Vec2(46, 132)) << "read at half the file's size";
}

/// The most heap in use while `load` runs, sampled from another thread.
double MostHeapWhile(const std::function<void()>& load) {
    // `load` stays on the calling thread and only the sampler runs beside it. After its first
    // value `most` is written by the sampler alone, so reading and then storing it loses no
    // update, and the join comes before the result is read.
    std::atomic<bool> done = false;
    std::atomic<double> most = support::HeapInUseMegabytes();
    std::thread sampler([&] {
        while (!done) {
            most = std::max(most.load(), support::HeapInUseMegabytes());
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    });
    load();
    done = true;
    sampler.join();
    return most;
}

TEST_P(PageStream, ALargePageGoesToTheDeviceWithoutItsPixelsEverHeldWhole) {
    constexpr int kWidth = 2048, kHeight = 1536;
    // 2048 * 1536 * 4 bytes are 12 MB, so the limit below allows 3 MB on the way.
    constexpr double kPageMegabytes = kWidth * kHeight * 4.0 / (1 << 20);
    Bitmap picture(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) picture.At(x, y) = {uint8_t(x), uint8_t(y), uint8_t(x ^ y), 255};
    }
    const auto file = Files::DataFolder() / "large.png";
    picture.SavePng(file);
    // Gives up the source pixels before the first sample, so that they don't count towards the
    // peak.
    picture = {};
    Texture page(file, {kWidth, kHeight}, true);
    const double most = MostHeapWhile([&] { LoadSideBySide({&page}); });
    ASSERT_TRUE(page.IsUploaded());
    // What is in use after is the device's own copy, if it keeps it on the heap; beyond that, the page's pixels on the
    // way are only a few bands of it.
    const double after = support::HeapInUseMegabytes();
    EXPECT_LT(most - after, kPageMegabytes / 4) << "of a page of " << kPageMegabytes << " MB";
    page.Release();
}

TEST_P(PageStream, ADamagedOrMissingFileFailsItsLoadAndIsReadAgainWhenNextDrawn) {
    const auto good = NoiseFile("good.png", 40, 300);
    std::ifstream input(good, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(input)), std::istreambuf_iterator<char>());
    // Empty contents stand for no file at all, as the loop then writes none. The text of x's is as
    // long as the good file, so it fails for what it holds and not for its length.
    const struct {
        const char* what;
        std::string contents;
    } cases[] = {
        // Its first rows, of several bands, reach the device before the fault.
        {"cut short in its rows", bytes.substr(0, bytes.size() * 3 / 4)},
        {"not a picture", std::string(bytes.size(), 'x')},
        {"missing", ""},
    };
    for (const auto& c : cases) {
        const auto file = Files::DataFolder() / "damaged.png";
        std::filesystem::remove(file);
        if (!c.contents.empty()) std::ofstream(file, std::ios::binary) << c.contents;
        Texture page(file, {40, 300}, false);
        Texture beside(good, {40, 300}, false);
        // The second round shows that a failed load is tried again and reports the same error,
        // rather than being taken as done.
        for (int frame = 0; frame < 2; ++frame) {
            try {
                LoadSideBySide({&page, &beside});
                ADD_FAILURE() << c.what << ": loaded";
            } catch (const std::runtime_error& error) {
                EXPECT_THAT(error.what(), ::testing::HasSubstr("Cannot read " + file.string())) << c.what;
            }
            EXPECT_FALSE(page.IsUploaded()) << c.what << ", frame " << frame;
        }
        // Loaded again by itself, because the throw above leaves open whether the good page got to
        // the device. The page beside a damaged one must still be usable.
        LoadSideBySide({&beside});
        EXPECT_TRUE(beside.IsUploaded()) << c.what;

        // The same `Texture` object now finds a good file at its path. Overwriting has to be
        // allowed, as two of the three cases left a file there.
        std::filesystem::copy_file(good, file, std::filesystem::copy_options::overwrite_existing);
        LoadSideBySide({&page});
        EXPECT_TRUE(page.IsUploaded()) << c.what << ": mended";
        if (GetParam() == "opengl") {
            EXPECT_TRUE(TexelsOnTheDevice(page).pixels == beside.Pixels().pixels) << c.what;
        }
    }
}

TEST(PageStreams, AReaderGivenUpMidPageStopsAtItsNextBandWithoutAnError) {
    constexpr int kWidth = 64, kHeight = 64 * 20;
    const auto file = NoiseFile("given_up.png", kWidth, kHeight);
    std::atomic<bool> returned = false, threw = false;
    {
        // The flags are declared outside this scope because the reader writes to them while
        // `streams` is being destroyed. The checks after it count on that destruction waiting for
        // the reader to finish.
        PageStreams streams;
        streams.Start(kWidth, [&](const Bitmap::Bands& bands) {
            try {
                Bitmap::Load(file, kWidth, kHeight, {0, 0, kWidth, kHeight}, bands);
                returned = true;
            } catch (...) {
                threw = true;
            }
        });
        // Waits for the reader to hand something over, so that it is given up in the middle of the
        // page and not before it began.
        ASSERT_TRUE(streams.Next());
    }
    // Both flags matter: the load has to come back by itself, and by returning rather than by an
    // exception.
    EXPECT_TRUE(returned);
    EXPECT_FALSE(threw);
}

// The device's name becomes the end of the test's name, where GoogleTest accepts only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Devices, PageStream, ::testing::Values("software", "opengl"),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace engine
