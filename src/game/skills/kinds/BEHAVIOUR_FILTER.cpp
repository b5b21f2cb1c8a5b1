/*
 * Waits for the pre-cast event of one named behaviour, ends that behaviour when the roll on
 * FilterChance succeeds, and then casts its own reaction through CastOnFilter.
 */
#include "game/skills/kinds/BEHAVIOUR_FILTER.h"

#include "engine/reflect/Reflect.h"
#include "game/skills/SkillEvent.h"
#include "game/skills/SkillParser.h"
#include "game/skills/SkillSystem.h"

namespace Trevalon {

REFLECT(BEHAVIOUR_FILTER, Filter).Field("BehaviourID", &BEHAVIOUR_FILTER::BehaviourID);

void BEHAVIOUR_FILTER::OnInit(const Value& data) {
    Filter::OnInit(data);
    BehaviourID = SkillParser::ReadText(data["BehaviourID"]);
}

void BEHAVIOUR_FILTER::OnCast() { Listen(SkillEvent::BEHAVIOUR_PRE_CAST, &BEHAVIOUR_FILTER::OnPreCast); }

void BEHAVIOUR_FILTER::OnPreCast(const SkillEvent& e) {
    const Ptr& other = e.behaviour;
    // Either side counts: the filter's caster may have cast the behaviour or be among its targets.
    if (!other || other->ID != BehaviourID || !(other->caster == caster || other->HasTarget(caster))) return;
    // The roll comes last, so casts that don't match never cost one.
    if (!SkillSystem::Chance(FilterChance)) return;
    other->LateDeactivate();
    CastOnFilter();
}

} // namespace Trevalon
