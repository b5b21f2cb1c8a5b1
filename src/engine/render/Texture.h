#pragma once

#include <filesystem>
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

    /// One of the equally wide upright strips of a picture, in fractions of its height from the bottom: where it shows
    /// anything, and within that where it hides all that is behind.
    struct Strip {
        float bottom, solidBottom, solidTop, top;
    };
    /// Known for a page that is one large picture.
    std::vector<Strip> strips;

    /// The pixels of a run-time page, of which the caller is about to change the rows [top, top + rows).
    Bitmap& Edit(int top, int rows);

    /// For painting without a graphics card. They stay in memory until `Release`.
    const Bitmap& Pixels();
    /// The up-to-date copy on the graphics card.
    SDL_Texture* Upload();
    /// Frees what the next drawing can load again.
    void Release();

private:
    void Create(const Bitmap& pixels);
    bool IsUploaded() const;

    std::filesystem::path m_file;
    bool m_opaque = false;
    Bitmap m_pixels;
    int m_editedTop = 0;
    int m_editedBottom = 0;
    SDL_Texture* m_uploaded = nullptr;
    int m_targetGeneration = 0;
};

} // namespace engine
