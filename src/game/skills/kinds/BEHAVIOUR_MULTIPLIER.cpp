/*
 * Holds a typed factor while it is on its caster; other code scales a value by calling
 * ApplyMultiplier.
 */
#include "game/skills/kinds/BEHAVIOUR_MULTIPLIER.h"

#include "engine/reflect/Reflect.h"
#include "game/skills/SkillParser.h"
#include "game/skills/SkillSystem.h"

namespace Trevalon {

REFLECT(BEHAVIOUR_MULTIPLIER, SkillBehaviour)
    .Field("Type", &BEHAVIOUR_MULTIPLIER::Type)
    .Field("Multiplier", &BEHAVIOUR_MULTIPLIER::Multiplier);

void BEHAVIOUR_MULTIPLIER::OnInit(const Value& data) {
    Type = SkillParser::ReadText(data["Type"]);
    Multiplier = SkillParser::ReadFloat(data["Multiplier"], Multiplier);
}

// Factors of the same type multiply: 10 with 1.5 and 2 becomes 30. Without a match the value stays
// as it is.
void BEHAVIOUR_MULTIPLIER::ApplyMultiplier(Ref<SceneObject> caster, std::string_view multiplierType, float& value) {
    for (const auto& held : SkillSystem::GetBehaviours<BEHAVIOUR_MULTIPLIER>(caster)) {
        if (held->Type == multiplierType) value *= held->Multiplier;
    }
}

} // namespace Trevalon
