#pragma once

#include "engine/app/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// An orthographic view of the world, centred on its object. Only the main camera draws: of the enabled ones that of
/// the highest `priority`, and of those the last to be enabled. Without any, the view is that of a new camera at the
/// origin.
class Camera : public Component {
public:
    static constexpr float kDefaultSize = 7.68f;

    /// Half the height of the view, in world units.
    float orthographicSize = kDefaultSize;
    Color backgroundColor = Color::Black();
    int priority = 0;

    static Ref<Camera> Main();

    /// These three take the main camera's view.
    static Affine MainScreenFromWorld();
    static Vec2 WorldToScreen(Vec2 world) { return MainScreenFromWorld().Point(world); }

    /// The window's width over its height.
    static float Aspect();
    /// What it sees of the world.
    Rect View() const;
    Affine ScreenFromWorld() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
