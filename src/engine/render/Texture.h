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

    /// The pixels of a run-time page, of which the caller is about to change the rows [top, top + rows).
    Bitmap& Edit(int top, int rows);

    /// For painting without a graphics card. They stay in memory until `Release`.
    const Bitmap& Pixels();
    /// The up-to-date copy on the graphics card.
    SDL_Texture* Upload();
    /// Reads the files of those that are not on the graphics card side by side, ahead of their `Upload`, so that a
    /// frame that shows many new pages, such as the first, waits only for the slowest.
    static void ReadAhead(const std::vector<Texture*>& textures);
    /// Frees what the next drawing can load again.
    void Release();

private:
    void Create(const Bitmap& pixels);
    bool IsUploaded() const;

    std::filesystem::path m_file;
    bool m_opaque = false;
    Bitmap m_pixels;
    /// What `ReadAhead` read from the file, until the upload.
    Bitmap m_read;
    int m_editedTop = 0;
    int m_editedBottom = 0;
    SDL_Texture* m_uploaded = nullptr;
    int m_targetGeneration = 0;
};

} // namespace engine
