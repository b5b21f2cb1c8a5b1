/*
 * Moves its caster to the ground at the respawn position of a nearby obstacle and flashes at both
 * ends. The local cast records the two positions as parameters and announces them; a remote cast
 * only replays the flashes from these. If no obstacle is found, the local cast ends without a
 * flash or an announcement.
 */
#include "game/skills/kinds/BEHAVIOUR_TELEPORT.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "game/characters/Character.h"
#include "game/level/RaceWorld.h"
#include "game/level/triggers/ObstacleTrigger.h"
#include "game/skills/SkillEvent.h"
#include "game/skills/SkillParser.h"

namespace Trevalon {
namespace {

void Flash(Vec3 position) { SkillEvent::Emit(SkillEvent::ON_TELEPORT, {}, {.position = position}); }

} // namespace

REFLECT(BEHAVIOUR_TELEPORT, SkillBehaviour).Field("MinDistance", &BEHAVIOUR_TELEPORT::MinDistance);

void BEHAVIOUR_TELEPORT::OnInit(const Value& data) {
    MinDistance = SkillParser::ReadFloat(data["MinDistance"], MinDistance);
}

void BEHAVIOUR_TELEPORT::OnCast() {
    if (IsRemote) return HandleRemoteCast();
    LateDeactivate();
    const auto racer = CasterRacer();
    if (!racer) return;
    const Ref<ObstacleTrigger> obstacle =
        RaceWorld::GetNearObstacle(caster->GetTransform()->Position(), false, MinDistance);
    if (!obstacle) return;

    const Vec3 destination =
        RaceWorld::FindGroundFromPosition(obstacle->RespawnPosition(), racer->LastGoodRespawnPosition, false);
    // The position is stored as a parameter and flashed in one step. It must be read before the
    // move below, as the second flash reads the same Center again for the arrival point.
    Flash(Param(NetworkParam::POSITION, racer->Center->Position()));
    caster->GetTransform()->SetPosition(destination);
    Flash(Param(NetworkParam::TELEPORT_POSITION, racer->Center->Position()));
    // Comes last so that both positions are set when the cast is announced.
    AnnounceExplicit();
}

void BEHAVIOUR_TELEPORT::HandleRemoteCast() {
    const auto from = Param<Vec3>(NetworkParam::POSITION);
    const auto to = Param<Vec3>(NetworkParam::TELEPORT_POSITION);
    // The replica within a replayed skill has no positions; they come with the one that is sent alone.
    if (Near(from, to)) return;
    Flash(from);
    Flash(to);
    LateDeactivate();
}

} // namespace Trevalon
