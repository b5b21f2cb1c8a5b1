#include "game/level/scenery/ParallaxObject.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Scene.h"
#include "game/level/scenery/LevelParallax.h"
#include "game/shell/Globals.h"

namespace Trevalon {
namespace {

constexpr int kMinWrapParts = 3;
constexpr float kRacingSize = 7.68f;
constexpr float kRacingSizeScalar = 0.01f;

} // namespace

ParallaxObject::ParallaxObject(Ref<SceneObject> layer, bool wraps)
    : original(layer),
      isWrapping(wraps),
      enableVerticalParallax(layer->Name().find(LevelParallax::kNoVerticalParallax) == std::string::npos) {}

void ParallaxObject::Init(Ref<SceneObject> parent, Ref<Camera> camera, float scaleM) {
    boundsWidth = LevelParallax::CalcBounds2D(original).width;
    if (boundsWidth == 0) isWrapping = false;
    startPosition = original->GetTransform()->Position();
    startScale = original->GetTransform()->LocalScale();
    startParent = original->Parent();
    cam = camera;
    scaleMultiplier = scaleM;
    BuildContainer(parent);
    isInit = true;
}

void ParallaxObject::BuildContainer(Ref<SceneObject> parent) {
    container = SceneObject::Create(original->Name(), parent);
    container->GetTransform()->SetPosition(startPosition);
    container->GetTransform()->SetRotation(original->GetTransform()->Rotation());
    original->SetParent(container);
    if (!isWrapping) return;

    const float viewWidth = 2 * cam->orthographicSize * std::floor(Camera::Aspect());
    const int numWrapParts = std::max(kMinWrapParts, static_cast<int>(std::ceil(viewWidth / boundsWidth)) + 1);
    for (int part = 0; part < numWrapParts; ++part) {
        wrapParts.push_back(part == 1 ? Ref<Transform>(original->GetTransform())
                                      : InstantiatePart(container, original));
    }
    Wrap(0);
}

Ref<Transform> ParallaxObject::InstantiatePart(Ref<SceneObject> root, Ref<SceneObject> layer) {
    return Scene::Instantiate(layer, {.parent = root})->GetTransform();
}

void ParallaxObject::CalculateParallaxFactor(float maxDistance) {
    parallaxFactor = Clamp01(std::abs((maxDistance - original->GetTransform()->Position().z) / maxDistance));
}

void ParallaxObject::Wrap(int wrapIdx) {
    for (int part = 0; part < std::ssize(wrapParts); ++part) {
        wrapParts[part]->SetLocalPosition({static_cast<float>(wrapIdx + part - 1) * boundsWidth, 0, 0});
    }
    lastWrapIdx = wrapIdx;
}

float ParallaxObject::GetCamSizeScalar(float size) {
    return Clamp01((size - kRacingSize) / kRacingSize + kRacingSizeScalar);
}

void ParallaxObject::Update() {
    if (!isInit || !cam || !container) return;
    Transform* layer = container->GetTransform();
    const Vec3 camera = cam->GetTransform()->Position();
    const Vec3 scale = startScale * (GetCamSizeScalar(cam->orthographicSize) * (1 - parallaxFactor) + 1);
    const float x = startPosition.x + (1 - scale.x * parallaxFactor) * camera.x;
    const float y = enableVerticalParallax ? Lerp(startPosition.y, camera.y, 1 - parallaxFactor) : camera.y;
    // While the camera zooms, the layer keeps the size on screen it has at the race's own size: a layer whose size
    // follows every zoom is never steady long enough for its page to be remade at the scale drawn, and stays filtered.
    const Vec3 drawn = startScale * (GetCamSizeScalar(Globals::CAMERA_SIZE_RACE) * (1 - parallaxFactor) + 1) *
                       (cam->orthographicSize / Globals::CAMERA_SIZE_RACE);
    layer->SetLocalScale({drawn.x, drawn.y, scale.z});
    layer->SetPosition({x, y, layer->Position().z});
    if (!isWrapping) return;

    const int wrapIdx = static_cast<int>(std::abs((x - camera.x) / (drawn.x * boundsWidth * scaleMultiplier)));
    if (wrapIdx != lastWrapIdx) Wrap(wrapIdx);
}

void ParallaxObject::ResetTransform() {
    container->GetTransform()->SetPosition(startPosition);
    container->GetTransform()->SetLocalScale(startScale);
    if (isWrapping) Wrap(0);
}

void ParallaxObject::Destroy() {
    if (original && startParent) {
        original->SetParent(startParent);
        original->GetTransform()->SetLocalScale(startScale);
        original->GetTransform()->SetPosition(startPosition);
    }
    if (container) container->Destroy();
    wrapParts.clear();
    isInit = false;
}

} // namespace Trevalon
