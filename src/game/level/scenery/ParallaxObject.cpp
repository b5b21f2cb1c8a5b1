#include "game/level/scenery/ParallaxObject.h"

#include <algorithm>
#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "game/core/ExtensionMethods.h"
#include "game/level/scenery/LevelParallax.h"

namespace Trevalon {
namespace {

constexpr int kMinWrapParts = 3;
constexpr float kRacingSize = 7.68f;
constexpr float kRacingSizeScalar = 0.01f;
/// A layer of a smaller factor moves with the camera but for a drift of under a pixel across a race.
constexpr float kMovesWithTheCamera = 1e-4f;
/// Around what the view covers of a layer that keeps its place on screen, in fractions of its picture: a sky drifts
/// by a tenth of a pixel across a race, and this is a few pixels.
constexpr float kShownMargin = 1.0f / 512;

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
    // As the camera zooms out a far layer grows with it, nearly keeping its size on screen, and a near one shrinks on
    // screen with the level in front of it.
    layer->SetLocalScale(scale);
    layer->SetPosition({x, y, layer->Position().z});
    if (KeepsItsPlaceOnScreen()) ShowOnlyWhatTheCameraSees();
    if (!isWrapping) return;

    const int wrapIdx = static_cast<int>(std::abs((x - camera.x) / (scale.x * boundsWidth * scaleMultiplier)));
    if (wrapIdx != lastWrapIdx) Wrap(wrapIdx);
}

bool ParallaxObject::KeepsItsPlaceOnScreen() const {
    return !isWrapping && !enableVerticalParallax && parallaxFactor < kMovesWithTheCamera;
}

void ParallaxObject::ShowOnlyWhatTheCameraSees() {
    for (const Ref<SpriteRenderer>& renderer :
         ExtensionMethods::GetOnlyComponentsInChildren<SpriteRenderer>(original)) {
        if (!renderer->sprite || renderer->tiledSize != Vec2(0) || renderer->uvOffset != Vec2(0)) continue;
        const Rect seen = SeenPart(*renderer);
        const Rect& shown = renderer->shownPart;
        if (shown.Contains(seen.Min()) && shown.Contains(seen.Max()) && showsPart) continue;
        // Widened rather than moved, so that a view that sways reads the page again once at most.
        const Vec2 low = glm::max(seen.Min() - kShownMargin, Vec2(0)),
                   high = glm::min(seen.Max() + kShownMargin, Vec2(1));
        ShowPart(*renderer, showsPart ? Rect::Between(glm::min(low, shown.Min()), glm::max(high, shown.Max()))
                                      : Rect::Between(low, high));
    }
    showsPart = true;
}

Rect ParallaxObject::SeenPart(const SpriteRenderer& renderer) const {
    const Rect local = renderer.GetTransform()->LocalToWorld().Inverse().Bounds(cam->View());
    const Rect picture = renderer.sprite->Bounds();
    const Vec2 low = glm::clamp((local.Min() - picture.Min()) / picture.Size(), Vec2(0), Vec2(1));
    const Vec2 high = glm::clamp((local.Max() - picture.Min()) / picture.Size(), low, Vec2(1));
    return renderer.flipX || renderer.flipY ? Painter::kWhole : Rect::Between(low, high);
}

void ParallaxObject::ShowPart(SpriteRenderer& renderer, const Rect& part) {
    renderer.shownPart = part;
    const Sprite& sprite = *renderer.sprite;
    if (sprite.page != sprite.halfPage) return;
    // Only a page of this picture alone can hold part of it; its rows run downward.
    const Vec2 a = sprite.PageUv(part.Min()), b = sprite.PageUv(part.Max());
    sprite.page->HoldOnly(Rect::Between(glm::min(a, b), glm::max(a, b)));
}

void ParallaxObject::ResetTransform() {
    container->GetTransform()->SetPosition(startPosition);
    container->GetTransform()->SetLocalScale(startScale);
    if (isWrapping) Wrap(0);
}

void ParallaxObject::Destroy() {
    if (showsPart && original) {
        // The picture may be shown whole elsewhere.
        for (const Ref<SpriteRenderer>& renderer :
             ExtensionMethods::GetOnlyComponentsInChildren<SpriteRenderer>(original)) {
            if (renderer->sprite) ShowPart(*renderer, Painter::kWhole);
        }
    }
    showsPart = false;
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
