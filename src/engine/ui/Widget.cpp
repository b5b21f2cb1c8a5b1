/*
 * Gives a widget its RectTransform, throwing with the object's path when there is none, and lets a
 * graphic stop the pointer within its own rectangle.
 */
#include "engine/ui/Widget.h"

#include <stdexcept>

#include "engine/reflect/Reflect.h"

namespace engine {

REFLECT(Widget, Component);
REFLECT(Graphic, Widget).Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);

RectTransform* Widget::GetRectTransform() const {
    RectTransform* rect = RectTransform::Of(GetTransform());
    if (!rect) throw std::logic_error(GetObject()->Path() + " needs a RectTransform");
    return rect;
}

// The flag comes first, so a graphic that ignores the pointer is not asked for its RectTransform
// here.
bool Graphic::Catches(Vec2 point) const { return raycastTarget && GetRectTransform()->LocalRect().Contains(point); }

} // namespace engine
