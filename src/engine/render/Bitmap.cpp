#include "engine/render/Bitmap.h"

#include <SDL_image.h>
#include <fmt/format.h>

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

} // namespace

Pixel Pixel::From(const Color& color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

Bitmap::Bitmap(int width, int height, Pixel fill) : width(width), height(height), pixels(width * height, fill) {}

Bitmap Bitmap::Load(const std::filesystem::path& file) {
    const Surface loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (!loaded) throw std::runtime_error(fmt::format("Cannot read {}: {}", file.string(), SDL_GetError()));
    Bitmap bitmap(loaded->w, loaded->h);
    SDL_SetSurfaceBlendMode(loaded.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(loaded.get(), nullptr, Wrap(bitmap).get(), nullptr);
    return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    if (IMG_SavePNG(Wrap(*this).get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

} // namespace engine
