/*
 * Reads and writes an object's colour through whichever component carries it, so that callers need
 * not know which. A CanvasGroup takes part with its alpha alone: it reads as white, and setting it
 * drops red, green and blue.
 */
#include "engine/motion/Paint.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Widget.h"

namespace engine {

Ref<Component> Paint::FindColored(const SceneObject& object) {
    if (const Ref<SpriteRenderer> sprite = object.GetComponent<SpriteRenderer>()) return sprite;
    return object.GetComponent<Graphic>();
}

Ref<Component> Paint::FindFadable(const SceneObject& object) {
    // The group wins over a sprite or graphic beside it, so colour tracks do not show on such an
    // object, while alpha tracks do.
    if (const Ref<CanvasGroup> group = object.GetComponent<CanvasGroup>()) return group;
    return FindColored(object);
}

Color Paint::Get(const Component& component) {
    if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(&component)) return sprite->color;
    if (const auto* graphic = dynamic_cast<const Graphic*>(&component)) return graphic->color;
    // Casting a reference throws std::bad_cast for a component of another kind.
    return Color::White().WithAlpha(dynamic_cast<const CanvasGroup&>(component).alpha);
}

void Paint::Set(Component& component, Color color) {
    if (auto* sprite = dynamic_cast<SpriteRenderer*>(&component)) {
        sprite->color = color;
    } else if (auto* graphic = dynamic_cast<Graphic*>(&component)) {
        graphic->color = color;
    } else {
        dynamic_cast<CanvasGroup&>(component).alpha = color.a;
    }
}

} // namespace engine
