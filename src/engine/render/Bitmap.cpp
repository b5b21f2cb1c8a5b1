#include "engine/render/Bitmap.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

uint8_t ToByte(float channel) { return channel >= 1 ? 255 : channel > 0 ? uint8_t(channel * 255 + 0.5f) : 0; }

/// A surface that shares the bitmap's pixels.
Surface Wrap(const Bitmap& bitmap) {
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width, bitmap.height,
                                               32, bitmap.width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

/// The pixels of a line of `from` that make up each pixel of a line of `to`, and their weights.
struct Taps {
    int first = 0;
    std::vector<float> weights;
};

std::vector<Taps> TapsBetween(int from, int to) {
    const float scale = static_cast<float>(to) / from;
    std::vector<Taps> taps(to);
    for (int i = 0; i < to; ++i) {
        Taps& tap = taps[i];
        if (scale < 1) {
            const float low = i / scale, high = (i + 1) / scale;
            tap.first = static_cast<int>(low);
            for (int j = tap.first; j < from && j < high; ++j) {
                tap.weights.push_back((std::min<float>(j + 1, high) - std::max<float>(j, low)) * scale);
            }
        } else {
            const float centre = std::clamp((i + 0.5f) / scale - 0.5f, 0.0f, from - 1.0f);
            tap.first = std::min(static_cast<int>(centre), from - 1);
            const float beyond = centre - tap.first;
            tap.weights = {1 - beyond};
            if (beyond > 0) tap.weights.push_back(beyond);
        }
    }
    return taps;
}

Surface Decode(const std::filesystem::path& file) {
    Surface loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (!loaded) throw std::runtime_error(fmt::format("Cannot read {}: {}", file.string(), SDL_GetError()));
    return loaded;
}

/// Resamples the rows that `row(y)` gives, of `width` pixels each, asking for them in order; a row may be asked for
/// again right after itself, but never one before it. Of the result at `newWidth` by `newHeight` it makes only the
/// block `part`, from the same taps as the whole, so that the block is the same pixel for pixel, and hands it to
/// `bands`. A row that `row` gives starts at the column `firstColumn`, and the columns that the taps reach lie within
/// it, of `columns` pixels.
void ResampledRows(const std::function<const Pixel*(int)>& row, int width, int height, int newWidth, int newHeight,
                   const PixelRect& part, const Bitmap::Bands& bands, int firstColumn = 0, int columns = -1) {
    if (part.width <= 0 || part.height <= 0) return;
    const std::vector<Taps> across = TapsBetween(width, newWidth), down = TapsBetween(height, newHeight);
    // Only the columns of the file that the block's own taps reach are summed.
    const Taps& last = across[part.x + part.width - 1];
    const int fromColumn = across[part.x].first;
    const int toColumn = std::min(width, last.first + static_cast<int>(last.weights.size()));
    if (fromColumn < firstColumn || (columns >= 0 && toColumn > firstColumn + columns)) {
        throw std::out_of_range("The block needs columns that the rows do not hold");
    }
    const int red = bands.blueFirst ? 2 : 0, blue = 2 - red;
    std::vector<float> sums(width * 4);
    Pixel* band = nullptr;
    int bandTop = 0, bandRows = 0;
    for (int y = 0; y < part.height; ++y) {
        if (y == bandTop + bandRows) {
            bandTop = y;
            bandRows = std::min(bands.rows, part.height - y);
            band = bands.room(bandTop, bandRows);
            if (!band) return;
        }
        const Taps& taps = down[part.y + y];
        std::ranges::fill(sums, 0.0f);
        for (size_t k = 0; k < taps.weights.size(); ++k) {
            const float weight = taps.weights[k];
            const Pixel* source = row(taps.first + static_cast<int>(k));
            for (int x = fromColumn; x < toColumn; ++x) {
                const Pixel& texel = source[x - firstColumn];
                sums[4 * x] += texel.r * weight;
                sums[4 * x + 1] += texel.g * weight;
                sums[4 * x + 2] += texel.b * weight;
                sums[4 * x + 3] += texel.a * weight;
            }
        }
        Pixel* made = band + static_cast<std::ptrdiff_t>(y - bandTop) * part.width;
        for (int x = part.x; x < part.x + part.width; ++x) {
            float sum[4] = {};
            for (size_t k = 0; k < across[x].weights.size(); ++k) {
                const float* source = &sums[4 * (across[x].first + k)];
                for (int channel = 0; channel < 4; ++channel) sum[channel] += source[channel] * across[x].weights[k];
            }
            made[x - part.x] = {ToByte(sum[red] / 255), ToByte(sum[1] / 255), ToByte(sum[blue] / 255),
                                ToByte(sum[3] / 255)};
        }
        if (y + 1 == bandTop + bandRows && bands.made) bands.made(bandTop, bandRows);
    }
}

/// The block `part` that `make` hands over in bands, as one bitmap, made once the first band is asked for.
Bitmap Whole(const PixelRect& part, const std::function<void(const Bitmap::Bands&)>& make) {
    Bitmap block;
    make({.rows = std::max(part.height, 1), .room = [&](int top, int) {
              if (block.pixels.empty()) block = Bitmap(part.width, part.height);
              return &block.At(0, top);
          }});
    return block.pixels.empty() ? Bitmap(part.width, part.height) : std::move(block);
}

/// Hands the block `part` of a picture already whole to `bands`.
void HandOver(const Bitmap& picture, const PixelRect& part, const Bitmap::Bands& bands) {
    for (int top = 0; top < part.height; top += bands.rows) {
        const int count = std::min(bands.rows, part.height - top);
        Pixel* band = bands.room(top, count);
        if (!band) return;
        for (int y = 0; y < count; ++y) {
            Pixel* made = std::copy_n(&picture.At(part.x, part.y + top + y), part.width, band) - part.width;
            if (bands.blueFirst) {
                for (Pixel* pixel = made; pixel != made + part.width; ++pixel) std::swap(pixel->r, pixel->b);
            }
            band += part.width;
        }
        if (bands.made) bands.made(top, count);
    }
}

/// Reads a PNG file a row at a time and hands the block of it at that size to `bands`, so that only a few of its rows
/// are ever held beside them. False, before any band, for a file that is not a plain PNG, which the caller decodes
/// whole.
bool ReadPngRows(const std::filesystem::path& file, int newWidth, int newHeight, const PixelRect& part,
                 const Bitmap::Bands& bands) {
    const std::unique_ptr<FILE, decltype(&std::fclose)> input(std::fopen(file.c_str(), "rb"), &std::fclose);
    png_byte signature[8];
    if (!input || std::fread(signature, 1, sizeof signature, input.get()) != sizeof signature ||
        png_sig_cmp(signature, 0, sizeof signature) != 0) {
        return false;
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    const struct Done {
        png_structp* png;
        png_infop* info;
        ~Done() { png_destroy_read_struct(png, info, nullptr); }
    } done{&png, &info};
    if (!info) return false;

    // libpng leaves by longjmp on a damaged file, past any destructor: what lives after each setjmp is plain.
    std::vector<Pixel> rows;
    int width = 0, height = 0, ring = 0, read = 0;
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, input.get());
    png_set_sig_bytes(png, sizeof signature);
    png_read_info(png, info);
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) return false;
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    width = static_cast<int>(png_get_image_width(png, info));
    height = static_cast<int>(png_get_image_height(png, info));
    if (png_get_rowbytes(png, info) != width * sizeof(Pixel)) return false;
    // Each row of the bitmap takes at most a few rows of the file, and only rows at or after the last ones taken.
    ring = 2 + static_cast<int>(std::ceil(static_cast<float>(height) / newHeight));
    rows.resize(static_cast<size_t>(ring) * width);
    const auto row = [&](int y) {
        for (; read <= y; ++read) {
            if (setjmp(png_jmpbuf(png))) throw std::runtime_error(fmt::format("Cannot read {}", file.string()));
            png_read_row(png, reinterpret_cast<png_bytep>(&rows[(read % ring) * width]), nullptr);
        }
        return &rows[(y % ring) * width];
    };
    ResampledRows(row, width, height, newWidth, newHeight, part, bands);
    return true;
}

Bitmap Copied(SDL_Surface* loaded) {
    Bitmap bitmap(loaded->w, loaded->h);
    SDL_SetSurfaceBlendMode(loaded, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(loaded, nullptr, Wrap(bitmap).get(), nullptr);
    return bitmap;
}

} // namespace

Pixel Pixel::From(const Color& color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

Bitmap::Bitmap(int width, int height, Pixel fill) : width(width), height(height), pixels(width * height, fill) {}

Bitmap Bitmap::Load(const std::filesystem::path& file) { return Copied(Decode(file).get()); }

Bitmap Bitmap::Load(const std::filesystem::path& file, int width, int height) {
    return Load(file, width, height, {0, 0, width, height});
}

Bitmap Bitmap::Load(const std::filesystem::path& file, int width, int height, const PixelRect& part) {
    return Whole(part, [&](const Bands& bands) { Load(file, width, height, part, bands); });
}

void Bitmap::Load(const std::filesystem::path& file, int width, int height, const PixelRect& part, const Bands& bands) {
    if (part.x < 0 || part.y < 0 || part.x + part.width > width || part.y + part.height > height) {
        throw std::out_of_range(fmt::format("{}: a block beyond the picture", file.string()));
    }
    if (ReadPngRows(file, width, height, part, bands)) return;
    Surface loaded = Decode(file);
    // The decoded file goes as soon as it is copied: it is as large as the copy.
    if (loaded->w == width && loaded->h == height) {
        const Bitmap copy = Copied(loaded.get());
        loaded.reset();
        return HandOver(copy, part, bands);
    }
    // Most pages are decoded in the bitmap's own layout already; the others are copied into it first.
    if (loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
        const Bitmap copy = Copied(loaded.get());
        loaded.reset();
        return ResampledRows([&](int y) { return &copy.At(0, y); }, copy.width, copy.height, width, height, part,
                             bands);
    }
    if (SDL_MUSTLOCK(loaded.get())) SDL_LockSurface(loaded.get());
    const struct Unlock {
        SDL_Surface* surface;
        ~Unlock() {
            if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
        }
    } unlock{loaded.get()};
    const auto* rows = static_cast<const Pixel*>(loaded->pixels);
    const auto stride = static_cast<size_t>(loaded->pitch / static_cast<int>(sizeof(Pixel)));
    ResampledRows([&](int y) { return rows + y * stride; }, loaded->w, loaded->h, width, height, part, bands);
}

Bitmap Bitmap::Cropped(const PixelRect& part) const {
    Bitmap block(part.width, part.height);
    for (int y = 0; y < part.height; ++y) {
        std::copy_n(&At(part.x, part.y + y), part.width, &block.At(0, y));
    }
    return block;
}

Bitmap Bitmap::Resampled(int newWidth, int newHeight) const {
    return Resampled(pixels.data(), width, height, width, newWidth, newHeight);
}

Bitmap Bitmap::Resampled(const Pixel* rows, int width, int height, int stride, int newWidth, int newHeight) {
    const PixelRect whole{0, 0, newWidth, newHeight};
    return Whole(whole, [&](const Bands& bands) {
        ResampledRows([&](int y) { return rows + static_cast<size_t>(y) * stride; }, width, height, newWidth, newHeight,
                      whole, bands);
    });
}

Bitmap Bitmap::ResampledPart(const Bitmap& page, const PixelRect& held, Vec2 at, int width, int height, int newWidth,
                             int newHeight, const PixelRect& part) {
    const auto row = [&](int y) {
        if (y < held.y || y >= held.y + held.height)
            throw std::out_of_range("The block needs rows that the page does not hold");
        return &page.At(static_cast<int>(at.x), static_cast<int>(at.y) + y - held.y);
    };
    return Whole(part, [&](const Bands& bands) {
        ResampledRows(row, width, height, newWidth, newHeight, part, bands, held.x, held.width);
    });
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    if (IMG_SavePNG(Wrap(*this).get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

} // namespace engine
