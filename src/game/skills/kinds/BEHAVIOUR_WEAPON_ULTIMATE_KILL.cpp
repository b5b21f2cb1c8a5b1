/*
 * Runs the kill as a chain of timed steps. The cast checks for a shield, takes the fists from the
 * pool and starts the crash; the end of the slam casts the next stage of the death, and the end of
 * the parting sweep deactivates the behaviour. `crashTween` holds whichever sweep is current, so
 * that OnDeactivate can stop it before the fists go back to the pool.
 */
#include "game/skills/kinds/BEHAVIOUR_WEAPON_ULTIMATE_KILL.h"

#include <utility>

#include "engine/physics/CapsuleController.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "game/characters/Character.h"
#include "game/core/pools/AssetPool.h"
#include "game/core/pools/R.h"
#include "game/level/LevelCamera.h"
#include "game/skills/SkillEvent.h"
#include "game/skills/SkillSystem.h"
#include "game/skills/kinds/BEHAVIOUR_KILL.h"
#include "game/skills/kinds/BEHAVIOUR_SHIELD.h"
#include "game/skills/kinds/BEHAVIOUR_UNDER_MAGIC.h"

namespace Trevalon {
namespace {

constexpr float kRaisedOffset = 20;
constexpr float kHoldSeconds = 0.5f;
constexpr float kSlamSeconds = 0.3f;
constexpr float kRestSeconds = 0.35f;
constexpr float kLeaveSeconds = 0.8f;
constexpr float kGoneOffset = 40;
constexpr float kShakeSeconds = 2;

} // namespace

REFLECT(BEHAVIOUR_WEAPON_ULTIMATE_KILL, Death);

void BEHAVIOUR_WEAPON_ULTIMATE_KILL::OnCast() {
    casterCharacter = CasterRacer();
    // The order counts: without a racer no shield takes a hit, and once a shield has stopped the
    // blow no fists are taken from the pool.
    if (!casterCharacter || IsStoppedByShield() || !SummonFists()) return LateDeactivate();
    Crash();
}

bool BEHAVIOUR_WEAPON_ULTIMATE_KILL::IsStoppedByShield() {
    // The first shield that can stop this weapon takes the hit, and those after it are left alone.
    for (const auto& shield : SkillSystem::GetBehaviours<BEHAVIOUR_SHIELD>(caster)) {
        if (!shield->CanProtectAgainstWeapon(SkillConstants::WEAPON_ULTIMATE)) continue;
        shield->TakeHit(SkillConstants::WEAPON_ULTIMATE);
        return true;
    }
    return false;
}

bool BEHAVIOUR_WEAPON_ULTIMATE_KILL::SummonFists() {
    fists = AssetPool::Get(R::Weapon_Fists);
    if (!fists) return false;
    const auto find = [this](std::string_view name) {
        Transform* transform = fists->Find(name)->GetTransform();
        return Fist{transform, transform->LocalPosition()};
    };
    fistAbove = find("weaponFists_Above");
    fistBelow = find("weaponFists_Below");
    MoveFists(kRaisedOffset);
    fists->SetParent(nullptr);
    fists->SetActive(true);
    return true;
}

void BEHAVIOUR_WEAPON_ULTIMATE_KILL::MoveFists(float offset) {
    // There are no fists when the cast ended before SummonFists or the pool had none.
    if (!fists) return;
    // At an offset of 20 the upper fist stands 20 above its rest and the lower one 20 below; at 0
    // they are shut.
    fistAbove.transform->SetLocalPosition(fistAbove.rest + Vec3(0, offset, 0));
    fistBelow.transform->SetLocalPosition(fistBelow.rest - Vec3(0, offset, 0));
}

Tween BEHAVIOUR_WEAPON_ULTIMATE_KILL::SweepFists(float from, float to, float seconds) {
    return Tween::Number(from, to, seconds, Bind(&BEHAVIOUR_WEAPON_ULTIMATE_KILL::MoveFists));
}

void BEHAVIOUR_WEAPON_ULTIMATE_KILL::Crash() {
    Create<BEHAVIOUR_UNDER_MAGIC>()->Caster(caster)->Cast();
    SkillEvent::Emit(SkillEvent::ON_WEAPON_ULTIMATE_CRASH, shared_from_this(), {.transform = casterCharacter->Center});
    fists->GetTransform()->SetPosition(caster->GetTransform()->Position());
    // The fists stand open for 0.5 seconds and close in 0.3, so the kill comes 0.8 seconds after
    // the crash begins.
    crashTween = SweepFists(kRaisedOffset, 0, kSlamSeconds)
                     .Delay(kHoldSeconds)
                     .SetEase(Ease::InCubic)
                     .OnComplete(Keeping(&BEHAVIOUR_WEAPON_ULTIMATE_KILL::KillTarget));
}

void BEHAVIOUR_WEAPON_ULTIMATE_KILL::KillTarget() {
    SkillEvent::Emit(SkillEvent::ON_WEAPON_ULTIMATE_DISAPPEAR, fists, {.transform = fists->GetTransform()});
    const auto camera = LevelCamera::Get();
    if (camera && casterCharacter->IsMine() && !casterCharacter->IsBot) camera->Shake(kShakeSeconds);

    // Must be set before HandOn, which copies it into the next stage and casts that at once.
    RespawnPosition = Vec3(casterCharacter->Controller->Bounds().Center(), caster->GetTransform()->Position().z);
    HandOn(Create<BEHAVIOUR_KILL>());
    crashTween =
        SweepFists(0, kGoneOffset, kLeaveSeconds).Delay(kRestSeconds).OnComplete(Keeping(&SkillBehaviour::Deactivate));
}

void BEHAVIOUR_WEAPON_ULTIMATE_KILL::OnDeactivate() {
    crashTween.Kill();
    // The next SummonFists reads the rests from the object's present place, so fists recycled
    // while apart would give it wrong ones.
    MoveFists(0);
    AssetPool::Recycle(std::exchange(fists, nullptr));
}

} // namespace Trevalon
