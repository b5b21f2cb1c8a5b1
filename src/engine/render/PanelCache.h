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

/// A panel whose shapes hold still from one frame to the next, such as the store's shelf of offers, is painted once
/// into a picture of the panel's size, which is then drawn opaque and one to one in their stead. The software GL
/// driver paints that a row at a time, for a small share of what the panel's layers cost it, blended and filtered one
/// over another: the dialog it is on, the shelf, each offer's card, its rays, its picture and its text.
///
/// The panel is the largest clip of the frame within the window, such as a scrolled list's viewport, and the picture
/// holds all that the frame paints there, the screen beneath the dialog too. A shape that the frame before did not
/// paint alike is moving, such as a badge that pulses: it is drawn over the picture as it stands, and so is whatever
/// comes after it and may touch it, so that every pixel is painted from the same shapes in the same order as without
/// the picture. An upright rectangle that reaches beyond the panel is cut around it, in pieces that stay rectangles for
/// the device (a rectangle drawn beyond its clip would send its tiles down the driver's general path); another shape,
/// such as a glow, that reaches over the panel's edge keeps the panel to one side of it. A picture is painted only once a frame holds still what the frame before did, so that a list that
/// scrolls is painted as it stands, and it goes with the first frame that has no panel, as its page closes.
class PanelCache {
public:
    /// A frame as the device takes it: each batch's uv on its page's copy, its rectangles cut to what shows.
    struct Frame {
        std::span<const DrawList::Batch> batches;
        /// The copy on the graphics card that each batch is drawn from, which a page may change for its half copy.
        std::span<SDL_Texture* const> pages;
        /// Batches that are not painted, such as shades baked into a page: [skipFrom, skipTo).
        std::size_t skipFrom = 0, skipTo = 0;
        Vec2 window{0};
        /// What the window is cleared to.
        Pixel background{0, 0, 0, 255};
    };

    /// Of a shape, a rectangle or a triangle: its batch, and where its indices start in it.
    struct Shape {
        std::size_t batch = 0;
        std::size_t first = 0;
        bool operator==(const Shape&) const = default;
    };

    /// How a frame's panel is painted.
    struct Plan {
        /// On whole pixels, in the frame's points.
        Rect panel;
        /// In the picture, in the order in which they are painted.
        std::vector<Shape> held;
        /// Of the held shapes and the panel: the picture serves a frame of the same key.
        std::uint64_t key = 0;
    };

    /// Of the shapes that reach into the panel, what each looks like, in no order: a shape that the frame before did
    /// not paint alike is moving.
    using Looks = std::vector<std::uint64_t>;

    /// The frame's panel, if it has one worth a picture, and what of it the picture would hold. `looks` becomes what
    /// this frame's panel shows, for the next frame.
    static std::optional<Plan> Find(const Frame& frame, Looks& looks);

    /// Leaves out of the batches what the picture holds: the held shapes, and of the upright rectangles among them that
    /// reach beyond the panel, what lies within it, on new corners around it.
    static void LeaveOut(const Plan& plan, std::span<DrawList::Batch> batches);

    /// The held shapes as batches in the order they are painted, moved so that the panel's bottom left is the origin
    /// and clipped to it.
    static std::vector<DrawList::Batch> HeldBatches(const Plan& plan, std::span<const DrawList::Batch> batches);

    PanelCache() = default;
    PanelCache(const PanelCache&) = delete;
    ~PanelCache();

    /// Paints batches into the picture, which is the device's target then, its rows from the top and `height` high.
    using PaintBatch = std::function<void(const DrawList::Batch& batch, SDL_Texture* page, int height)>;

    /// For a frame about to be painted on `device`: the picture to draw first, opaque, over the panel, having left out
    /// of `batches` what it holds; none when the frame is painted as it stands. `frame` shows `batches` as given.
    struct Held {
        SDL_Texture* picture = nullptr;
        Rect panel;
    };
    std::optional<Held> ForFrame(SDL_Renderer* device, int generation, std::span<DrawList::Batch> batches,
                                 const Frame& frame, const PaintBatch& paint);

private:
    bool Paint(SDL_Renderer* device, const Frame& frame, const Plan& plan, const PaintBatch& paint);
    void Drop();

    SDL_Texture* m_picture = nullptr;
    int m_generation = 0;
    Looks m_looks;
    /// The key that the frame before would hold, and the one that the picture holds.
    std::optional<std::uint64_t> m_seen;
    std::optional<std::uint64_t> m_held;
};

} // namespace engine
