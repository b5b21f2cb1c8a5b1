#include "engine/render/BakedShades.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <initializer_list>

#include "engine/render/Occluders.h"
#include "engine/render/Texture.h"
#include "engine/render/UprightRects.h"
#include "engine/render/Window.h"

namespace engine {
namespace {

/// How far a corner of the page may lie from where one map of points to texels puts it, in texels.
constexpr float kOffTheMap = 1.0f / 64;
/// How far a shade may reach beyond the page and still lie over it, in points: a page laid out to cover the window may
/// land a rounding error within it (at 1920x1080 the home screen's background starts 0.00002 above the window's
/// bottom), which changes no pixel that either paints.
constexpr float kBeyondThePage = 1.0f / 64;
/// Of a batch's record under a dimmer: its page, how it is read and its clip; then each corner of each triangle.
constexpr std::size_t kHeaderWords = 12;
/// Where in that record its number of corners lies.
constexpr std::size_t kCornersWord = 5;
constexpr std::size_t kWordsPerCorner = 5;
/// The share of the window within which what lies under a dimmer may move and still be painted from the copy around it.
constexpr float kMostMoving = 0.25f;

bool IsUntinted(const DrawList::Batch& batch) {
    return std::ranges::all_of(batch.vertices, [](const DrawList::Vertex& vertex) {
        return vertex.color.r == 255 && vertex.color.g == 255 && vertex.color.b == 255 && vertex.color.a == 255;
    });
}

bool IsPage(const DrawList::Batch& batch) {
    return batch.texture && batch.blend == Blend::Opaque && batch.sampling == Sampling::Nearest &&
           !batch.indices.empty() && IsUntinted(batch);
}

bool IsShade(const DrawList::Batch& batch) {
    return !batch.texture && batch.blend == Blend::Alpha && !batch.indices.empty();
}

/// The one map of points to texels that takes every corner of the page where it is drawn from, if there is one.
std::optional<std::pair<Vec2, Vec2>> MapOf(const DrawList::Batch& page, const BakedShades::CopyTexels& copyTexels) {
    std::vector<Vec2> texels;
    texels.reserve(page.vertices.size());
    for (const DrawList::Vertex& vertex : page.vertices) texels.push_back(copyTexels(*page.texture, vertex.uv));
    Vec2 scale{0}, offset{0};
    for (int axis : {0, 1}) {
        const auto far = std::ranges::max_element(page.vertices, {}, [&](const DrawList::Vertex& vertex) {
            return std::abs(vertex.position[axis] - page.vertices[0].position[axis]);
        });
        const float across = far->position[axis] - page.vertices[0].position[axis];
        if (std::abs(across) < 1) return {};
        scale[axis] = (texels[far - page.vertices.begin()][axis] - texels[0][axis]) / across;
        offset[axis] = texels[0][axis] - page.vertices[0].position[axis] * scale[axis];
    }
    for (size_t i = 0; i < texels.size(); ++i) {
        const Vec2 mapped = page.vertices[i].position * scale + offset;
        if (glm::any(glm::greaterThan(glm::abs(mapped - texels[i]), Vec2(kOffTheMap)))) return {};
    }
    return std::pair{scale, offset};
}

/// Whether every triangle of the shade, within its clip, lies within one of the boxes of what the page paints.
bool LiesOver(const DrawList::Batch& shade, const DrawList::Batch& page) {
    for (size_t i = 0; i + 2 < shade.indices.size(); i += 3) {
        const auto corners = shade.TriangleAt(i);
        Vec2 low = corners[0].position, high = low;
        for (const DrawList::Vertex& corner : corners) {
            low = glm::min(low, corner.position);
            high = glm::max(high, corner.position);
        }
        low = glm::max(low, shade.clip.Min());
        high = glm::min(high, shade.clip.Max());
        if (glm::any(glm::greaterThanEqual(low, high))) continue;
        const auto holds = [&](const Rect& box) {
            return glm::all(glm::greaterThanEqual(low + kBeyondThePage, box.Min())) &&
                   glm::all(glm::lessThanEqual(high - kBeyondThePage, box.Max()));
        };
        if (!std::ranges::any_of(page.boxes, holds)) return false;
    }
    return true;
}

/// A shade as it was added, before what lies in front of it cut it, which does not show in the page anyway.
const DrawList::Batch& ShadeAt(const DrawList& frame, std::size_t index) {
    const DrawList::Batch* uncut = frame.Uncut(index);
    return uncut ? *uncut : frame.Batches()[index];
}

int Pixels(float value) { return static_cast<int>(std::lround(value)); }

/// Has the driver paint all that it was given so far, and waits until it has.
void FinishDriver(SDL_Renderer* device) {
    using Finish = void(APIENTRY*)();
    static const auto finish = reinterpret_cast<Finish>(SDL_GL_GetProcAddress("glFinish"));
    SDL_RenderFlush(device);
    if (finish) finish();
}

/// Plain colour, blended, with a shape that covers the whole window, as a dialog's dimmer does. What the frame cut of
/// it around what lies in front does not matter: it is the shapes as they were added.
bool DimsAll(const DrawList::Batch& batch, Vec2 size) {
    if (batch.texture || batch.blend != Blend::Alpha) return false;
    return std::ranges::any_of(batch.boxes, [&](const Rect& box) {
        return glm::all(glm::lessThanEqual(box.Min(), Vec2(kBeyondThePage))) &&
               glm::all(glm::greaterThanEqual(box.Max(), size - kBeyondThePage));
    });
}

} // namespace

std::optional<BakedShades::Plan> BakedShades::Find(const DrawList& frame, const CopyTexels& copyTexels) {
    const std::span<const DrawList::Batch> batches = frame.Batches();
    for (size_t page = 0; page + 1 < batches.size(); ++page) {
        if (!IsPage(batches[page])) continue;
        size_t end = page + 1;
        while (end < batches.size() && IsShade(ShadeAt(frame, end)) && LiesOver(ShadeAt(frame, end), batches[page])) {
            ++end;
        }
        if (end == page + 1) continue;
        const auto map = MapOf(batches[page], copyTexels);
        if (!map) continue;
        return Plan{page, end, end, map->first, map->second};
    }
    return {};
}

std::optional<BakedShades::Plan> BakedShades::UnderDimmer(const DrawList& frame, const Plan& shades, Vec2 size) {
    // The page's texels are the window's pixels, its rows downward, so the device paints the copy as the window.
    const auto near = [](float a, float b) { return std::abs(a - b) <= kOffTheMap; };
    if (!near(shades.scale.x, 1) || !near(shades.scale.y, -1) || !near(shades.offset.x, 0) ||
        !near(shades.offset.y, size.y)) {
        return {};
    }
    const std::span<const DrawList::Batch> batches = frame.Batches();
    for (std::size_t dimmer = batches.size(); dimmer-- > shades.shadesEnd;) {
        if (!DimsAll(batches[dimmer], size)) continue;
        Plan plan = shades;
        plan.end = dimmer + 1;
        return plan;
    }
    return {};
}

DrawList::Batch BakedShades::Around(const DrawList& frame, const Plan& plan, Vec2 size) {
    const std::span<const DrawList::Batch> batches = frame.Batches();
    Occluders inFront;
    for (std::size_t i = batches.size(); i-- > plan.end;) inFront.Take(batches[i]);
    DrawList::Batch window;
    window.texture = batches[plan.page].texture;
    window.blend = Blend::Opaque;
    window.sampling = Sampling::Nearest;
    window.clip = Rect::Between(Vec2(0), size);
    for (const Vec2& corner : {Vec2(0, 0), Vec2(size.x, 0), size, Vec2(0, size.y)}) {
        window.vertices.push_back({corner, Pixel{255, 255, 255, 255}, (corner * plan.scale + plan.offset) / size});
    }
    window.indices.assign(std::begin(kQuadIndices), std::end(kQuadIndices));
    inFront.Crop(window);
    return window;
}

BakedShades::Key BakedShades::KeyOf(const SDL_Texture* page, const DrawList& frame, const Plan& plan) {
    Key key{page, {plan.scale.x, plan.scale.y, plan.offset.x, plan.offset.y}};
    const auto add = [&](std::initializer_list<float> values) { key.shades.insert(key.shades.end(), values); };
    for (size_t i = plan.page + 1; i < plan.shadesEnd; ++i) {
        const DrawList::Batch& shade = ShadeAt(frame, i);
        add({shade.clip.x, shade.clip.y, shade.clip.width, shade.clip.height,
             static_cast<float>(shade.indices.size())});
        for (int index : shade.indices) {
            const DrawList::Vertex& vertex = shade.vertices[index];
            add({vertex.position.x, vertex.position.y,
                 static_cast<float>(vertex.color.r | vertex.color.g << 8 | vertex.color.b << 16 |
                                    vertex.color.a << 24)});
        }
    }
    return key;
}

std::vector<std::vector<std::uint32_t>> BakedShades::RecordsOf(const DrawList& frame, const Plan& plan) {
    std::vector<std::vector<std::uint32_t>> records;
    for (size_t i = plan.shadesEnd; i < plan.end; ++i) {
        const DrawList::Batch& batch = frame.Batches()[i];
        std::vector<std::uint32_t>& record = records.emplace_back();
        const auto bits = [&](std::initializer_list<float> values) {
            for (const float value : values) record.push_back(std::bit_cast<std::uint32_t>(value));
        };
        const auto address = reinterpret_cast<std::uintptr_t>(batch.texture);
        const Vec2 pageSize = batch.texture ? batch.texture->Size() : Vec2(0);
        record.insert(record.end(),
                      {static_cast<std::uint32_t>(address), static_cast<std::uint32_t>(address >> 16 >> 16),
                       batch.texture ? batch.texture->Changes() : 0u, static_cast<std::uint32_t>(batch.sampling),
                       static_cast<std::uint32_t>(batch.blend), static_cast<std::uint32_t>(batch.indices.size())});
        bits({pageSize.x, pageSize.y, batch.clip.x, batch.clip.y, batch.clip.width, batch.clip.height});
        for (int index : batch.indices) {
            const DrawList::Vertex& vertex = batch.vertices[index];
            bits({vertex.position.x, vertex.position.y, vertex.uv.x, vertex.uv.y});
            record.push_back(std::bit_cast<std::uint32_t>(vertex.color));
        }
    }
    return records;
}

std::optional<Rect> BakedShades::Moved(const std::vector<std::vector<std::uint32_t>>& before,
                                       const std::vector<std::vector<std::uint32_t>>& now) {
    if (before.size() != now.size()) return {};
    std::optional<Rect> moved = Rect{};
    const auto take = [&](const std::uint32_t* triangle) {
        Vec2 low{INFINITY}, high{-INFINITY};
        for (int corner = 0; corner < 3; ++corner) {
            const Vec2 at{std::bit_cast<float>(triangle[kWordsPerCorner * corner]),
                          std::bit_cast<float>(triangle[kWordsPerCorner * corner + 1])};
            low = glm::min(low, at);
            high = glm::max(high, at);
        }
        // The pixels that it may paint, as far as filtering reaches.
        low = glm::floor(low) - 1.0f;
        high = glm::ceil(high) + 1.0f;
        if (moved->width <= 0) return void(moved = Rect::Between(low, high));
        moved = Rect::Between(glm::min(low, moved->Min()), glm::max(high, moved->Max()));
    };
    constexpr std::size_t kWordsPerTriangle = 3 * kWordsPerCorner;
    const auto sameTriangle = [](const std::uint32_t* a, const std::uint32_t* b) {
        return std::equal(a, a + kWordsPerTriangle, b);
    };
    for (std::size_t i = 0; i < now.size(); ++i) {
        const std::vector<std::uint32_t>&a = before[i], &b = now[i];
        for (std::size_t word = 0; word < kHeaderWords; ++word) {
            if (word != kCornersWord && a[word] != b[word]) return {};
        }
        if (a.size() == b.size()) {
            for (std::size_t at = kHeaderWords; at < a.size(); at += kWordsPerTriangle) {
                if (sameTriangle(&a[at], &b[at])) continue;
                take(&a[at]);
                take(&b[at]);
            }
            continue;
        }
        // A batch that gains or loses shapes, as the home screen's race button does as it breathes: the triangles that
        // it keeps at its start and at its end are painted in the same order in both frames, so only the pixels of
        // those between, in either frame, can differ.
        const std::size_t aTriangles = (a.size() - kHeaderWords) / kWordsPerTriangle;
        const std::size_t bTriangles = (b.size() - kHeaderWords) / kWordsPerTriangle;
        const auto triangle = [](const std::vector<std::uint32_t>& record, std::size_t n) {
            return &record[kHeaderWords + n * kWordsPerTriangle];
        };
        std::size_t first = 0;
        while (first < aTriangles && first < bTriangles && sameTriangle(triangle(a, first), triangle(b, first))) ++first;
        std::size_t last = 0;
        while (last < aTriangles - first && last < bTriangles - first &&
               sameTriangle(triangle(a, aTriangles - 1 - last), triangle(b, bTriangles - 1 - last))) {
            ++last;
        }
        for (std::size_t n = first; n < aTriangles - last; ++n) take(triangle(a, n));
        for (std::size_t n = first; n < bTriangles - last; ++n) take(triangle(b, n));
    }
    return moved;
}

BakedShades::~BakedShades() { Drop(); }

void BakedShades::Drop() {
    if (m_picture && m_generation == Window::TargetGeneration()) SDL_DestroyTexture(m_picture);
    m_picture = nullptr;
    m_held = {};
    m_under.held = false;
}

std::optional<BakedShades::Baked> BakedShades::ForFrame(SDL_Renderer* device, int generation, const DrawList& frame,
                                                        const PaintBatch& paintBatch) {
    if (m_generation != generation) {
        // The textures went with the device that made them.
        m_picture = nullptr;
        m_held = {};
        m_generation = generation;
    }
    // SDL's software renderer paints a shade's seams into a texture otherwise than into the window.
    if (Window::GraphicsName() != "opengl") return {};
    const auto copyOf = [](Texture& page) { return page.Upload(Sampling::Nearest); };
    const CopyTexels copyTexels = [&](Texture& page, Vec2 uv) {
        int width = 0, height = 0;
        SDL_QueryTexture(copyOf(page), nullptr, nullptr, &width, &height);
        return page.OnCopy(uv) * Vec2(width, height);
    };
    const std::optional<Plan> plan = Find(frame, copyTexels);
    if (!plan) {
        m_seen = {};
        m_under = {};
        Drop();
        return {};
    }
    SDL_Texture* page = copyOf(*frame.Batches()[plan->page].texture);
    Key key = KeyOf(page, frame, *plan);
    const bool asBefore = key == m_seen;
    m_seen = std::move(key);

    int width = 0, height = 0;
    SDL_QueryTexture(page, nullptr, nullptr, &width, &height);
    const Vec2 size = Window::Size();
    const std::optional<Plan> under =
        asBefore && paintBatch && Vec2(width, height) == size ? UnderDimmer(frame, *plan, size) : std::nullopt;
    if (under) {
        std::vector<std::vector<std::uint32_t>> records = RecordsOf(frame, *under);
        const std::optional<Rect> moved = Moved(m_under.records, records);
        m_under.records = std::move(records);
        const bool held = m_under.held && m_held == m_seen && m_under.end == under->end;
        // Where much of it moves, the copy would be painted over nearly whole.
        const auto fewMove = [&](const Rect& moving) { return moving.width * moving.height <= kMostMoving * size.x * size.y; };
        if (held && moved) {
            if (moved->width > 0) {
                m_under.moving = m_under.moving.width > 0 ? Rect::Between(glm::min(m_under.moving.Min(), moved->Min()),
                                                                          glm::max(m_under.moving.Max(), moved->Max()))
                                                          : *moved;
            }
            if (!fewMove(m_under.moving)) {
                m_under.held = false;
                m_held = {};
            }
        } else if (moved && fewMove(*moved)) {
            // Painted as the frame before painted it, but for a few shapes that move, such as a button that breathes:
            // now into the copy.
            Paint(device, page, frame, *under, paintBatch);
            if (!m_picture) return {};
            m_held = m_seen;
            m_under.held = true;
            m_under.end = under->end;
            m_under.moving = {};
        } else if (m_under.held) {
            // What it holds can no longer be told from what is drawn: the shades' copy is painted anew.
            m_under.held = false;
            m_held = {};
        }
        if (m_under.held) {
            Baked baked{*under, m_picture, Around(frame, *under, size)};
            if (m_under.moving.width > 0) baked.moving = m_under.moving;
            return baked;
        }
    } else {
        if (m_under.held) m_held = {};
        m_under = {};
    }
    if (!asBefore) return {};
    if (m_held != m_seen) {
        Paint(device, page, frame, *plan, paintBatch);
        if (!m_picture) return {};
        m_held = m_seen;
    }
    return Baked{*plan, m_picture};
}

void BakedShades::Paint(SDL_Renderer* device, SDL_Texture* page, const DrawList& frame, const Plan& plan,
                        const PaintBatch& paintBatch) {
    int width = 0, height = 0;
    SDL_QueryTexture(page, nullptr, nullptr, &width, &height);
    int heldWidth = 0, heldHeight = 0;
    if (m_picture) SDL_QueryTexture(m_picture, nullptr, nullptr, &heldWidth, &heldHeight);
    if (heldWidth != width || heldHeight != height) {
        Drop();
        m_picture = SDL_CreateTexture(device, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
        if (!m_picture) return;
        Texture::StoreLikeTheWindow(m_picture, width, height);
        SDL_SetTextureScaleMode(m_picture, SDL_ScaleModeNearest);
        SDL_SetTextureBlendMode(m_picture, SDL_BLENDMODE_NONE);
    }
    FinishDriver(device);
    if (SDL_SetRenderTarget(device, m_picture) != 0) return Drop();
    SDL_SetTextureBlendMode(page, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(device, page, nullptr, nullptr);
    SDL_SetRenderDrawBlendMode(device, SDL_BLENDMODE_BLEND);
    std::vector<SDL_Vertex> corners;
    for (size_t i = plan.page + 1; i < plan.shadesEnd; ++i) {
        const DrawList::Batch& shade = ShadeAt(frame, i);
        const Vec2 a = shade.clip.Min() * plan.scale + plan.offset, b = shade.clip.Max() * plan.scale + plan.offset;
        const Vec2 low = glm::min(a, b), high = glm::max(a, b);
        const SDL_Rect clip{Pixels(low.x), Pixels(low.y), Pixels(high.x) - Pixels(low.x),
                            Pixels(high.y) - Pixels(low.y)};
        SDL_RenderSetClipRect(device, &clip);
        corners.clear();
        for (const DrawList::Vertex& vertex : shade.vertices) {
            const Vec2 at = vertex.position * plan.scale + plan.offset;
            corners.push_back({{at.x, at.y}, {vertex.color.r, vertex.color.g, vertex.color.b, vertex.color.a}, {0, 0}});
        }
        SDL_RenderGeometry(device, nullptr, corners.data(), corners.size(), shade.indices.data(), shade.indices.size());
    }
    // The copy is the window's pixels here, so what lies under the dimmer is painted as the window would paint it. The
    // software GL driver paints a tile of the target a row at a time only while all that it was given there since it
    // last painted is upright rectangles, which the shades are not: so it paints them first, and what lies over them
    // takes the path that it takes in the window.
    if (plan.shadesEnd < plan.end) FinishDriver(device);
    for (size_t i = plan.shadesEnd; i < plan.end; ++i) paintBatch(i);
    SDL_RenderSetClipRect(device, nullptr);
    FinishDriver(device);
    SDL_SetRenderTarget(device, nullptr);
}

} // namespace engine
