#pragma once

#include <array>

#include "engine/app/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"

namespace engine {

class Sprite;

/// What a renderer or a UI graphic draws with. It takes shapes in the space of the object being drawn, or in world
/// space after `InWorldSpace`, and applies the view, the clip rectangle and the tint of the groups above. It is a
/// small value: each change of state gives a new painter.
class Painter {
public:
    /// The whole of a sprite, as a uv rectangle.
    static constexpr Rect kWhole{0, 0, 1, 1};

    Painter(DrawList& list, const Affine& screenFromWorld, const Rect& clip);

    Painter InSpace(const Affine& worldFromLocal) const;
    Painter InWorldSpace() const { return InSpace({}); }
    Painter InScreenSpace() const;
    /// One step down the hierarchy.
    Painter Within(const Affine& currentFromInner) const;
    Painter Tinted(Color tint) const;
    Painter ClippedTo(const Rect& local) const;
    /// Moved by less than a pixel, so that the local origin falls between pixels and text is not blurred.
    Painter SnappedToPixels() const;

    /// A null sprite paints plain colour.
    void Draw(const Sprite* sprite, const Mesh& mesh, Color tint = {}, Blend blend = Blend::Alpha) const;
    /// The same, from the page that suits the whole sprite when it covers `screenArea` pixels, so that shapes of many
    /// sizes can share one page and so one draw call.
    void Draw(const Sprite* sprite, const Mesh& mesh, Color tint, Blend blend, float screenArea) const;
    /// Stretches the part `uv` of the sprite over `rect`. A negative width or height mirrors.
    void Draw(const Sprite* sprite, const Rect& rect, const Rect& uv, Color tint, Blend blend = Blend::Alpha) const;
    /// `uv` is in the page's own coordinates.
    void DrawFromPage(Texture* page, const Rect& rect, const Rect& uv, Color tint, Blend blend = Blend::Alpha) const;
    /// The same for a part of the page whose texels are all solid, such as the middle of a panel: unless it is tinted
    /// see-through, it hides what lies behind it, which is then left out.
    void DrawSolidFromPage(Texture* page, const Rect& rect, const Rect& uv, Color tint) const;

    /// The same for a mesh whose every texel is solid, such as the band along the middle of a ground's lip: unless it
    /// is tinted see-through, it is painted without blending, and its upright rectangles, which lie on what is painted
    /// behind them, raise the line that hides what lies behind once it reaches them.
    void DrawSolid(const Sprite* sprite, const Mesh& mesh, Color tint) const;

    /// Whether any of the rectangle could show.
    bool Sees(const Rect& local) const;
    bool IsTransparent() const { return m_tint.a <= 0; }
    float PixelsPerUnit() const;

private:
    float PixelsPerSquareUnit() const;
    /// Of `rect` on screen, anticlockwise from its first corner, with the tint already the painter's.
    std::array<DrawList::Vertex, 4> Corners(const Rect& rect, const Rect& uv, Color tint) const;
    /// `hiding`, in screen points, is what the strips paint solid and untinted, to be named to the frame as hiding
    /// what lies behind.
    void DrawInStrips(const Sprite& sprite, Texture* page, const Rect& rect, Color tint,
                      std::span<const Rect> hiding = {}) const;
    /// On screen, where the whole sprite drawn over `rect` hides what lies behind it; empty where it hides nothing.
    /// Valid until the next call.
    std::span<const Rect> HidingOf(const Sprite& sprite, const Rect& rect, const Rect& uv, Color tint,
                                   Blend blend) const;

    DrawList* m_list;
    Affine m_screenFromWorld;
    Affine m_screenFromLocal;
    Rect m_clip;
    Color m_tint;
};

} // namespace engine
