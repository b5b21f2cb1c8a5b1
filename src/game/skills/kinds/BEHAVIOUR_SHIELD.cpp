/*
 * Adds a pooled bubble to what Protection does, shown only on a racer whose shield covers
 * WEAPON_ALL. CanProtectAgainstWeapon answers and casts the children but counts nothing; TakeHit
 * then counts the hit and emits the deflection event.
 */
#include "game/skills/kinds/BEHAVIOUR_SHIELD.h"

#include <utility>

#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "game/characters/Character.h"
#include "game/core/pools/AssetPool.h"
#include "game/core/pools/R.h"
#include "game/skills/SkillConstants.h"
#include "game/skills/SkillEvent.h"

namespace Trevalon {

REFLECT(BEHAVIOUR_SHIELD, Protection);

void BEHAVIOUR_SHIELD::OnCast() {
    Protection::OnCast();
    const auto racer = CasterRacer();
    if (!racer || !Covers(SkillConstants::WEAPON_ALL)) return;
    castProduct = AssetPool::Get(R::Weapon_Shield);
    if (!castProduct) return;
    castProduct->SetParent(racer->CharacterView);
    castProduct->GetTransform()->SetLocalPosition(Vec3(0));
    castProduct->SetActive(true);
}

void BEHAVIOUR_SHIELD::OnDeactivate() {
    // The field is cleared as the bubble goes back, so this shield keeps no hold on an object that
    // the pool may give to another user.
    AssetPool::Recycle(std::exchange(castProduct, nullptr));
    Protection::OnDeactivate();
}

bool BEHAVIOUR_SHIELD::CanProtectAgainstWeapon(const std::string& weapon) {
    if (!Stops(weapon)) return false;
    CastOnProtect();
    return true;
}

void BEHAVIOUR_SHIELD::TakeHit(const std::string& weapon) {
    CountHit(weapon);
    SkillEvent::Emit(SkillEvent::ON_PLAYER_DEFLECTED_ATTACK);
}

} // namespace Trevalon
