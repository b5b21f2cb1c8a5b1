#include "engine/render/BakedShades.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "engine/render/Texture.h"
#include "engine/render/Window.h"

namespace engine {
namespace {

/// How far a corner of the page may lie from where one map of points to texels puts it, in texels.
constexpr float kOffTheMap = 1.0f / 64;
/// How far a shade may reach beyond the page and still lie over it, in points: a page laid out to cover the window may
/// land a rounding error within it (at 1920x1080 the home screen's background starts 0.00002 above the window's
/// bottom), which changes no pixel that either paints.
constexpr float kBeyondThePage = 1.0f / 64;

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
        return Plan{page, end, map->first, map->second};
    }
    return {};
}

BakedShades::Key BakedShades::KeyOf(const SDL_Texture* page, const DrawList& frame, const Plan& plan) {
    Key key{page, {plan.scale.x, plan.scale.y, plan.offset.x, plan.offset.y}};
    const auto add = [&](std::initializer_list<float> values) { key.shades.insert(key.shades.end(), values); };
    for (size_t i = plan.page + 1; i < plan.end; ++i) {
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

BakedShades::~BakedShades() { Drop(); }

void BakedShades::Drop() {
    if (m_picture && m_generation == Window::TargetGeneration()) SDL_DestroyTexture(m_picture);
    m_picture = nullptr;
    m_held = {};
}

std::optional<BakedShades::Baked> BakedShades::ForFrame(SDL_Renderer* device, int generation, const DrawList& frame) {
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
        Drop();
        return {};
    }
    SDL_Texture* page = copyOf(*frame.Batches()[plan->page].texture);
    Key key = KeyOf(page, frame, *plan);
    if (key != m_seen) {
        m_seen = std::move(key);
        return {};
    }
    if (m_held != m_seen) {
        Paint(device, page, frame, *plan);
        if (!m_picture) return {};
        m_held = m_seen;
    }
    return Baked{*plan, m_picture};
}

void BakedShades::Paint(SDL_Renderer* device, SDL_Texture* page, const DrawList& frame, const Plan& plan) {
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
    if (SDL_SetRenderTarget(device, m_picture) != 0) return Drop();
    SDL_SetTextureBlendMode(page, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(device, page, nullptr, nullptr);
    SDL_SetRenderDrawBlendMode(device, SDL_BLENDMODE_BLEND);
    std::vector<SDL_Vertex> corners;
    for (size_t i = plan.page + 1; i < plan.end; ++i) {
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
    SDL_RenderSetClipRect(device, nullptr);
    SDL_SetRenderTarget(device, nullptr);
}

} // namespace engine
