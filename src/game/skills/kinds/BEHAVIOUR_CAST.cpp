/*
 * Starts the skill named in Skill, then ends itself. OnCast first settles Position from
 * PositionTag, because CastSkillFor hands that value on to each skill it creates.
 */
#include "game/skills/kinds/BEHAVIOUR_CAST.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "game/skills/SkillParser.h"
#include "game/skills/SkillSystem.h"

namespace Trevalon {

REFLECT(BEHAVIOUR_CAST, SkillBehaviour)
    .Field("Skill", &BEHAVIOUR_CAST::Skill)
    .Field("CastAsTarget", &BEHAVIOUR_CAST::CastAsTarget)
    .Field("CastAsParentCaster", &BEHAVIOUR_CAST::CastAsParentCaster);

void BEHAVIOUR_CAST::OnInit(const Value& data) {
    Skill = SkillParser::ReadText(data["Skill"]);
    CastAsTarget = SkillParser::ReadFlag(data["CastAsTarget"]);
    CastAsParentCaster = SkillParser::ReadFlag(data["CastAsParentCaster"]);
    PositionTag = SkillParser::ReadText(data["PositionTag"]);
}

void BEHAVIOUR_CAST::OnCast() {
    if (IsRemote) return LateDeactivate();
    // A tag that matches neither constant leaves Position as it was.
    if (PositionTag == SkillConstants::CURRENT_CASTER) Position = caster->GetTransform()->Position();
    if (PositionTag == SkillConstants::PARENT_CASTER) Position = ParentCaster()->GetTransform()->Position();

    if (GetTargetsCount() == 0) CastSkillFor(caster);
    // Without targets this loop does nothing, so the cast above stays the only one. With three
    // targets and CastAsTarget off, the caster casts three times.
    for (int i = 0; i < GetTargetsCount(); ++i) CastSkillFor(CastAsTarget ? (*targets)[i] : caster);
    LateDeactivate();
}

// CastAsParentCaster wins over CastAsTarget, since it replaces whatever object was passed in.
void BEHAVIOUR_CAST::CastSkillFor(Ref<SceneObject> object) {
    SkillSystem::Cast(
        SkillSystem::Create(Skill, CastAsParentCaster ? ParentCaster() : object)->Set("Position", Position));
}

} // namespace Trevalon
