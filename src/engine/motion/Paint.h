#pragma once

#include "engine/app/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// One way to the colour of whatever has one: sprite renderers, images and labels, and canvas groups with their alpha.
class Paint {
public:
    static Ref<Component> FindColored(const SceneObject& object);
    /// Prefers a canvas group.
    static Ref<Component> FindFadable(const SceneObject& object);

    /// These throw for a component without a colour.
    static Color Get(const Component& component);
    static void Set(Component& component, Color color);

    static Vec4 ToVector(Color color) { return {color.r, color.g, color.b, color.a}; }
    static Color ToColor(Vec4 vector) { return {vector.r, vector.g, vector.b, vector.a}; }
};

} // namespace engine
