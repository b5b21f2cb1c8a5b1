#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/app/Math.h"
#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

/// Shades, such as a menu's vignette and glows, that lie over an opaque page drawn one to one, as the home screen's
/// background is, are painted once into a copy of that page, which is then drawn in their stead. The software GL driver
/// paints an upright opaque page a row at a time for a small share of what it costs to work out a gradient's colour at
/// every pixel and blend it, and the copy shows the same pixels, since the driver paints them both ways alike.
///
/// Shades that change from one frame to the next, as one fading in, are painted as they are: a copy is made only of
/// those that a frame paints as the frame before did, and lasts while they stay so.
class BakedShades {
public:
    /// What of a frame is baked: the batches after `page` and before `end` are its shades.
    struct Plan {
        std::size_t page = 0;
        std::size_t end = 0;
        /// From the frame's points to the texels of the page's copy, whose rows run downwards: point * scale + offset.
        Vec2 scale{1};
        Vec2 offset{0};
    };

    /// Of a page's uv, the texel on its copy on the graphics card.
    using CopyTexels = std::function<Vec2(Texture& page, Vec2 uv)>;

    /// The first opaque, untinted page drawn one to one whose next batches are shades that lie wholly over it; none
    /// when nothing of the frame may be baked. Only `copyTexels` knows where the page's texels are.
    static std::optional<Plan> Find(const DrawList& frame, const CopyTexels& copyTexels);

    BakedShades() = default;
    BakedShades(const BakedShades&) = delete;
    ~BakedShades();

    /// For a frame about to be painted on `device`, with its pages on the graphics card: the plan and the copy to draw
    /// for the page, or none when the frame is painted as it stands.
    struct Baked {
        Plan plan;
        SDL_Texture* picture = nullptr;
    };
    std::optional<Baked> ForFrame(SDL_Renderer* device, int generation, const DrawList& frame);

private:
    void Paint(SDL_Renderer* device, SDL_Texture* page, const DrawList& frame, const Plan& plan);
    void Drop();

    /// Of a page's copy on the graphics card and the shades over it.
    struct Key {
        const SDL_Texture* page = nullptr;
        std::vector<float> shades;
        bool operator==(const Key&) const = default;
    };
    static Key KeyOf(const SDL_Texture* page, const DrawList& frame, const Plan& plan);

    SDL_Texture* m_picture = nullptr;
    int m_generation = 0;
    /// What the last frame would bake, and what the copy holds.
    Key m_seen;
    Key m_held;
};

} // namespace engine
