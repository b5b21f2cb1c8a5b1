/*
 * Builds a background as a tree: a root, one object for each layer, and below that a sprite picked
 * at random. The layer object carries the tag, the name suffix and the depth as its z, while the
 * child holds the picture's own scale, flip and offset, so moving a layer leaves these alone.
 */
#include "game/level/scenery/Backgrounds.h"

#include <filesystem>

#include "engine/app/Log.h"
#include "engine/app/Random.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/DataAttributes.h"
#include "game/level/scenery/LevelParallax.h"

namespace Trevalon {
namespace {

constexpr int kOrderAtDepthZero = 1000;

void AddSprite(Ref<SceneObject> parent, const BackgroundLayer& layer) {
    const std::string path = layer.spritePaths.empty() ? "" : Random::Pick(layer.spritePaths);
    // A layer without a picture keeps its object but gets no sprite below it.
    if (path.empty()) return;

    const Ref<SceneObject> object = SceneObject::Create("Sprite", parent);
    // A negative x mirrors the picture: a flipped layer of scale 2 gets x -2 and y 2.
    object->GetTransform()->SetLocalScale({layer.isFlipped ? -layer.scale : layer.scale, layer.scale, 1});
    object->GetTransform()->SetLocalPosition({layer.offset.x, layer.offset.y, 0});

    // Sprites are looked up without the file extension but with their folders: trees/palm.png
    // becomes trees/palm.
    const std::string id = std::filesystem::path(path).replace_extension();
    const auto renderer = object->AddComponent<SpriteRenderer>();
    // A hidden layer is still built in full; only its renderer is off.
    renderer->SetEnabled(!layer.isHidden);
    renderer->sprite = Sprite::Find(id);
    renderer->sortingLayer = SortingLayer::Background;
    // The order falls as the depth grows: depth 0 gets 1000 and depth 300 gets 700.
    renderer->sortingOrder = kOrderAtDepthZero - layer.depth;
    if (!renderer->sprite) Log::Error("Could not find layer sprite: " + id);
}

} // namespace

REFLECT(BackgroundLayer)
    .Field("spritePaths", &BackgroundLayer::spritePaths)
    .Mark(AssetPathAttribute{"Sprite", &TypeOf<Sprite>(), true})
    .Field("isWrapping", &BackgroundLayer::isWrapping)
    .Field("depth", &BackgroundLayer::depth)
    .Field("offset", &BackgroundLayer::offset)
    .Field("scale", &BackgroundLayer::scale)
    .Field("isCollapsed", &BackgroundLayer::isCollapsed)
    .Field("isHidden", &BackgroundLayer::isHidden)
    .Field("isFlipped", &BackgroundLayer::isFlipped)
    .Field("disableVerticalParallax", &BackgroundLayer::disableVerticalParallax);

REFLECT(Background)
    .Field("theme", &Background::theme)
    .Field("name", &Background::name)
    .Field("layers", &Background::layers);

REFLECT(Backgrounds).Field("backgroundList", &Backgrounds::backgroundList);

Ref<SceneObject> Backgrounds::CreateBackground(int idx) const {
    // An index outside the list throws here, before any object has been created.
    const Background& background = backgroundList.at(idx);
    const Ref<SceneObject> root = SceneObject::Create(background.name);
    for (const BackgroundLayer& layer : background.layers) {
        const char* suffix = layer.disableVerticalParallax ? LevelParallax::kNoVerticalParallax : "";
        // The children are counted before the new one joins, so names run Layer0, Layer1 and so
        // on, or Layer0_NoY with the mark.
        const Ref<SceneObject> object = SceneObject::Create(fmt::format("Layer{}{}", root->ChildCount(), suffix), root);
        object->GetTransform()->SetLocalPosition({0, 0, layer.depth});
        object->SetTag(layer.isWrapping ? LevelParallax::tagWrap : LevelParallax::tagParallax);
        AddSprite(object, layer);
    }
    return root;
}

} // namespace Trevalon
