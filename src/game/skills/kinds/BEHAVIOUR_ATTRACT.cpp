/*
 * Moves targets toward a point 1.4 above the caster's position, on the local client only. OnCast
 * schedules Step, which runs Pull on the targets; a false from Pull drops that target and ends the
 * behaviour. Running out of targets ends it too.
 */
#include "game/skills/kinds/BEHAVIOUR_ATTRACT.h"

#include "engine/app/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "game/skills/SkillParser.h"
#include "game/skills/SkillSystem.h"

namespace Trevalon {
namespace {

constexpr Vec3 kChest{0, 1.4f, 0};
constexpr double kArrivalDistance = 0.6;

} // namespace

REFLECT(BEHAVIOUR_ATTRACT, SkillBehaviour)
    .Field("Force", &BEHAVIOUR_ATTRACT::Force)
    .Field("AllowDeadCaster", &BEHAVIOUR_ATTRACT::AllowDeadCaster);

void BEHAVIOUR_ATTRACT::OnInit(const Value& data) {
    Force = SkillParser::ReadFloat(data["Force"], Force);
    AllowDeadCaster = SkillParser::ReadFlag(data["AllowDeadCaster"]);
}

void BEHAVIOUR_ATTRACT::OnCast() {
    if (IsLocal) EveryStep(Keeping(&BEHAVIOUR_ATTRACT::Step));
}

void BEHAVIOUR_ATTRACT::Step() {
    // A dead caster pauses the pull rather than ending it, so it goes on if the tag is lifted.
    if (!AllowDeadCaster && SkillSystem::HasModifier(caster, SkillConstants::MODIFIER_DEAD)) return;
    ForEachTarget([this](Ref<SceneObject> target) {
        if (Pull(target)) return;
        RemoveTarget(target);
        LateDeactivate();
    });
    if (GetTargetsCount() == 0) LateDeactivate();
}

bool BEHAVIOUR_ATTRACT::Pull(Ref<SceneObject> target) {
    if (!target || !caster || !target->IsActiveSelf()) return false;
    const Vec3 way = caster->GetTransform()->Position() + kChest - target->GetTransform()->Position();
    // Stopping short also keeps a zero-length way from reaching normalize, which would have no
    // direction to give.
    if (glm::length(way) <= kArrivalDistance) return false;
    // Distance doesn't change the speed: Force 5 over a step of 0.02 seconds moves the target 0.1.
    target->GetTransform()->Translate(glm::normalize(way) * Force * Time::Delta());
    return true;
}

} // namespace Trevalon
