/*
 * Gives stars to the first target. The count is read from data, passed through Share, announced by
 * the casting client and then added by Give only where the target's racer is controlled.
 */
#include "game/skills/kinds/BEHAVIOUR_GIVE_STARS.h"

#include <cmath>

#include "engine/reflect/Reflect.h"
#include "game/characters/Character.h"
#include "game/level/RaceWorld.h"
#include "game/skills/SkillEvent.h"
#include "game/skills/SkillParser.h"

namespace Trevalon {

REFLECT(BEHAVIOUR_GIVE_STARS, SkillBehaviour).Field("NumStars", &BEHAVIOUR_GIVE_STARS::NumStars);

void BEHAVIOUR_GIVE_STARS::OnInit(const Value& data) {
    // Whole stars only: 2.9 becomes 2.
    NumStars = std::trunc(SkillParser::ReadFloat(data["NumStars"]));
}

void BEHAVIOUR_GIVE_STARS::OnCast() {
    // Asked for first, so that the return for a missing target ends the behaviour as well.
    LateDeactivate();
    if (GetTargetsCount() == 0) return;
    NumStars = Share(NetworkParam::STEAL_NUM_STARS, NumStars);
    if (IsLocal) AnnounceExplicit();
    Give();
}

void BEHAVIOUR_GIVE_STARS::Give() {
    // The negated comparison below turns away zero and also NaN, which a plain test for zero or
    // less would let through.
    const auto racer = RaceWorld::GetCharacterByGO(FirstTarget());
    // A gift never takes; a negative count could come only from a doctored peer.
    if (!racer || !racer->IsMine() || !(NumStars > 0)) return;
    racer->AddStars(NumStars);
    if (racer->IsPlayer)
        SkillEvent::Emit(SkillEvent::ON_GIVE_STARS, {},
                         {.target = racer->GetObject(), .caster = caster, .amount = NumStars});
}

} // namespace Trevalon
