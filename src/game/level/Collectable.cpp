/*
 * Gives a collectable its visible look from the asset pool and sizes its box collider. ApplyTheme
 * replaces the look held in m_look, Clear removes it, and OnDestroy hands it back to the pool.
 */
#include "game/level/Collectable.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/pools/AssetPool.h"
#include "game/core/pools/R.h"
#include "game/devtools/EditorGlobals.h"

namespace Trevalon {

REFLECT_ENUM(CollectableType, {"WEAPON", CollectableType::WEAPON}, {"STAR", CollectableType::STAR},
             {"STARPACK", CollectableType::STARPACK});

REFLECT(Collectable, Component)
    .Field("m_type", &Collectable::m_type)
    .Field("IsCustom", &Collectable::IsCustom)
    .Field("m_isHidden", &Collectable::m_isHidden)
    .Field("width", &Collectable::width)
    .Field("height", &Collectable::height)
    .Field("IsPlayerOnly", &Collectable::IsPlayerOnly)
    .Field("RewardID", &Collectable::RewardID);

void Collectable::ApplyTheme(LevelTheme levelTheme) {
    Clear();
    theme = levelTheme;
    // Only STAR gets the star look; STARPACK shares the weapon's.
    m_look = AssetPool::Get(m_type == CollectableType::STAR ? R::StarCollectable : R::WeaponCollectable);
    if (!m_look) return;

    Transform* look = m_look->GetTransform();
    look->SetLocalScale(GetTransform()->LocalScale());
    look->SetRotation(GetTransform()->Rotation());
    look->SetPosition(GetTransform()->Position());
    m_look->SetParent(GetObject());
    m_look->SetActive(true);
}

void Collectable::Clear() {
    ExtensionMethods::DestroyChildren(GetObject());
    // Forgetting the destroyed look keeps OnDestroy from recycling it.
    m_look = nullptr;
}

// Needs a BoxCollider on the object. The centre sits at half the height, so the box stands on the
// object's origin: a height of 2 spans 0 to 2.
void Collectable::UpdateColliderSize() {
    const Ref<BoxCollider> box = GetComponent<BoxCollider>();
    box->SetCenter({0, height / 2, 0});
    box->SetSize({width, height, EditorGlobals::COLLIDER_DEPTH});
}

void Collectable::OnDestroy() { AssetPool::Recycle(m_look); }

} // namespace Trevalon
