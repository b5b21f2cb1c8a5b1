#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/reflect/Reflect.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

using ImageFit = Image::Fit;

/// Every texel of it is opaque white, so a tint of it is plain colour.
constexpr std::string_view kPlainSprite = "ui/white";

/// Plain colour is painted without a page: a software rasteriser then reads and filters no texels, which for a dimmer
/// over the whole screen is most of its cost, and the picture is the same.
const Sprite* PaintedFrom(const Sprite& shown) {
    static const Sprite* const plain = Sprite::Find(kPlainSprite);
    return &shown == plain ? nullptr : &shown;
}

Rect Centered(Vec2 center, Vec2 size) { return Rect::Between(center - size / 2.0f, center + size / 2.0f); }

/// A fan from the middle to the edge, clockwise from the top, with a corner at least every eighth of a turn.
Mesh RadialMesh(const Rect& rect, const Rect& uv, float share) {
    const auto at = [&](Vec2 unit) {
        return Mesh::Vertex{rect.Min() + rect.Size() * unit, uv.Min() + uv.Size() * unit};
    };
    const auto onEdge = [&](float turns) {
        const float angle = 2 * std::numbers::pi_v<float> * turns;
        const Vec2 direction(std::sin(angle), std::cos(angle));
        return at(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    constexpr float kStep = 0.125f;
    Mesh mesh;
    for (float from = 0; from < share; from += kStep) {
        mesh.AddTriangle(at({0.5f, 0.5f}), onEdge(from), onEdge(std::min(from + kStep, share)));
    }
    return mesh;
}

} // namespace

REFLECT_ENUM(FillMethod, {"Horizontal", FillMethod::Horizontal}, {"Vertical", FillMethod::Vertical},
             {"Radial", FillMethod::Radial});
REFLECT_ENUM(ImageFit, {"Stretch", ImageFit::Stretch}, {"Contain", ImageFit::Contain}, {"Cover", ImageFit::Cover},
             {"Tile", ImageFit::Tile});
REFLECT(Image, Graphic)
    .Field("sprite", &Image::sprite)
    .Field("fit", &Image::fit)
    .Field("blend", &Image::blend)
    .Field("fillMethod", &Image::fillMethod)
    .Field("fillAmount", &Image::fillAmount)
    .Field("detailScale", &Image::detailScale);

float Image::PreferredWidth() { return sprite ? sprite->pixelSize.x / kPixelsPerCanvasUnit : 0; }

float Image::PreferredHeightAt(float width) { return sprite ? width * sprite->pixelSize.y / sprite->pixelSize.x : 0; }

void Image::Draw(const Painter& painter) {
    const Sprite* shown = overrideSprite ? overrideSprite : sprite;
    const Rect rect = GetRectTransform()->LocalRect();
    if (!shown || !(fillAmount > 0) || rect.width <= 0 || rect.height <= 0 || !painter.Sees(rect)) return;

    const Vec2 scales = rect.Size() / shown->pixelSize;
    const Sprite* painted = PaintedFrom(*shown);
    if (fit == Fit::Contain) {
        DrawFilled(painter, painted, Centered(rect.Center(), shown->pixelSize * std::min(scales.x, scales.y)),
                   Painter::kWhole);
    } else if (!painted) {
        // Plain colour fills the rectangle whichever way it is fitted.
        DrawFilled(painter, nullptr, rect, Painter::kWhole);
    } else if (fit == Fit::Cover) {
        const Vec2 share = scales / std::max(scales.x, scales.y);
        const Vec2 corner = (Vec2(1) - share) * GetRectTransform()->Pivot();
        DrawFilled(painter, shown, rect, Rect::Between(corner, corner + share));
    } else if (fit == Fit::Tile) {
        DrawTiled(painter, *shown, rect);
    } else if (shown->border != Vec4(0) && fillMethod != FillMethod::Radial) {
        DrawSliced(painter, *shown, rect);
    } else {
        DrawFilled(painter, shown, rect, Painter::kWhole);
    }
}

/// A partly filled one is drawn shorter, so that it keeps both its ends.
void Image::DrawSliced(const Painter& painter, const Sprite& shown, Rect rect) const {
    const Vec2 low(shown.border.x, shown.border.w);
    const Vec2 high(shown.border.z, shown.border.y);
    const Vec2 borders = low + high;
    // A ribbon has no rows to stretch, so its ends grow with its height.
    const float wanted = borders.y > 0 ? detailScale / kPixelsPerCanvasUnit : rect.height / shown.pixelSize.y;
    const Vec2 room = rect.Size() / borders;
    const float whole = std::min({wanted, room.x, room.y});
    (fillMethod == FillMethod::Vertical ? rect.height : rect.width) *= Clamp01(fillAmount);
    const Vec2 scale = glm::min(Vec2(whole), rect.Size() / borders);

    const Vec2 corners[] = {rect.Min(), rect.Min() + low * scale, rect.Max() - high * scale, rect.Max()};
    const Vec2 uvs[] = {Vec2(0), low / shown.pixelSize, 1.0f - high / shown.pixelSize, Vec2(1)};
    // All slices come from one page, or their edges would not match.
    Texture* page = shown.PageFor(shown.pixelSize.x * shown.pixelSize.y * std::pow(whole * painter.PixelsPerUnit(), 2));
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect slice =
                Rect::Between({corners[column].x, corners[row].y}, {corners[column + 1].x, corners[row + 1].y});
            if (slice.width <= 0 || slice.height <= 0) continue;
            const Rect uv = Rect::Between(shown.PageUv({uvs[column].x, uvs[row].y}),
                                          shown.PageUv({uvs[column + 1].x, uvs[row + 1].y}));
            if (row == 1 && column == 1 && shown.solidMiddle && blend == Blend::Alpha) {
                painter.DrawSolidFromPage(page, slice, uv, color);
            } else {
                painter.DrawFromPage(page, slice, uv, color, blend);
            }
        }
    }
}

void Image::DrawTiled(const Painter& painter, const Sprite& shown, const Rect& rect) const {
    Mesh mesh;
    mesh.AddRepeating(rect,
                      Rect::Between({0, 0}, rect.Size() * kPixelsPerCanvasUnit / (shown.pixelSize * detailScale)));
    painter.Draw(&shown, mesh, color, blend);
}

void Image::DrawFilled(const Painter& painter, const Sprite* shown, Rect rect, Rect uv) const {
    const float share = Clamp01(fillAmount);
    if (fillMethod == FillMethod::Radial && share < 1)
        return painter.Draw(shown, RadialMesh(rect, uv, share), color, blend);
    const auto length = fillMethod == FillMethod::Vertical ? &Rect::height : &Rect::width;
    rect.*length *= share;
    uv.*length *= share;
    painter.Draw(shown, rect, uv, color, blend);
}

} // namespace engine
