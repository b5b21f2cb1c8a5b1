/*
 * Runs an endless round of phases in which each one books the next: Dig warns, Cross shows the
 * swarm and slides it along, Disappear hides it. The shared start time sets off the first Dig;
 * after that, timers and the tween set the pace, not OnRunning.
 */
#include "game/level/objects/Scarabs.h"

#include "engine/motion/Tween.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "game/audio_fx/ParticleFXEvent.h"
#include "game/core/events/LevelDesignEvent.h"
#include "game/core/timing/Timer.h"

namespace Trevalon {
namespace {

constexpr float kLingerSeconds = 1;

} // namespace

REFLECT(Scarabs, NetworkTriggeredBehaviour)
    .Field("moveTransform", &Scarabs::moveTransform)
    .Field("spriteContainer", &Scarabs::spriteContainer)
    .Field("spawnTime", &Scarabs::spawnTime)
    .Field("waitTime", &Scarabs::waitTime)
    .Field("moveTime", &Scarabs::moveTime)
    .Field("m_endPosition", &Scarabs::m_endPosition);

void Scarabs::OnStart() {
    if (moveTransform) m_startPosition = moveTransform->LocalPosition();
    if (spriteContainer) spriteContainer->SetActive(false);
}

// With a spawnTime of 2, a moveTime of 5 and a waitTime of 1, a round lasts 9 seconds, the
// lingering second included.
void Scarabs::Dig() {
    LevelDesignEvent::Emit(LevelDesignEvent::EGYPT_SCARAB_WILL_APPEAR, GetTransform(), {.timePeriod = spawnTime});
    After(spawnTime, &Scarabs::Cross);
}

void Scarabs::Cross() {
    // Without either part the round ends here, as nothing books the next phase.
    if (!moveTransform || !spriteContainer) return;
    // The last crossing left the swarm at the far end, so it goes back before it is shown.
    moveTransform->SetLocalPosition(m_startPosition);
    spriteContainer->SetActive(true);
    LevelDesignEvent::Emit(LevelDesignEvent::EGYPT_SCARAB_APPEARED, moveTransform);
    // The end is an offset: a start at x 3 with an offset of 10 ends at 13.
    Tween::LocalMove(moveTransform, m_startPosition + m_endPosition, moveTime)
        .Linear()
        .Id("Level")
        .OnComplete(Bind([this] { After(kLingerSeconds, &Scarabs::Disappear); }));
}

void Scarabs::Disappear() {
    if (!moveTransform || !spriteContainer) return;
    LevelDesignEvent::Emit(LevelDesignEvent::EGYPT_SCARAB_DISAPPEARED, moveTransform);
    spriteContainer->SetActive(false);
    After(waitTime, &Scarabs::Dig);
}

void Scarabs::After(float seconds, void (Scarabs::*phase)()) {
    Timer::Wait(seconds, Bind(phase))->Owner(this)->Start();
}

void Scarabs::OnDestroyed() {
    Timer::StopOwnedBy(this);
    // The warning is emitted on this object and the later events on moveTransform, so effects are
    // stopped on both.
    if (moveTransform) ParticleFXEvent::Emit(ParticleFXEvent::STOP_ALL, moveTransform->GetObject());
    ParticleFXEvent::Emit(ParticleFXEvent::STOP_ALL, GetObject());
}

} // namespace Trevalon
