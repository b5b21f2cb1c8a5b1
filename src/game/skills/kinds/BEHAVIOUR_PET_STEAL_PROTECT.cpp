/*
 * Reads a chance, with the field's default as the fallback, and rolls it anew on each CanProtect
 * call, so asking twice about one theft can give two different answers.
 */
#include "game/skills/kinds/BEHAVIOUR_PET_STEAL_PROTECT.h"

#include "engine/reflect/Reflect.h"
#include "game/skills/SkillParser.h"
#include "game/skills/SkillSystem.h"

namespace Trevalon {

REFLECT(BEHAVIOUR_PET_STEAL_PROTECT, SkillBehaviour)
    .Field("ProtectChance", &BEHAVIOUR_PET_STEAL_PROTECT::ProtectChance);

void BEHAVIOUR_PET_STEAL_PROTECT::OnInit(const Value& data) {
    ProtectChance = SkillParser::ReadInt(data["ProtectChance"], ProtectChance);
}

bool BEHAVIOUR_PET_STEAL_PROTECT::CanProtect() const { return SkillSystem::Chance(ProtectChance); }

} // namespace Trevalon
