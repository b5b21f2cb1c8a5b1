/*
 * Applies a hit to each target and decides whether it is absorbed or deadly. OnCast first shares
 * the weapon and the respawn values, so that clients work from the same data, then Hit asks pet,
 * shield and ghost in that order. When none of them absorbs it, KillTarget builds the matching
 * death behaviour and casts it on the target.
 */
#include "game/skills/kinds/BEHAVIOUR_DAMAGE.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "game/skills/SkillEvent.h"
#include "game/skills/SkillParser.h"
#include "game/skills/SkillSystem.h"
#include "game/skills/kinds/BEHAVIOUR_JUMP.h"
#include "game/skills/kinds/BEHAVIOUR_KILL.h"
#include "game/skills/kinds/BEHAVIOUR_PET.h"
#include "game/skills/kinds/BEHAVIOUR_PET_SURVIVE.h"
#include "game/skills/kinds/BEHAVIOUR_SHIELD.h"
#include "game/skills/kinds/Death.h"

namespace Trevalon {

REFLECT(BEHAVIOUR_DAMAGE, SkillBehaviour)
    .Field("Weapon", &BEHAVIOUR_DAMAGE::Weapon)
    .Field("RespawnTime", &BEHAVIOUR_DAMAGE::RespawnTime)
    .Field("RespawnPosition", &BEHAVIOUR_DAMAGE::RespawnPosition)
    .Field("Die", &BEHAVIOUR_DAMAGE::Die)
    .Field("Revive", &BEHAVIOUR_DAMAGE::Revive)
    .Field("IsInstant", &BEHAVIOUR_DAMAGE::IsInstant);

void BEHAVIOUR_DAMAGE::OnInit(const Value& data) {
    Weapon = SkillParser::ReadText(data["Weapon"]);
    Die = SkillParser::ReadText(data["Die"]);
    Revive = SkillParser::ReadText(data["Revive"]);
    RespawnTime = SkillParser::ReadFloat(data["RespawnTime"]);
    IsInstant = SkillParser::ReadFlag(data["IsInstant"]);
}

void BEHAVIOUR_DAMAGE::OnCast() {
    // Without targets, nothing is shared or announced.
    if (GetTargetsCount() == 0) return LateDeactivate();
    Weapon = Share(NetworkParam::DAMAGE_REASON, Weapon);
    RespawnPosition = Share(NetworkParam::DAMAGE_RESPAWN_POINT, RespawnPosition);
    RespawnTime = Share(NetworkParam::DAMAGE_RESPAWN_TIME, RespawnTime);
    IsInstant = Share(NetworkParam::DAMAGE_IS_INSTANT, IsInstant);
    // The announcement comes after the Share calls, so the values are in place when it goes out.
    if (IsLocal) AnnounceExplicit();
    ForEachTarget([this](Ref<SceneObject> target) { Hit(target); });
    LateDeactivate();
}

void BEHAVIOUR_DAMAGE::Hit(Ref<SceneObject> target) {
    // A dead or stunned target is skipped even when the hit is instant.
    if (!target || CarriesAny(target, {SkillConstants::MODIFIER_DEAD, SkillConstants::MODIFIER_STUNNED})) return;
    // The tests have side effects, so their order matters: the first one to absorb the hit keeps
    // the later ones from running. A pet that takes it spares the shield, for instance.
    if (IsInstant || !(TestPet(target) || TestShield(target) || TestGhost(target))) KillTarget(target);
}

bool BEHAVIOUR_DAMAGE::TestPet(Ref<SceneObject> target) {
    const auto pet = SkillSystem::GetBehaviour<BEHAVIOUR_PET>(target);
    // A pet counts only while the target is mounted on it.
    if (!pet || !SkillSystem::HasModifier(target, SkillConstants::MODIFIER_MOUNTED)) return false;
    const auto survival = SkillSystem::GetBehaviour<BEHAVIOUR_PET_SURVIVE>(target);
    // A pet that fails the check, or has none, ends with its parent skill, but the rider still
    // lives. The attack counts as deflected either way.
    if (!survival || !survival->SurviveCheck()) {
        pet->parent->LateDeactivate();
        BounceOffObstacle(target);
    }
    SkillEvent::Emit(SkillEvent::ON_PLAYER_DEFLECTED_ATTACK, {}, {.weapon = Weapon, .caster = caster});
    return true;
}

bool BEHAVIOUR_DAMAGE::TestShield(Ref<SceneObject> target) {
    const auto shields = SkillSystem::GetBehaviours<BEHAVIOUR_SHIELD>(target);
    // Walks the list from its end and lets only the first suitable shield take the hit. If the
    // last of three can't stop this weapon, the second is asked next.
    for (auto shield = shields.rbegin(); shield != shields.rend(); ++shield) {
        if (!(*shield)->CanProtectAgainstWeapon(Weapon)) continue;
        (*shield)->TakeHit(Weapon);
        BounceOffObstacle(target);
        return true;
    }
    return false;
}

bool BEHAVIOUR_DAMAGE::TestGhost(Ref<SceneObject> target) {
    const auto isGhost = [&] { return SkillSystem::HasModifier(target, SkillConstants::MODIFIER_GHOST); };
    // A listener may answer by turning the target into one.
    if (!isGhost()) SkillEvent::Emit(SkillEvent::EVENT_DAMAGE_TAKEN, {}, {.target = target});
    // Asked again, because the answer may have changed during the event above.
    return isGhost();
}

void BEHAVIOUR_DAMAGE::BounceOffObstacle(Ref<SceneObject> target) {
    // Other weapons cause no jump.
    if (Weapon == SkillConstants::WEAPON_OBSTACLE) Create<BEHAVIOUR_JUMP>()->Caster(target)->Cast();
}

void BEHAVIOUR_DAMAGE::KillTarget(Ref<SceneObject> target) {
    // For a weapon "X" this looks up the kind "X_KILL", and falls back to BEHAVIOUR_KILL when
    // there is none. The cast below is unchecked, so a kind with such a name must derive from
    // Death.
    const Type* ownKind = FindKind(Weapon + "_KILL");
    const auto kill = std::static_pointer_cast<Death>(Create(ownKind ? *ownKind : TypeOf<BEHAVIOUR_KILL>()));
    kill->Reason = Weapon;
    kill->Die = Die;
    kill->Revive = Revive;
    kill->RespawnTime = RespawnTime;
    // Worked out for each target, so that several targets without a given point each come back
    // where they were hit.
    kill->RespawnPosition = Near(RespawnPosition, Vec3(0)) ? target->GetTransform()->Position() : RespawnPosition;
    kill->killer = caster;
    kill->Caster(target)->Cast();
}

} // namespace Trevalon
