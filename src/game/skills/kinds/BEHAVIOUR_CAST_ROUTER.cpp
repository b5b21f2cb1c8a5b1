/*
 * Listens for skills being created on this client and answers a matching one with an event that
 * carries the replacement id. OnInit supplies the ids to compare, and OnCast only starts the
 * listening, so one cast can reroute many skills.
 */
#include "game/skills/kinds/BEHAVIOUR_CAST_ROUTER.h"

#include "engine/reflect/Reflect.h"
#include "game/characters/Character.h"
#include "game/level/RaceWorld.h"
#include "game/skills/SkillEvent.h"
#include "game/skills/SkillParser.h"

namespace Trevalon {

REFLECT(BEHAVIOUR_CAST_ROUTER, SkillBehaviour)
    .Field("SourceID", &BEHAVIOUR_CAST_ROUTER::SourceID)
    .Field("DestinationID", &BEHAVIOUR_CAST_ROUTER::DestinationID)
    .Field("Character", &BEHAVIOUR_CAST_ROUTER::Character);

void BEHAVIOUR_CAST_ROUTER::OnInit(const Value& data) {
    SourceID = SkillParser::ReadText(data["SourceID"]);
    DestinationID = SkillParser::ReadText(data["DestinationID"]);
    Character = SkillParser::ReadText(data["Character"]);
}

void BEHAVIOUR_CAST_ROUTER::OnCast() { Listen(SkillEvent::LOCAL_SKILL_CREATE, &BEHAVIOUR_CAST_ROUTER::OnSkillCreated); }

void BEHAVIOUR_CAST_ROUTER::OnSkillCreated(const SkillEvent& e) {
    const auto racer = RaceWorld::GetCharacterByGO(e.caster);
    // With SourceID "A" and DestinationID "B", a racer's "A" becomes "B" and other ids pass
    // unchanged. Casters that aren't racers are ignored.
    if (!racer || e.id != SourceID || (!Character.empty() && racer->InventoryID() != Character)) return;
    SkillEvent::Emit(SkillEvent::CAST_ID_CHANGE, {}, {.id = DestinationID});
}

} // namespace Trevalon
