#include "engine/render/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

#include "engine/render/Window.h"

namespace engine {

Bitmap& Texture::Edit(int top, int rows) {
    m_editedTop = m_editedBottom > m_editedTop ? std::min(m_editedTop, top) : top;
    m_editedBottom = std::max(m_editedBottom, top + rows);
    return m_pixels;
}

const Bitmap& Texture::Pixels() {
    if (m_pixels.pixels.empty()) m_pixels = m_reading.valid() ? m_reading.get() : Bitmap::Load(m_file);
    return m_pixels;
}

SDL_Texture* Texture::Upload() {
    if (!IsUploaded()) {
        Create(m_file.empty() ? m_pixels : m_reading.valid() ? m_reading.get() : Bitmap::Load(m_file));
    } else if (m_editedBottom > m_editedTop) {
        const SDL_Rect rows{0, m_editedTop, m_pixels.width, m_editedBottom - m_editedTop};
        SDL_UpdateTexture(m_uploaded, &rows, &m_pixels.At(0, m_editedTop), m_pixels.width * sizeof(Pixel));
    }
    m_editedTop = m_editedBottom = 0;
    return m_uploaded;
}

void Texture::ReadAhead() {
    if (IsUploaded() || m_file.empty() || m_reading.valid()) return;
    m_reading = std::async(std::launch::async, &Bitmap::Load, m_file);
}

void Texture::Release() {
    if (IsUploaded()) SDL_DestroyTexture(m_uploaded);
    m_uploaded = nullptr;
    m_reading = {};
    if (!m_file.empty()) m_pixels = {};
}

void Texture::Create(const Bitmap& pixels) {
    m_uploaded = SDL_CreateTexture(Window::Target(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.width,
                                   pixels.height);
    if (!m_uploaded) throw std::runtime_error(std::string("Cannot make a texture: ") + SDL_GetError());
    m_targetGeneration = Window::TargetGeneration();
    SDL_SetTextureScaleMode(m_uploaded, SDL_ScaleModeLinear);
    SDL_UpdateTexture(m_uploaded, nullptr, pixels.pixels.data(), pixels.width * sizeof(Pixel));
}

bool Texture::IsUploaded() const { return m_uploaded && m_targetGeneration == Window::TargetGeneration(); }

} // namespace engine
