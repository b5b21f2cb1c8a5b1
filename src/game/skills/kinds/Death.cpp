/*
 * Registers what a death carries and passes it from stage to stage.
 */
#include "game/skills/kinds/Death.h"

#include "engine/reflect/Reflect.h"

namespace Trevalon {

REFLECT(Death, SkillBehaviour)
    .Field("Reason", &Death::Reason)
    .Field("Die", &Death::Die)
    .Field("Revive", &Death::Revive)
    .Field("RespawnTime", &Death::RespawnTime)
    .Field("RespawnPosition", &Death::RespawnPosition)
    .Field("killer", &Death::killer);

// The cast comes last so that the next stage starts with its fields filled in; a field added to
// Death must be copied here too.
void Death::HandOn(const std::shared_ptr<Death>& nextStage) const {
    nextStage->Reason = Reason;
    nextStage->Die = Die;
    nextStage->Revive = Revive;
    nextStage->RespawnTime = RespawnTime;
    nextStage->RespawnPosition = RespawnPosition;
    nextStage->killer = killer;
    nextStage->Caster(caster)->Cast();
}

} // namespace Trevalon
