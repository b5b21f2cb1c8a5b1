#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "engine/app/Math.h"

namespace engine {

/// A colour of eight bits a channel, with straight alpha.
struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(const Color& color);
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Pixel&) const = default;
};

/// An upright block of whole pixels, from the top left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
};

/// A picture in memory, row by row from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    /// Where the rows of a picture go as they are made, a band at a time from the top, so that it need never be held
    /// whole.
    struct Bands {
        /// Rows in each band but the last, which may have fewer.
        int rows = 64;
        /// Laid out as the graphics card takes them: blue where `Pixel` has red, and red where it has blue.
        bool blueFirst = false;
        /// Where the `count` rows from the row `top` go, one after another, each as wide as the picture. It may wait
        /// until there is room, and gives null once no more rows are wanted: the maker then stops, without an error.
        std::function<Pixel*(int top, int count)> room;
        /// Those rows are made.
        std::function<void(int top, int count)> made;
    };

    /// Throws when the file is no picture.
    static Bitmap Load(const std::filesystem::path& file);
    /// The file at that size, as `Load(file).Resampled(width, height)` gives it, but resampled straight from the
    /// decoded file, so that a large page is never held whole twice while it is read. Throws as `Load` does.
    static Bitmap Load(const std::filesystem::path& file, int width, int height);
    /// The block `part` of the file read at that size, pixel for pixel the same as that block of the whole, made
    /// without ever holding the whole. Throws as `Load` does.
    static Bitmap Load(const std::filesystem::path& file, int width, int height, const PixelRect& part);
    /// The same block, pixel for pixel, handed to `bands` as its rows are made. Throws as `Load` does, also after some
    /// bands have been made; a file that is not a plain PNG is decoded whole first.
    static void Load(const std::filesystem::path& file, int width, int height, const PixelRect& part,
                     const Bands& bands);
    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    /// The same picture at another size: each pixel the average of what it covers when smaller, and blended
    /// between its four nearest neighbours when larger, as a graphics card would show it at that size.
    Bitmap Resampled(int newWidth, int newHeight) const;
    /// The block `part` of this picture.
    Bitmap Cropped(const PixelRect& part) const;
    /// Resamples rows of `width` pixels, each `stride` pixels after the one before, as `Resampled` does.
    static Bitmap Resampled(const Pixel* rows, int width, int height, int stride, int newWidth, int newHeight);
    /// The block `part` of a picture of `width` by `height` made `newWidth` by `newHeight`, pixel for pixel as
    /// `Resampled` makes it, from a page that holds only the block `held` of that picture, with its top left at `at`.
    /// Throws `std::out_of_range` when the block needs pixels that the page does not hold.
    static Bitmap ResampledPart(const Bitmap& page, const PixelRect& held, Vec2 at, int width, int height, int newWidth,
                                int newHeight, const PixelRect& part);

    Pixel& At(int x, int y) { return pixels[y * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * width + x]; }
};

} // namespace engine
