#include "engine/render/Bitmap.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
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
    Surface loaded = Decode(file);
    if (loaded->w == width && loaded->h == height) return Copied(loaded.get());
    // Most pages are decoded in the bitmap's own layout already; the others are copied into it first.
    if (loaded->format->format != SDL_PIXELFORMAT_RGBA32) return Copied(loaded.get()).Resampled(width, height);
    if (SDL_MUSTLOCK(loaded.get())) SDL_LockSurface(loaded.get());
    Bitmap result = Resampled(static_cast<const Pixel*>(loaded->pixels), loaded->w, loaded->h,
                              loaded->pitch / static_cast<int>(sizeof(Pixel)), width, height);
    if (SDL_MUSTLOCK(loaded.get())) SDL_UnlockSurface(loaded.get());
    return result;
}

Bitmap Bitmap::Resampled(int newWidth, int newHeight) const {
    return Resampled(pixels.data(), width, height, width, newWidth, newHeight);
}

Bitmap Bitmap::Resampled(const Pixel* rows, int width, int height, int stride, int newWidth, int newHeight) {
    Bitmap result(newWidth, newHeight);
    const std::vector<Taps> across = TapsBetween(width, newWidth), down = TapsBetween(height, newHeight);
    std::vector<float> row(width * 4);
    for (int y = 0; y < newHeight; ++y) {
        std::ranges::fill(row, 0.0f);
        for (size_t k = 0; k < down[y].weights.size(); ++k) {
            const float weight = down[y].weights[k];
            const Pixel* source = rows + static_cast<size_t>(down[y].first + k) * stride;
            for (int x = 0; x < width; ++x) {
                row[4 * x] += source[x].r * weight;
                row[4 * x + 1] += source[x].g * weight;
                row[4 * x + 2] += source[x].b * weight;
                row[4 * x + 3] += source[x].a * weight;
            }
        }
        for (int x = 0; x < newWidth; ++x) {
            float sum[4] = {};
            for (size_t k = 0; k < across[x].weights.size(); ++k) {
                const float* source = &row[4 * (across[x].first + k)];
                for (int channel = 0; channel < 4; ++channel) sum[channel] += source[channel] * across[x].weights[k];
            }
            result.At(x, y) = {ToByte(sum[0] / 255), ToByte(sum[1] / 255), ToByte(sum[2] / 255), ToByte(sum[3] / 255)};
        }
    }
    return result;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    if (IMG_SavePNG(Wrap(*this).get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

} // namespace engine
