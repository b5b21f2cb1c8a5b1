/*
 * Takes a pet from the pool, dresses it for Type and seats the caster's racer on it. OnCast needs
 * the pet placed by SpawnUnder before it can read the mount's position. OnDeactivate puts the
 * racer back, tells listeners and returns the pet to the pool.
 */
#include "game/skills/kinds/BEHAVIOUR_PET.h"

#include <utility>

#include "engine/motion/Animator.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "game/audio_fx/SoundSet.h"
#include "game/characters/Character.h"
#include "game/characters/rig/Inventory.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/pools/AssetPool.h"
#include "game/core/pools/R.h"
#include "game/shell/AnimationActionEvent.h"
#include "game/skills/SkillEvent.h"
#include "game/skills/SkillParser.h"
#include "game/skills/SkillSystem.h"

namespace Trevalon {

REFLECT(BEHAVIOUR_PET, SkillBehaviour).Field("Type", &BEHAVIOUR_PET::Type).Field("Animator", &BEHAVIOUR_PET::Animator);

void BEHAVIOUR_PET::OnInit(const Value& data) { Type = SkillParser::ReadText(data["Type"]); }

void BEHAVIOUR_PET::OnCast() {
    const auto racer = CasterRacer();
    if (racer) spawnedPet = AssetPool::Get(R::PetAnimation);
    // Covers both a caster without a racer and a pool that gave nothing; racer is known to be set
    // after it.
    if (!spawnedPet) return;
    racer->CurrentPetBehaviour = Shared<BEHAVIOUR_PET>();
    SpawnUnder(*racer);

    petMountTransform = spawnedPet->Find("MountPosition")->GetTransform();
    // Uses the mount's world position, so the pet must already have its parent, position and
    // scale.
    racer->CharacterView->GetTransform()->SetPosition(petMountTransform->Position());
    SkillSystem::AddModifier(caster, SkillConstants::MODIFIER_MOUNTED);
    SkillEvent::Emit(SkillEvent::ON_PET_CAST, shared_from_this(),
                     {.target = caster, .caster = caster, .character = racer, .transform = petMountTransform});
}

void BEHAVIOUR_PET::SpawnUnder(Character& racer) {
    spawnedPet->SetParent(caster);
    Transform* transform = spawnedPet->GetTransform();
    // Place, rotation and scale are reset, since a pooled pet may still have those of its last
    // ride.
    transform->SetLocalPosition(Vec3(0));
    transform->SetRotation(0);
    transform->SetLocalScale(Vec3(1));

    // The pet is activated only at the end of this method, so the searches must include inactive
    // objects or they could find nothing.
    spawnedPet->GetComponentInChildren<Inventory>(Search::IncludeInactive)->Load(Type)->DisableBoneMeshRenderers();
    spawnedPet->GetComponentInChildren<SoundSet>(Search::IncludeInactive)->Load(Type);
    Animator = spawnedPet->GetComponentInChildren<engine::Animator>(Search::IncludeInactive);
    AnimationActionEvent::Emit(AnimationActionEvent::MOUNT_PET, Animator, {.playPositional = true});
    ExtensionMethods::UpdateSpriteSortOrder(spawnedPet, racer.VirtualDepth());
    // Shown last, when its parts, sounds, mount animation and sort order are in place.
    spawnedPet->SetActive(true);
}

void BEHAVIOUR_PET::OnDeactivate() {
    // Once the race is over there is no racer, and the pet goes with its object.
    const auto racer = CasterRacer();
    if (!spawnedPet || !racer || !racer->CharacterView) return;
    // Back to the origin of its own parent, which undoes the offset from the mount.
    racer->CharacterView->GetTransform()->SetLocalPosition(Vec3(0));
    SkillSystem::RemoveModifier(caster, SkillConstants::MODIFIER_MOUNTED);
    // Sent before the pet is recycled and the mount cleared, so listeners still get a valid
    // transform.
    SkillEvent::Emit(SkillEvent::ON_PET_DEACTIVATE, shared_from_this(),
                     {.caster = caster, .character = racer, .transform = petMountTransform});

    // The exchange clears spawnedPet as it goes back, so a second call returns early and can't
    // recycle the same pet twice.
    AssetPool::Recycle(std::exchange(spawnedPet, nullptr));
    petMountTransform = nullptr;
    Animator = nullptr;
    racer->CurrentPetBehaviour = nullptr;
}

} // namespace Trevalon
