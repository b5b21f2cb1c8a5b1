#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr int kQuadIndices[] = {0, 1, 2, 0, 2, 3};

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// How much area the whole sprite would cover, judging by the first triangle.
float SpriteArea(const Mesh& mesh) {
    const Mesh::Vertex& a = mesh.vertices[mesh.indices[0]];
    const Mesh::Vertex& b = mesh.vertices[mesh.indices[1]];
    const Mesh::Vertex& c = mesh.vertices[mesh.indices[2]];
    return Cross(b.position - a.position, c.position - a.position) / Cross(b.uv - a.uv, c.uv - a.uv);
}

bool HidesWhatIsBehind(const Texture* page, Color tint, Blend blend) {
    return blend == Blend::Alpha && page && page->IsOpaque() && tint.a >= 1;
}

} // namespace

Painter::Painter(DrawList& list, const Affine& screenFromWorld, const Rect& clip)
    : m_list(&list), m_screenFromWorld(screenFromWorld), m_screenFromLocal(screenFromWorld), m_clip(clip) {}

Painter Painter::InSpace(const Affine& worldFromLocal) const {
    Painter painter = *this;
    painter.m_screenFromLocal = m_screenFromWorld * worldFromLocal;
    return painter;
}

Painter Painter::InScreenSpace() const {
    Painter painter = *this;
    painter.m_screenFromLocal = {};
    return painter;
}

Painter Painter::Within(const Affine& currentFromInner) const {
    Painter painter = *this;
    painter.m_screenFromLocal = m_screenFromLocal * currentFromInner;
    return painter;
}

Painter Painter::Tinted(Color tint) const {
    Painter painter = *this;
    painter.m_tint = m_tint * tint;
    return painter;
}

Painter Painter::ClippedTo(const Rect& local) const {
    const Rect screen = m_screenFromLocal.Bounds(local);
    const Vec2 low = glm::max(m_clip.Min(), screen.Min());
    Painter painter = *this;
    painter.m_clip = Rect::Between(low, glm::max(low, glm::min(m_clip.Max(), screen.Max())));
    return painter;
}

Painter Painter::SnappedToPixels() const {
    Painter painter = *this;
    painter.m_screenFromLocal.origin = glm::round(m_screenFromLocal.origin);
    return painter;
}

void Painter::Draw(const Sprite* sprite, const Mesh& mesh, Color tint, Blend blend) const {
    if (mesh.Empty()) return;
    Draw(sprite, mesh, tint, blend, sprite ? SpriteArea(mesh) * PixelsPerSquareUnit() : 0);
}

void Painter::Draw(const Sprite* sprite, const Mesh& mesh, Color tint, Blend blend, float screenArea) const {
    tint = tint * m_tint;
    if (mesh.Empty() || tint.a <= 0) return;
    Texture* page = sprite ? sprite->PageFor(screenArea) : nullptr;
    if (HidesWhatIsBehind(page, tint, blend) &&
        std::ranges::all_of(mesh.vertices, [](const Mesh::Vertex& vertex) { return vertex.color.a >= 1; })) {
        blend = Blend::Opaque;
    }
    std::vector<DrawList::Vertex> vertices;
    vertices.reserve(mesh.vertices.size());
    for (const Mesh::Vertex& vertex : mesh.vertices) {
        vertices.push_back({m_screenFromLocal.Point(vertex.position), Pixel::From(vertex.color * tint),
                  sprite ? sprite->PageUv(vertex.uv) : Vec2(0)});
    }
    m_list->Add({page, blend, m_clip}, vertices, mesh.indices);
}

void Painter::Draw(const Sprite* sprite, const Rect& rect, const Rect& uv, Color tint, Blend blend) const {
    if (!sprite) return DrawFromPage(nullptr, rect, {}, tint, blend);
    Texture* page = sprite->PageFor(rect.width * rect.height / (uv.width * uv.height) * PixelsPerSquareUnit());
    const bool isUpright = m_screenFromLocal.xAxis.y == 0 && m_screenFromLocal.yAxis.x == 0;
    if (!sprite->strips.empty() && uv == kWhole && blend == Blend::Alpha && isUpright) {
        return DrawInStrips(*sprite, page, rect, tint);
    }
    DrawFromPage(page, rect, Rect::Between(sprite->PageUv(uv.Min()), sprite->PageUv(uv.Max())), tint, blend);
}

/// Leaves out the empty parts of a large picture, and paints its solid parts without blending.
void Painter::DrawInStrips(const Sprite& sprite, Texture* page, const Rect& rect, Color tint) const {
    using Strip = Sprite::Strip;
    tint = tint * m_tint;
    if (tint.a <= 0) return;
    const std::vector<Strip>& strips = sprite.strips;
    std::vector<DrawList::Vertex> vertices;
    std::vector<int> indices;
    const auto addParts = [&](float Strip::*from, float Strip::*to) {
        for (size_t i = 0; i < strips.size(); ++i) {
            const float left = static_cast<float>(i) / strips.size(), right = static_cast<float>(i + 1) / strips.size();
            const float low = strips[i].*from, high = strips[i].*to;
            if (high <= low) continue;
            for (const int index : kQuadIndices) indices.push_back(static_cast<int>(vertices.size()) + index);
            for (const Vec2& uv : {Vec2(left, low), Vec2(right, low), Vec2(right, high), Vec2(left, high)}) {
                vertices.push_back({m_screenFromLocal.Point(rect.Min() + rect.Size() * uv), Pixel::From(tint), sprite.PageUv(uv)});
            }
        }
    };
    const auto paint = [&](Blend blend) {
        if (!indices.empty()) m_list->Add({page, blend, m_clip}, std::exchange(vertices, {}), std::exchange(indices, {}));
    };
    addParts(&Strip::solidBottom, &Strip::solidTop);
    paint(tint.a >= 1 ? Blend::Opaque : Blend::Alpha);
    addParts(&Strip::bottom, &Strip::solidBottom);
    addParts(&Strip::solidTop, &Strip::top);
    paint(Blend::Alpha);
}

void Painter::DrawFromPage(Texture* page, const Rect& rect, const Rect& uv, Color tint, Blend blend) const {
    tint = tint * m_tint;
    if (tint.a <= 0) return;
    if (HidesWhatIsBehind(page, tint, blend)) blend = Blend::Opaque;
    const Pixel color = Pixel::From(tint);
    const float right = rect.x + rect.width;
    const float top = rect.y + rect.height;
    const DrawList::Vertex corners[] = {
        {m_screenFromLocal.Point({rect.x, rect.y}), color, {uv.x, uv.y}},
        {m_screenFromLocal.Point({right, rect.y}), color, {uv.x + uv.width, uv.y}},
        {m_screenFromLocal.Point({right, top}), color, {uv.x + uv.width, uv.y + uv.height}},
        {m_screenFromLocal.Point({rect.x, top}), color, {uv.x, uv.y + uv.height}},
    };
    m_list->Add({page, blend, m_clip}, corners, kQuadIndices);
}

bool Painter::Sees(const Rect& local) const {
    return m_clip.width > 0 && m_clip.height > 0 && m_screenFromLocal.Bounds(local).Overlaps(m_clip);
}

float Painter::PixelsPerUnit() const { return std::sqrt(PixelsPerSquareUnit()); }

float Painter::PixelsPerSquareUnit() const { return std::abs(Cross(m_screenFromLocal.xAxis, m_screenFromLocal.yAxis)); }

} // namespace engine
