/*
 * Looks over the parent's targets once a second and casts the "Call" list for those that carry the
 * modifier Type. It polls, so a modifier that comes and goes between two scans is missed, and one
 * that stays sets off the list again in each scan.
 */
#include "game/skills/kinds/BEHAVIOUR_ON_ADD_MODIFIER.h"

#include "engine/reflect/Reflect.h"
#include "game/core/timing/TimerTask.h"
#include "game/skills/SkillParser.h"
#include "game/skills/SkillSystem.h"

namespace Trevalon {
namespace {

constexpr float kScanSeconds = 1;

} // namespace

REFLECT(BEHAVIOUR_ON_ADD_MODIFIER, SkillBehaviour)
    .Field("Type", &BEHAVIOUR_ON_ADD_MODIFIER::Type)
    .Field("Call", &BEHAVIOUR_ON_ADD_MODIFIER::Call);

void BEHAVIOUR_ON_ADD_MODIFIER::OnInit(const Value& data) {
    Type = SkillParser::ReadText(data["Type"]);
    Call = SkillParser::ReadBehaviours(data["Call"]);
}

void BEHAVIOUR_ON_ADD_MODIFIER::OnCast() {
    // Only the casting client scans. The step task gets a longer Duration, which turns it into a
    // task that runs each second.
    if (IsLocal && Call) EveryStep(Keeping(&BEHAVIOUR_ON_ADD_MODIFIER::Scan))->Duration = kScanSeconds;
}

void BEHAVIOUR_ON_ADD_MODIFIER::Scan() {
    // Taken anew in each scan, since the parent's targets may have changed.
    targets = parent->targets;
    ForEachTarget([this](Ref<SceneObject> target) {
        if (!SkillSystem::HasModifier(target, Type)) return;
        for (const SkillBehaviourDefinition& definition : *Call) {
            const Ptr reaction = Create(definition)->Caster(caster)->NetworkStatus(IsLocal)->SetTargets(targets);
            reaction->LocalOnly = LocalOnly;
            reaction->Cast();
        }
    });
}

} // namespace Trevalon
