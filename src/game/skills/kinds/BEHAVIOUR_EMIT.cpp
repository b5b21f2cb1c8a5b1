/*
 * Emits one event about an object chosen by Target, then ends. OnCast settles type and target
 * through Share before it asks Subject for the object.
 */
#include "game/skills/kinds/BEHAVIOUR_EMIT.h"

#include "engine/reflect/Reflect.h"
#include "game/level/RaceWorld.h"
#include "game/skills/SkillConstants.h"
#include "game/skills/SkillEvent.h"
#include "game/skills/SkillParser.h"

namespace Trevalon {

REFLECT(BEHAVIOUR_EMIT, SkillBehaviour).Field("Type", &BEHAVIOUR_EMIT::Type).Field("Target", &BEHAVIOUR_EMIT::Target);

void BEHAVIOUR_EMIT::OnInit(const Value& data) {
    // The script may give the type as a bare value or as a table with a "Type" entry.
    Type = SkillParser::ReadText(data.IsTable() ? data["Type"] : data);
    Target = SkillParser::ReadText(data["Target"], Target);
}

void BEHAVIOUR_EMIT::OnCast() {
    // An empty shared value doesn't overwrite the one already held.
    if (auto type = Share(NetworkParam::EVENT_TYPE, Type); !type.empty()) Type = type;
    if (auto target = Share(NetworkParam::TARGET_TYPE, Target); !target.empty()) Target = target;
    // Without a subject no event is sent, as with "CURRENT_TARGET" and no targets.
    if (const auto subject = Subject()) {
        SkillEvent::Emit(Type, shared_from_this(),
                         {.caster = subject, .character = RaceWorld::GetCharacterByGO(subject)});
    }
    LateDeactivate();
}

Ref<SceneObject> BEHAVIOUR_EMIT::Subject() const {
    if (Target == SkillConstants::TARGET_CASTER) return caster;
    if (Target == SkillConstants::TARGET_PRODUCT && parent) return parent->castProduct;
    return Target == SkillConstants::CURRENT_TARGET ? FirstTarget() : nullptr;
}

} // namespace Trevalon
