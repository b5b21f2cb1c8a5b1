#pragma once

#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "game/core/Prelude.h"

namespace engine {
class SpriteRenderer;
} // namespace engine

namespace Trevalon {

/// One layer of a running background. A repeating layer is a row of copies that leapfrog as the camera advances.
class ParallaxObject {
public:
    ParallaxObject(Ref<SceneObject> layer, bool wraps);

    void Init(Ref<SceneObject> parent, Ref<Camera> camera, float scaleM);
    void CalculateParallaxFactor(float maxDistance);
    /// Follows the camera.
    void Update();
    void SetScaleMultiplier(float scaleM) { scaleMultiplier = scaleM; }
    void ResetTransform();
    /// Puts the layer back where it came from, and destroys what was made for it.
    void Destroy();

private:
    void BuildContainer(Ref<SceneObject> parent);
    static Ref<Transform> InstantiatePart(Ref<SceneObject> root, Ref<SceneObject> layer);
    void Wrap(int wrapIdx);
    /// How far the camera has zoomed out, from 0 to 1.
    static float GetCamSizeScalar(float size);
    /// Whether the layer keeps its place and its size on the screen, as the sky does.
    bool KeepsItsPlaceOnScreen() const;
    /// For such a layer: draws only what the camera's view covers of its picture, with a margin, and has the page
    /// hold no more; a view that reaches beyond it widens it.
    void ShowOnlyWhatTheCameraSees();
    /// Of the picture of `renderer`, in fractions of it from its bottom left, what the view covers.
    Rect SeenPart(const SpriteRenderer& renderer) const;
    void ShowPart(SpriteRenderer& renderer, const Rect& part);

    Ref<SceneObject> original;
    Ref<SceneObject> container;
    float boundsWidth = 0;
    Ref<SceneObject> startParent;
    Vec3 startPosition{0};
    Vec3 startScale{1};
    std::vector<Ref<Transform>> wrapParts;
    int lastWrapIdx = -1;
    /// 1 stays with the world, 0 moves with the camera.
    float parallaxFactor = 0;
    bool isWrapping = false;
    bool enableVerticalParallax = true;
    bool isInit = false;
    float scaleMultiplier = 1;
    Ref<Camera> cam;
    /// Whether the picture's whole is shown again when the layer is taken down.
    bool showsPart = false;
};

} // namespace Trevalon
