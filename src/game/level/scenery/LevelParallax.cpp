#include "game/level/scenery/LevelParallax.h"

#include <cmath>
#include <optional>

#include "engine/reflect/Reflect.h"
#include "engine/render/Renderer.h"
#include "game/core/ExtensionMethods.h"
#include "game/level/LevelCamera.h"
#include "game/shell/Globals.h"

namespace Trevalon {
namespace {

/// The depth at which a layer would move exactly with the camera.
constexpr float kMaxDistance = 300.001f;

} // namespace

REFLECT(LevelParallax, Component).Field("cam", &LevelParallax::cam);

void LevelParallax::Init(Ref<SceneObject> background) {
    parallaxTargets.clear();
    if (!background) return;
    if (!cam) cam = LevelCamera::Get()->GetComponent<Camera>();
    // Layers keep their size in the world as they come in, so the last background's scale must be off by then.
    GetTransform()->SetLocalScale(Vec3(1));
    LoadPrallaxObjects(background);
    SetEnabled(true);

    for (ParallaxObject& layer : parallaxTargets) {
        layer.Init(GetObject(), cam, GetScaleMultiplier());
        layer.CalculateParallaxFactor(kMaxDistance);
    }
    FitToScreen();
    // In place before the race's pages are read, so that a layer showing only part of its page has it read so.
    for (ParallaxObject& layer : parallaxTargets) layer.Update();
}

void LevelParallax::LoadPrallaxObjects(Ref<SceneObject> fromObject) {
    fromObject->SetParent(GetObject());
    for (const auto& layer : fromObject->Children()) {
        if (layer->Tag() == tagParallax || layer->Tag() == tagWrap)
            AddNewParallaxObject(layer, layer->Tag() == tagWrap);
    }
}

void LevelParallax::AddNewParallaxObject(Ref<SceneObject> layer, bool isWrapping) {
    parallaxTargets.emplace_back(layer, isWrapping);
}

void LevelParallax::FitToScreen() {
    m_scaleMultiplier = GetScaleMultiplier();
    GetTransform()->SetLocalScale({m_scaleMultiplier, m_scaleMultiplier, 1});
    for (ParallaxObject& layer : parallaxTargets) layer.SetScaleMultiplier(m_scaleMultiplier);
}

void LevelParallax::Destroy() {
    SetEnabled(false);
    for (ParallaxObject& layer : parallaxTargets) layer.Destroy();
    parallaxTargets.clear();
    ExtensionMethods::DestroyChildren(GetObject());
}

void LevelParallax::OnLateUpdate() {
    if (GetScaleMultiplier() != m_scaleMultiplier) FitToScreen();
    for (ParallaxObject& layer : parallaxTargets) layer.Update();
}

float LevelParallax::GetScaleMultiplier() {
    return std::nearbyint(Camera::Aspect() / Globals::CAMERA_ASPECT * 100) / 100;
}

Rect LevelParallax::CalcBounds2D(Ref<SceneObject> target) {
    std::optional<Rect> all;
    for (const auto& renderer : ExtensionMethods::GetOnlyComponentsInChildren<Renderer>(target)) {
        const Rect own = renderer->Bounds();
        all = all ? Rect::Between(glm::min(all->Min(), own.Min()), glm::max(all->Max(), own.Max())) : own;
    }
    return all ? target->GetTransform()->LocalToWorld().Inverse().Bounds(*all) : Rect();
}

} // namespace Trevalon
