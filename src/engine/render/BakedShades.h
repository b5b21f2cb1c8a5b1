#pragma once

#include <cstdint>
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
///
/// A dialog dims the whole window, and what it dims stays still beneath it: where the page covers the window pixel for
/// pixel, all that lies over it up to the dimmer, the dimmer included, is painted into the copy too, once it is painted
/// as the frame before painted it. The copy is then drawn around the solid middles of what lies in front of the dimmer.
/// What moves beneath it later, such as a button that breathes, is painted as it stands within the box that it has
/// moved in, where the copy is painted over with the page, the shades and all that lies under the dimmer.
class BakedShades {
public:
    /// What of a frame is baked: the batches after `page` and before `shadesEnd` are its shades; those from there to
    /// `end`, when a dimmer over the whole window is baked too, what lies beneath it and the dimmer.
    struct Plan {
        std::size_t page = 0;
        std::size_t end = 0;
        std::size_t shadesEnd = 0;
        /// From the frame's points to the texels of the page's copy, whose rows run downwards: point * scale + offset.
        Vec2 scale{1};
        Vec2 offset{0};
    };

    /// Of a page's uv, the texel on its copy on the graphics card.
    using CopyTexels = std::function<Vec2(Texture& page, Vec2 uv)>;

    /// The first opaque, untinted page drawn one to one whose next batches are shades that lie wholly over it; none
    /// when nothing of the frame may be baked. Only `copyTexels` knows where the page's texels are.
    static std::optional<Plan> Find(const DrawList& frame, const CopyTexels& copyTexels);
    /// The same plan taken on to the last dimmer over the whole window of `size` that lies above the shades, with all
    /// that lies between; none when the page does not cover the window texel for pixel or nothing dims it all.
    static std::optional<Plan> UnderDimmer(const DrawList& frame, const Plan& shades, Vec2 size);
    /// For a plan that takes in a dimmer: the window, its rows downward, cut around the solid middles that lie in
    /// front of the dimmer, in the page's batch with its uv on the copy.
    static DrawList::Batch Around(const DrawList& frame, const Plan& plan, Vec2 size);

    BakedShades() = default;
    BakedShades(const BakedShades&) = delete;
    ~BakedShades();

    /// For a frame about to be painted on `device`, with its pages on the graphics card: the plan and the copy to draw
    /// for the page, or none when the frame is painted as it stands.
    struct Baked {
        Plan plan;
        SDL_Texture* picture = nullptr;
        /// What to draw the copy with in place of the page's batch, when it holds what lies under a dimmer.
        std::optional<DrawList::Batch> shown;
        /// Where what lies under the dimmer has moved since it was painted into the copy: there the page and the
        /// batches up to `plan.end` are painted as they stand, over the copy.
        std::optional<Rect> moving;
    };
    /// `paintBatch` paints a batch of the frame on the device's target as the window would.
    using PaintBatch = std::function<void(std::size_t index)>;
    std::optional<Baked> ForFrame(SDL_Renderer* device, int generation, const DrawList& frame,
                                  const PaintBatch& paintBatch = {});

private:
    void Paint(SDL_Renderer* device, SDL_Texture* page, const DrawList& frame, const Plan& plan,
               const PaintBatch& paintBatch);
    void Drop();

    /// Of a page's copy on the graphics card and the shades over it.
    struct Key {
        const SDL_Texture* page = nullptr;
        std::vector<float> shades;
        bool operator==(const Key&) const = default;
    };
    static Key KeyOf(const SDL_Texture* page, const DrawList& frame, const Plan& plan);

public:
    /// Of each batch under a dimmer, what its painting depends on: its page, how it is read, its clip and triangles.
    using Records = std::vector<std::vector<std::uint32_t>>;
    static Records RecordsOf(const DrawList& frame, const Plan& plan);
    /// The box of the triangles that differ from one frame's records to the next, on whole pixels and as far as
    /// filtering reaches, empty where none do: of a batch with more or fewer of them, those between the ones that it
    /// keeps at its start and its end. None when they cannot be told apart so, as when a batch takes another page.
    static std::optional<Rect> Moved(const Records& before, const Records& now);

private:

    SDL_Texture* m_picture = nullptr;
    int m_generation = 0;
    /// What the last frame would bake, and what the copy holds.
    Key m_seen;
    Key m_held;
    /// What lay under a dimmer in the last frame; whether the copy holds it, up to which batch, and where it has moved
    /// since.
    struct Under {
        Records records;
        bool held = false;
        std::size_t end = 0;
        Rect moving;
    };
    Under m_under;
};

} // namespace engine
