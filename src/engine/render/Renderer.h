#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/app/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Painter;

/// From back to front. Screens are on `UI`, so what is on `Overlay` is drawn over them.
enum class SortingLayer { Background, Default, Foreground, UI, Overlay };

/// Something that is drawn in the world while it is active and enabled: by layer, then by order, then from the highest
/// z to the lowest. An heir that overrides `OnEnable` or `OnDisable` calls these too.
///
/// Below a UI rectangle it is part of that screen instead: drawn at its place in the hierarchy, clipped and faded with
/// it, and sorted only against the other renderers of its own rig or effect.
class Renderer : public Component {
public:
    SortingLayer sortingLayer = SortingLayer::Default;
    std::int32_t sortingOrder = 0;

    /// An unknown name is logged as a fault.
    void SetSortingLayer(std::string_view name);

    /// The box around what is drawn, in the world. What lies outside the view is skipped.
    virtual Rect Bounds() const;
    /// The same in the object's own space. Override this or, when drawing in world space, `Bounds`.
    virtual Rect LocalBounds() const { return {}; }
    /// The painter starts in the object's own space.
    virtual void Draw(const Painter& painter) = 0;

    /// Those that are active and enabled, in no order.
    static const std::vector<Renderer*>& Active();
    /// Sorts them and draws them.
    static void DrawInOrder(std::vector<Renderer*>& renderers, const Painter& painter);
    static bool IsBehind(const Renderer* a, const Renderer* b);

    /// Whether a canvas draws it, and the camera therefore does not.
    virtual bool IsPartOfScreen() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Decides between equal orders; the higher is in front.
    virtual std::pair<float, int> TieBreaker() const;

private:
    int m_activeIndex = -1;
};

} // namespace engine
