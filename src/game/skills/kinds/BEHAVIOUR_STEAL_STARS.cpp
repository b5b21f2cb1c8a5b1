/*
 * Works out how many stars the first target loses, takes them and, if asked, casts a gift of the
 * same amount to the thief. OnCast passes the settings through network parameters and announces
 * the cast when local, then Steal acts only where the victim is controlled.
 */
#include "game/skills/kinds/BEHAVIOUR_STEAL_STARS.h"

#include "engine/reflect/Reflect.h"
#include "game/characters/Character.h"
#include "game/level/RaceWorld.h"
#include "game/skills/SkillEvent.h"
#include "game/skills/SkillParser.h"
#include "game/skills/SkillSystem.h"
#include "game/skills/kinds/BEHAVIOUR_GIVE_STARS.h"

namespace Trevalon {

REFLECT(BEHAVIOUR_STEAL_STARS, SkillBehaviour)
    .Field("NumStars", &BEHAVIOUR_STEAL_STARS::NumStars)
    .Field("Percent", &BEHAVIOUR_STEAL_STARS::Percent)
    .Field("GiveToThief", &BEHAVIOUR_STEAL_STARS::GiveToThief);

void BEHAVIOUR_STEAL_STARS::OnInit(const Value& data) {
    NumStars = SkillParser::ReadInt(data["NumStars"]);
    Percent = SkillParser::ReadFloat(data["Percent"]);
    GiveToThief = SkillParser::ReadFlag(data["GiveToThief"]);
}

void BEHAVIOUR_STEAL_STARS::OnCast() {
    LateDeactivate();
    if (!FirstTarget() || SkillSystem::HasModifier(FirstTarget(), SkillConstants::MODIFIER_DEAD)) return;
    NumStars = Share(NetworkParam::STEAL_NUM_STARS, NumStars);
    Percent = Share(NetworkParam::STEAL_PERCENT, Percent);
    GiveToThief = Share(NetworkParam::STEAL_GIVE_TO_THIEF, GiveToThief);
    if (IsLocal) AnnounceExplicit();
    Steal();
}

void BEHAVIOUR_STEAL_STARS::Steal() {
    const auto victim = RaceWorld::GetCharacterByGO(FirstTarget());
    if (!victim || !victim->IsMine()) return;
    const float wanted = Percent > 0 ? Percent * victim->StarsCollected : static_cast<float>(NumStars);
    // The loss cannot exceed what the victim holds. With 30 stars, a Percent of 0.5 takes 15,
    // while a NumStars of 50 with no Percent takes 30.
    const float amount = std::clamp(wanted, 0.0f, victim->StarsCollected);
    victim->TakeStars(amount);
    if (victim->IsPlayer) SkillEvent::Emit(SkillEvent::ON_STARS_STOLEN, {}, {.character = victim, .amount = amount});
    if (!GiveToThief) return;

    const auto loot = Create<BEHAVIOUR_GIVE_STARS>();
    loot->NumStars = amount;
    // The victim is the caster of the gift and the thief its target, since this runs on the
    // victim's client.
    loot->SetTarget(caster)->Caster(victim->GetObject())->SetLocal()->Cast();
}

} // namespace Trevalon
