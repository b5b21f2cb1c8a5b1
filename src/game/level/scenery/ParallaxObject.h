#pragma once

#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "game/core/Prelude.h"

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
};

} // namespace Trevalon
