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
#include <optional>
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
/// block `part`, from the same taps as the whole, so that the block is the same pixel for pixel. A row that `row`
/// gives starts at the column `firstColumn`, and the columns that the taps reach lie within it, of `columns` pixels.
Bitmap ResampledRows(const std::function<const Pixel*(int)>& row, int width, int height, int newWidth, int newHeight,
                     const PixelRect& part, int firstColumn = 0, int columns = -1) {
    Bitmap result(part.width, part.height);
    if (part.width <= 0 || part.height <= 0) return result;
    const std::vector<Taps> across = TapsBetween(width, newWidth), down = TapsBetween(height, newHeight);
    // Only the columns of the file that the block's own taps reach are summed.
    const Taps& last = across[part.x + part.width - 1];
    const int fromColumn = across[part.x].first;
    const int toColumn = std::min(width, last.first + static_cast<int>(last.weights.size()));
    if (fromColumn < firstColumn || (columns >= 0 && toColumn > firstColumn + columns)) {
        throw std::out_of_range("The block needs columns that the rows do not hold");
    }
    std::vector<float> sums(width * 4);
    for (int y = part.y; y < part.y + part.height; ++y) {
        std::ranges::fill(sums, 0.0f);
        for (size_t k = 0; k < down[y].weights.size(); ++k) {
            const float weight = down[y].weights[k];
            const Pixel* source = row(down[y].first + static_cast<int>(k));
            for (int x = fromColumn; x < toColumn; ++x) {
                const Pixel& texel = source[x - firstColumn];
                sums[4 * x] += texel.r * weight;
                sums[4 * x + 1] += texel.g * weight;
                sums[4 * x + 2] += texel.b * weight;
                sums[4 * x + 3] += texel.a * weight;
            }
        }
        for (int x = part.x; x < part.x + part.width; ++x) {
            float sum[4] = {};
            for (size_t k = 0; k < across[x].weights.size(); ++k) {
                const float* source = &sums[4 * (across[x].first + k)];
                for (int channel = 0; channel < 4; ++channel) sum[channel] += source[channel] * across[x].weights[k];
            }
            result.At(x - part.x, y - part.y) = {ToByte(sum[0] / 255), ToByte(sum[1] / 255), ToByte(sum[2] / 255),
                                                 ToByte(sum[3] / 255)};
        }
    }
    return result;
}

/// Reads a PNG file a row at a time into the bitmap of that size, so that only a few of its rows are ever held
/// beside the bitmap. Empty for a file that is not a plain PNG, which the caller decodes whole.
std::optional<Bitmap> ReadPngRows(const std::filesystem::path& file, int newWidth, int newHeight,
                                  const PixelRect& part) {
    const std::unique_ptr<FILE, decltype(&std::fclose)> input(std::fopen(file.c_str(), "rb"), &std::fclose);
    png_byte signature[8];
    if (!input || std::fread(signature, 1, sizeof signature, input.get()) != sizeof signature ||
        png_sig_cmp(signature, 0, sizeof signature) != 0) {
        return std::nullopt;
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    const struct Done {
        png_structp* png;
        png_infop* info;
        ~Done() { png_destroy_read_struct(png, info, nullptr); }
    } done{&png, &info};
    if (!info) return std::nullopt;

    // libpng leaves by longjmp on a damaged file, past any destructor: what lives after each setjmp is plain.
    std::vector<Pixel> rows;
    int width = 0, height = 0, ring = 0, read = 0;
    if (setjmp(png_jmpbuf(png))) return std::nullopt;
    png_init_io(png, input.get());
    png_set_sig_bytes(png, sizeof signature);
    png_read_info(png, info);
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) return std::nullopt;
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    width = static_cast<int>(png_get_image_width(png, info));
    height = static_cast<int>(png_get_image_height(png, info));
    if (png_get_rowbytes(png, info) != width * sizeof(Pixel)) return std::nullopt;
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
    return ResampledRows(row, width, height, newWidth, newHeight, part);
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
    if (part.x < 0 || part.y < 0 || part.x + part.width > width || part.y + part.height > height) {
        throw std::out_of_range(fmt::format("{}: a block beyond the picture", file.string()));
    }
    if (std::optional<Bitmap> read = ReadPngRows(file, width, height, part)) return std::move(*read);
    Surface loaded = Decode(file);
    const bool whole = part == PixelRect{0, 0, width, height};
    if (loaded->w == width && loaded->h == height) {
        Bitmap copy = Copied(loaded.get());
        return whole ? copy : copy.Cropped(part);
    }
    // Most pages are decoded in the bitmap's own layout already; the others are copied into it first.
    if (loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
        const Bitmap copy = Copied(loaded.get());
        return ResampledRows([&](int y) { return &copy.At(0, y); }, copy.width, copy.height, width, height, part);
    }
    if (SDL_MUSTLOCK(loaded.get())) SDL_LockSurface(loaded.get());
    const auto* rows = static_cast<const Pixel*>(loaded->pixels);
    const auto stride = static_cast<size_t>(loaded->pitch / static_cast<int>(sizeof(Pixel)));
    Bitmap result = ResampledRows([&](int y) { return rows + y * stride; }, loaded->w, loaded->h, width, height, part);
    if (SDL_MUSTLOCK(loaded.get())) SDL_UnlockSurface(loaded.get());
    return result;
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
    return ResampledRows([&](int y) { return rows + static_cast<size_t>(y) * stride; }, width, height, newWidth,
                         newHeight, {0, 0, newWidth, newHeight});
}

Bitmap Bitmap::ResampledPart(const Bitmap& page, const PixelRect& held, Vec2 at, int width, int height, int newWidth,
                             int newHeight, const PixelRect& part) {
    const auto row = [&](int y) {
        if (y < held.y || y >= held.y + held.height)
            throw std::out_of_range("The block needs rows that the page does not hold");
        return &page.At(static_cast<int>(at.x), static_cast<int>(at.y) + y - held.y);
    };
    return ResampledRows(row, width, height, newWidth, newHeight, part, held.x, held.width);
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    if (IMG_SavePNG(Wrap(*this).get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

} // namespace engine
