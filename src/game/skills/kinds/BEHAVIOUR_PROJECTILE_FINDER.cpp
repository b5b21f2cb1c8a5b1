/*
 * Listens for local skill casts and, when its own caster casts a listed ID, gives the parent the
 * castProduct of that skill's first projectile behaviour as a target. It does not end itself after
 * a match, so later casts can add further targets.
 */
#include "game/skills/kinds/BEHAVIOUR_PROJECTILE_FINDER.h"

#include <algorithm>

#include "engine/reflect/Reflect.h"
#include "game/skills/SkillEvent.h"
#include "game/skills/SkillParser.h"
#include "game/skills/SkillSystem.h"
#include "game/skills/kinds/BEHAVIOUR_PROJECTILE.h"

namespace Trevalon {

REFLECT(BEHAVIOUR_PROJECTILE_FINDER, SkillBehaviour)
    .Field("CastID", &BEHAVIOUR_PROJECTILE_FINDER::CastID)
    .Field("CloneResult", &BEHAVIOUR_PROJECTILE_FINDER::CloneResult);

void BEHAVIOUR_PROJECTILE_FINDER::OnInit(const Value& data) {
    CastID = SkillParser::ReadTags(data["CastID"]);
    CloneResult = SkillParser::ReadFlag(data["CloneResult"]);
}

void BEHAVIOUR_PROJECTILE_FINDER::OnCast() {
    Listen(SkillEvent::LOCAL_SKILL_CAST, &BEHAVIOUR_PROJECTILE_FINDER::OnSkillCast);
}

void BEHAVIOUR_PROJECTILE_FINDER::OnSkillCast(const SkillEvent& e) {
    // An empty CastID matches no skill at all.
    if (!e.behaviour || e.behaviour->caster != caster || std::ranges::count(CastID, e.behaviour->ID) == 0) return;
    const Ptr skill = CloneResult ? SkillSystem::Create(e.behaviour->ID, caster)->Cast() : e.behaviour;
    // A skill without a projectile behaviour adds no target.
    if (const auto projectile = skill->GetFirstBehaviour<BEHAVIOUR_PROJECTILE>())
        parent->AddTarget(projectile->castProduct);
}

} // namespace Trevalon
