#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Widget.h"

namespace engine {

/// How an image shows less than the whole: from the left, from the bottom, or clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial };

/// A sprite stretched over a rectangle, as nine slices when the sprite has a border.
class Image : public Graphic {
public:
    /// UI art is baked this much larger than the canvas.
    static constexpr float kPixelsPerCanvasUnit = 1.5f;

    /// How the picture meets a rectangle of another shape.
    enum class Fit {
        Stretch,
        Contain, ///< as large as fits
        Cover,   ///< fills the rectangle and is cropped
        Tile,
    };

    /// Nothing is drawn without one; plain colour is the sprite "ui/white", which is painted without reading its page.
    const Sprite* sprite = nullptr;
    /// Shown in its place for a while, as by a disabled button.
    const Sprite* overrideSprite = nullptr;
    Fit fit = Fit::Stretch;
    Blend blend = Blend::Alpha;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// The share that shows, from 0 to 1.
    float fillAmount = 1;
    /// Scales the slices at the border, and tiles.
    float detailScale = 1;

    float PreferredWidth() override;
    float PreferredHeightAt(float width) override;
    void Draw(const Painter& painter) override;

private:
    void DrawSliced(const Painter& painter, const Sprite& shown, Rect rect) const;
    void DrawTiled(const Painter& painter, const Sprite& shown, const Rect& rect) const;
    /// A null sprite fills with plain colour.
    void DrawFilled(const Painter& painter, const Sprite* shown, Rect rect, Rect uv) const;
};

} // namespace engine
