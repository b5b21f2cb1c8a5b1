#pragma once

#include <filesystem>
#include <future>
#include <vector>

#include "engine/render/Bitmap.h"

struct SDL_Texture;

namespace engine {

/// A page of sprites or glyphs. Nothing is read or sent to the graphics card until it is first drawn.
class Texture {
public:
    Texture(std::filesystem::path file, bool opaque) : m_file(std::move(file)), m_opaque(opaque) {}
    /// A page that is filled at run time, through `Edit`.
    explicit Texture(Bitmap pixels) : m_pixels(std::move(pixels)) {}
    Texture(const Texture&) = delete;
    ~Texture() { Release(); }

    bool IsOpaque() const { return m_opaque; }

    /// The pixels of a run-time page, of which the caller is about to change the rows [top, top + rows).
    Bitmap& Edit(int top, int rows);

    /// For painting without a graphics card. They stay in memory until `Release`.
    const Bitmap& Pixels();
    /// The up-to-date copy on the graphics card.
    SDL_Texture* Upload();
    bool IsUploaded() const;
    /// Starts reading the file in the background, unless the page is on the graphics card or being read; `Upload`
    /// waits for it.
    void ReadAhead();
    /// Frees what the next drawing can load again.
    void Release();

private:
    void Create(const Bitmap& pixels);

    std::filesystem::path m_file;
    bool m_opaque = false;
    Bitmap m_pixels;
    std::future<Bitmap> m_reading;
    int m_editedTop = 0;
    int m_editedBottom = 0;
    SDL_Texture* m_uploaded = nullptr;
    int m_targetGeneration = 0;
};

} // namespace engine
