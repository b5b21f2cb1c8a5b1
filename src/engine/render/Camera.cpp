/*
 * Keeps the enabled cameras in a list, picks the main one from it anew at each request, and builds
 * the map from world units to window pixels out of a camera's position and half height.
 */
#include "engine/render/Camera.h"

#include <vector>

#include "engine/reflect/Reflect.h"
#include "engine/render/Window.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

std::vector<Camera*> enabledCameras;

Affine ViewOf(Vec2 center, float halfHeight) {
    // Pixels per world unit: a window 1536 high with the default 7.68 gives 1536 / 15.36 = 100.
    // The offset then puts `center` in the middle of the window.
    const float scale = Window::Height() / (2 * halfHeight);
    return {{scale, 0}, {0, scale}, Window::Size() / 2.0f - center * scale};
}

} // namespace

REFLECT(Camera, Component)
    .Field("orthographicSize", &Camera::orthographicSize)
    .Field("backgroundColor", &Camera::backgroundColor)
    .Field("priority", &Camera::priority);

Ref<Camera> Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : enabledCameras) {
        // The list is in order of enabling, so `>=` lets the later of two equals win.
        if (!main || camera->priority >= main->priority) main = camera;
    }
    return main;
}

Affine Camera::MainScreenFromWorld() {
    const Ref<Camera> main = Main();
    return main ? main->ScreenFromWorld() : ViewOf({0, 0}, kDefaultSize);
}

float Camera::Aspect() { return static_cast<float>(Window::Width()) / Window::Height(); }

Rect Camera::View() const {
    const Vec2 center = GetTransform()->Position();
    const Vec2 half(orthographicSize * Aspect(), orthographicSize);
    return Rect::Between(center - half, center + half);
}

Affine Camera::ScreenFromWorld() const { return ViewOf(GetTransform()->Position(), orthographicSize); }

void Camera::OnEnable() { enabledCameras.push_back(this); }

void Camera::OnDisable() { std::erase(enabledCameras, this); }

} // namespace engine
