/*
 * Keeps a picture of the shapes in a large clipped panel that stay the same from one frame to the
 * next, and takes those shapes out of the batches so that the picture can stand in for them.
 * ForFrame runs the steps: Find chooses the panel and tells still shapes from changed ones by
 * their hashes, Paint draws the still ones into a texture through HeldBatches, and LeaveOut
 * removes them. A plan names a shape by its batch and first index, so it fits only batches whose
 * indices are as Find saw them, and LeaveOut, which rewrites them, comes last. The hashes, the key
 * last seen and the key of the picture carry over between calls, so ForFrame counts on one call
 * per frame.
 */
#include "engine/render/PanelCache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/Texture.h"
#include "engine/render/UprightRects.h"
#include "engine/render/Window.h"

namespace engine {
namespace {

/// A smaller panel saves too little to be worth a picture of its own: a share of the window.
constexpr float kLeastShareOfTheWindow = 1.0f / 8;

/// Of the bytes of values, in turn.
class Hash {
public:
    // Takes the raw bytes of the value, so T must be trivially copyable, and padding inside it
    // would count too. The order of calls matters: the same values added in another order give
    // another result.
    template <class T>
    Hash& Add(const T& value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char byte : bytes) m_value = (m_value ^ byte) * 1099511628211ull;
        return *this;
    }
    std::uint64_t Value() const { return m_value; }

private:
    std::uint64_t m_value = 14695981039346656037ull;
};

// A clip of 10.4 to 200.6 becomes 10 to 201. One that lies outside the window comes out with no
// area rather than a negative size, because the high corner is never let below the low one.
Rect OnWholePixels(const Rect& clip, Vec2 window) {
    const Vec2 low = glm::max(glm::round(clip.Min()), Vec2(0));
    const Vec2 high = glm::min(glm::round(clip.Max()), window);
    return Rect::Between(low, glm::max(low, high));
}

// Rectangles that do not meet give one without area, never a negative width or height, so HasArea
// is enough to test the result.
Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 low = glm::max(a.Min(), b.Min());
    return Rect::Between(low, glm::max(low, glm::min(a.Max(), b.Max())));
}

bool HasArea(const Rect& rect) { return rect.width > 0 && rect.height > 0; }

// Shared edges count as held.
bool Holds(const Rect& outer, const Rect& inner) {
    return glm::all(glm::greaterThanEqual(inner.Min(), outer.Min())) &&
           glm::all(glm::lessThanEqual(inner.Max(), outer.Max()));
}

/// The largest clip within the window but not the whole of it, if it is large enough.
std::optional<Rect> PanelOf(const PanelCache::Frame& frame) {
    const Rect window = Rect::Between(Vec2(0), frame.window);
    std::optional<Rect> panel;
    for (std::size_t i = 0; i < frame.batches.size(); ++i) {
        if (i >= frame.skipFrom && i < frame.skipTo) continue;
        const DrawList::Batch& batch = frame.batches[i];
        if (batch.indices.empty()) continue;
        const Rect clip = OnWholePixels(batch.clip, frame.window);
        if (clip == window || !HasArea(clip)) continue;
        // Of clips of equal area the first stays.
        if (!panel || clip.width * clip.height > panel->width * panel->height) panel = clip;
    }
    // In a window of 1600 by 900 the least area is 180000, so a panel of 400 by 450 just passes
    // and one of 400 by 400 does not.
    if (!panel || panel->width * panel->height < kLeastShareOfTheWindow * window.width * window.height) return {};
    return panel;
}

/// A shape of a batch as the device takes them: an upright rectangle's six indices, or else a triangle's three.
struct Piece {
    std::size_t first = 0, count = 0;
    bool upright = false;
};

// Tries six indices as an upright rectangle first and otherwise steps on by three, or by what is
// left at the end. Find, LeaveOut and HeldBatches share this walk, which is why a piece's first
// index is enough to find it again.
template <class Visit>
void ForEachPiece(const DrawList::Batch& batch, const Visit& visit) {
    const std::span<const int> indices = batch.indices;
    for (std::size_t first = 0; first < indices.size();) {
        const bool upright = first + 6 <= indices.size() && IsUprightRect(batch.vertices, indices.subspan(first, 6));
        const Piece piece{first, upright ? 6u : std::min<std::size_t>(3, indices.size() - first), upright};
        visit(piece);
        first += piece.count;
    }
}

Rect BoxOf(const DrawList::Batch& batch, const Piece& piece) {
    Vec2 low = batch.vertices[batch.indices[piece.first]].position, high = low;
    for (std::size_t i = piece.first; i < piece.first + piece.count; ++i) {
        low = glm::min(low, batch.vertices[batch.indices[i]].position);
        high = glm::max(high, batch.vertices[batch.indices[i]].position);
    }
    return Rect::Between(low, high);
}

// Depends on all that the batch's state and the piece's own corners contribute, but not on the
// index numbers, so a shape keeps its look when others are added before it in the batch. The page
// counts by its pointer.
std::uint64_t LookOf(const DrawList::Batch& batch, SDL_Texture* page, const Piece& piece) {
    Hash hash;
    hash.Add(page).Add(batch.blend).Add(batch.sampling).Add(batch.clip);
    for (std::size_t i = piece.first; i < piece.first + piece.count; ++i) {
        const DrawList::Vertex& vertex = batch.vertices[batch.indices[i]];
        hash.Add(vertex.position).Add(vertex.color).Add(vertex.uv);
    }
    return hash.Value();
}

} // namespace

std::optional<PanelCache::Plan> PanelCache::Find(const Frame& frame, Looks& looks) {
    std::optional<Rect> panel = PanelOf(frame);
    // Taken over before the early returns, so a frame without a panel leaves no looks behind and
    // nothing counts as still in the next one.
    Looks before = std::move(looks);
    looks.clear();
    if (!panel) return {};
    // The binary search below needs them sorted.
    std::ranges::sort(before);
    const auto pieces = [&](const auto& visit) {
        for (std::size_t i = 0; i < frame.batches.size(); ++i) {
            if (i >= frame.skipFrom && i < frame.skipTo) continue;
            const DrawList::Batch& batch = frame.batches[i];
            const Rect clip = OnWholePixels(batch.clip, frame.window);
            ForEachPiece(batch, [&](const Piece& piece) { visit(i, piece, Intersection(BoxOf(batch, piece), clip)); });
        }
    };
    // A shape that can be cut neither around the panel nor within it, such as a glow that reaches over its edge, keeps
    // it to the side where it costs the panel least.
    pieces([&](std::size_t, const Piece& piece, const Rect& box) {
        // Upright rectangles can be cut at the panel's edge, and shapes outside or wholly inside
        // need no cut; only the rest shrink the panel.
        if (piece.upright || !HasArea(Intersection(box, *panel)) || Holds(*panel, box)) return;
        const Vec2 low = panel->Min(), high = panel->Max();
        // The strips below, above, right and left of the shape. For a panel of 400 by 300 at the
        // origin and a box from (380, 100) to (420, 140), they have areas of 64000, 40000, none
        // and 114000, so the panel becomes the left 380 columns. Rounding away from the box keeps
        // the edges on whole pixels.
        const Rect sides[] = {Rect::Between({low.x, glm::ceil(box.Max().y)}, high),
                              Rect::Between(low, {high.x, glm::floor(box.y)}),
                              Rect::Between({glm::ceil(box.Max().x), low.y}, high),
                              Rect::Between(low, {glm::floor(box.x), high.y})};
        const Rect* best = nullptr;
        for (const Rect& side : sides) {
            if (HasArea(side) && (!best || side.width * side.height > best->width * best->height)) best = &side;
        }
        *panel = best ? *best : Rect{};
    });
    const Rect window = Rect::Between(Vec2(0), frame.window);
    // Measured again, since the shapes above may have shrunk the panel or left nothing of it.
    if (!HasArea(*panel) || panel->width * panel->height < kLeastShareOfTheWindow * window.width * window.height) return {};

    Plan plan{*panel, {}, 0};
    Hash key;
    // The panel is part of the key, so the same shapes in a panel of another place or size ask for
    // a new picture.
    key.Add(*panel);
    // What is drawn over the picture, within the panel: a shape after one of them that may touch it is drawn over it
    // too.
    std::vector<Rect> over;
    pieces([&](std::size_t i, const Piece& piece, const Rect& box) {
        const Rect within = Intersection(box, *panel);
        if (!HasArea(within)) return;
        const std::uint64_t look = LookOf(frame.batches[i], frame.pages[i], piece);
        looks.push_back(look);
        const bool still = std::ranges::binary_search(before, look);
        const bool underMoving = std::ranges::any_of(over, [&](const Rect& moving) { return moving.Overlaps(within); });
        // Holds is asked again because a later shape may have shrunk the panel across one that lay
        // inside it when the first pass met it.
        if (still && (piece.upright || Holds(*panel, box)) && !underMoving) {
            plan.held.push_back({i, piece.first});
            key.Add(look);
        } else {
            over.push_back(within);
        }
    });
    plan.key = key.Value();
    return plan;
}

// Relies on the plan's shapes being in drawing order, as Find lists them, so one step forward
// through them serves all batches. Held shapes that are not upright lie wholly within the panel
// and vanish; an upright one leaves its parts outside the panel.
void PanelCache::LeaveOut(const Plan& plan, std::span<DrawList::Batch> batches) {
    auto held = plan.held.begin();
    for (std::size_t i = 0; i < batches.size() && held != plan.held.end(); ++i) {
        if (held->batch != i) continue;
        DrawList::Batch& batch = batches[i];
        // Built apart, because the walk still reads the batch's own indices.
        std::vector<int> kept;
        kept.reserve(batch.indices.size());
        ForEachPiece(batch, [&](const Piece& piece) {
            const auto indices = std::span<const int>(batch.indices).subspan(piece.first, piece.count);
            if (held == plan.held.end() || held->batch != i || held->first != piece.first) {
                kept.insert(kept.end(), indices.begin(), indices.end());
                return;
            }
            ++held;
            // What lies within the panel is in the picture.
            if (piece.upright) CutAround(plan.panel, batch.vertices, indices, kept);
        });
        batch.indices = std::move(kept);
    }
}

// Gives one batch for each that has held shapes, moved so that the panel's corner is the origin:
// with the panel at (100, 50), a vertex at (120, 70) goes to (20, 20). The batches must be those
// the plan was made from, since the outer loop moves on only when the walk meets the shape it
// waits for.
std::vector<DrawList::Batch> PanelCache::HeldBatches(const Plan& plan, std::span<const DrawList::Batch> batches) {
    std::vector<DrawList::Batch> held;
    for (auto shape = plan.held.begin(); shape != plan.held.end();) {
        const DrawList::Batch& batch = batches[shape->batch];
        DrawList::Batch part;
        // Copies the drawing state alone, without vertices and indices.
        static_cast<DrawList::State&>(part) = batch;
        const Rect clip = Intersection(batch.clip, plan.panel);
        part.clip = Rect::Between(clip.Min() - plan.panel.Min(), clip.Max() - plan.panel.Min());
        // All vertices come along, so the indices stay valid without renumbering.
        part.vertices = batch.vertices;
        for (DrawList::Vertex& vertex : part.vertices) vertex.position -= plan.panel.Min();
        // The held shapes of this batch, in their order.
        const std::size_t index = shape->batch;
        ForEachPiece(batch, [&](const Piece& piece) {
            if (shape == plan.held.end() || shape->batch != index || shape->first != piece.first) return;
            ++shape;
            part.indices.insert(part.indices.end(), batch.indices.begin() + piece.first,
                                batch.indices.begin() + piece.first + piece.count);
        });
        // Cut to the panel, so that a rectangle that reaches beyond it stays one for the device.
        CutUprightRects(OnWholePixels(part.clip, plan.panel.Size()), part.vertices, part.indices);
        held.push_back(std::move(part));
    }
    return held;
}

PanelCache::~PanelCache() { Drop(); }

void PanelCache::Drop() {
    // After a change of generation the texture is already gone with its device, and must not be
    // destroyed a second time.
    if (m_picture && m_generation == Window::TargetGeneration()) SDL_DestroyTexture(m_picture);
    m_picture = nullptr;
    m_held.reset();
}

// For a panel that stays still, the first frame has no earlier looks and holds nothing, the second
// notes the key, the third paints the picture and uses it, and later ones reuse it. Whenever
// nothing is returned, the batches are untouched and are to be drawn in full.
std::optional<PanelCache::Held> PanelCache::ForFrame(SDL_Renderer* device, int generation,
                                                     std::span<DrawList::Batch> batches, const Frame& frame,
                                                     const PaintBatch& paint) {
    if (m_generation != generation) {
        // The textures went with the device that made them.
        m_picture = nullptr;
        m_held.reset();
        m_generation = generation;
    }
    const std::optional<Plan> plan = Find(frame, m_looks);
    if (!plan) {
        m_seen.reset();
        Drop();
        return {};
    }
    // The picture and its key stay, so it can serve at once if the same shapes are held again.
    if (plan->held.empty()) return {};
    if (m_held != plan->key) {
        // Painted only once the frame before held the same.
        if (m_seen != plan->key) {
            m_seen = plan->key;
            return {};
        }
        // On failure the key stays noted as seen, so the next frame with the same key tries again.
        if (!Paint(device, frame, *plan, paint)) return {};
        m_held = plan->key;
    }
    LeaveOut(*plan, batches);
    return Held{m_picture, plan->panel};
}

bool PanelCache::Paint(SDL_Renderer* device, const Frame& frame, const Plan& plan, const PaintBatch& paint) {
    const int width = static_cast<int>(plan.panel.width), height = static_cast<int>(plan.panel.height);
    int heldWidth = 0, heldHeight = 0;
    if (m_picture) SDL_QueryTexture(m_picture, nullptr, nullptr, &heldWidth, &heldHeight);
    // Without a picture the held size is 0 by 0, so this also covers the first painting.
    if (heldWidth != width || heldHeight != height) {
        Drop();
        m_picture = SDL_CreateTexture(device, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
        if (!m_picture) return false;
        Texture::StoreLikeTheWindow(m_picture, width, height);
        SDL_SetTextureScaleMode(m_picture, SDL_ScaleModeNearest);
        // The picture is cleared to an opaque background, so it replaces what it is drawn on
        // instead of blending with it.
        SDL_SetTextureBlendMode(m_picture, SDL_BLENDMODE_NONE);
    }
    // From here the old content is being overwritten, so its key must not outlive a failure below.
    m_held.reset();
    if (SDL_SetRenderTarget(device, m_picture) != 0) {
        Drop();
        return false;
    }
    SDL_RenderSetClipRect(device, nullptr);
    SDL_SetRenderDrawColor(device, frame.background.r, frame.background.g, frame.background.b, 255);
    SDL_RenderClear(device);
    const std::vector<DrawList::Batch> held = HeldBatches(plan, frame.batches);
    // Each part holds the held shapes of one batch, which follow one another.
    std::size_t shape = 0;
    for (const DrawList::Batch& part : held) {
        // Parts and plan go forward together: shapes held from batches 2, 2 and 5 make two parts,
        // which take pages 2 and 5.
        const std::size_t batch = plan.held[shape].batch;
        while (shape < plan.held.size() && plan.held[shape].batch == batch) ++shape;
        paint(part, frame.pages[batch], height);
    }
    SDL_RenderSetClipRect(device, nullptr);
    // Hands drawing back to the window; otherwise the rest of the frame would land in the picture.
    SDL_SetRenderTarget(device, nullptr);
    return true;
}

} // namespace engine
