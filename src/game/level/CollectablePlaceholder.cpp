/*
 * Swaps a collectable in the level for a trigger box and deals out pooled pick-ups from it.
 * FromCollectable wraps the item and keeps it as the template; Spawn then copies its place, box,
 * type and reward for each racer.
 */
#include "game/level/CollectablePlaceholder.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "game/characters/Character.h"
#include "game/core/events/LevelDesignEvent.h"
#include "game/core/pools/AssetPool.h"
#include "game/core/pools/R.h"
#include "game/level/RaceWorld.h"

namespace Trevalon {
namespace {

/// Puts `object` beside `model` in the hierarchy, and exactly over it.
void PlaceLike(SceneObject& object, const SceneObject& model) {
    const Transform* from = model.GetTransform();
    object.SetParent(model.Parent());
    object.SetLayer(model.GetLayer());
    object.SetTag(model.Tag());
    // A mirrored model is not copied as such: a scale of -1 becomes 1.
    object.GetTransform()->SetLocalScale(glm::abs(from->LocalScale()));
    object.GetTransform()->SetRotation(from->Rotation());
    object.GetTransform()->SetPosition(from->Position());
}

void ShapeLike(BoxCollider& box, const BoxCollider& model) {
    box.SetCenter(model.Center());
    box.SetSize(model.Size());
    box.SetTrigger(true);
}

} // namespace

REFLECT(CollectablePlaceholder, Component);

Ref<CollectablePlaceholder> CollectablePlaceholder::FromCollectable(Ref<Collectable> item) {
    const Ref<SceneObject> object = SceneObject::Create(item->Name() + "Placeholder");
    PlaceLike(*object, *item->GetObject());
    // Comes after PlaceLike, which reads the item's original parent.
    item->GetObject()->SetParent(object);

    const auto placeholder = object->AddComponent<CollectablePlaceholder>();
    placeholder->Type = item->Type();
    if (item->Type() == CollectableType::WEAPON)
        LevelDesignEvent::Emit(LevelDesignEvent::ORB_CREATED, item->GetTransform());
    placeholder->m_template = item;

    // The item's box must have its final size before ShapeLike copies it.
    item->UpdateColliderSize();
    const Ref<BoxCollider> itemBox = item->GetComponent<BoxCollider>();
    ShapeLike(*object->AddComponent<BoxCollider>(), *itemBox);
    // From here only the placeholder's own box is met; the item's box stays as the source of sizes
    // for Spawn.
    itemBox->SetEnabled(false);
    return placeholder;
}

Ref<SceneObject> CollectablePlaceholder::Spawn(Ref<SceneObject> caster) {
    if (std::ranges::count(ShouldSpawnForCaster, caster.Id()) > 0) return nullptr;
    // Recorded before the checks below, so a caster that gets nothing here is not tried again.
    ShouldSpawnForCaster.push_back(caster.Id());

    const Ref<Character> racer = RaceWorld::GetCharacterByGO(caster);
    if (!racer) return nullptr;
    // The player's pick-up carries its own look, so the template's is hidden. A bot's pick-up is
    // cleared of any look instead, and the template stays visible.
    if (racer->IsPlayer) m_template->GetObject()->SetActive(false);

    const Ref<SceneObject> object = AssetPool::Get(R::Collectable);
    if (!object) return nullptr;
    PlaceLike(*object, *GetObject());
    ShapeLike(*object->GetComponent<BoxCollider>(), *m_template->GetComponent<BoxCollider>());
    object->SetActive(true);

    const Ref<Collectable> pickUp = object->GetComponent<Collectable>();
    pickUp->Owner = caster;
    pickUp->SetType(Type);
    pickUp->RewardID = m_template->RewardID;
    pickUp->IsPlayerOnly = m_template->IsPlayerOnly;
    if (racer->IsPlayer) {
        pickUp->ApplyTheme(m_template->theme);
    } else {
        pickUp->Clear();
    }
    return object;
}

} // namespace Trevalon
