/*
 * Lights the sparks on Toggle and switches on the kill box after triggerDelay; nothing here
 * switches either off again.
 */
#include "game/level/objects/FireTrap.h"

#include <utility>

#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "game/core/events/RaceEvent.h"
#include "game/core/timing/Timer.h"

namespace Trevalon {

REFLECT(FireTrap, ColliderTrigger)
    .Field("triggerDelay", &FireTrap::triggerDelay)
    .Field("killBox", &FireTrap::killBox)
    .Field("sparksParticle", &FireTrap::sparksParticle);

void FireTrap::OnCreate() {
    ColliderTrigger::OnCreate();
    killBox->GetObject()->SetActive(false);
    sparksParticle->SetActive(false);
}

void FireTrap::OnEnable() {
    IsCleared = false;
    On<RaceEvent>(RaceEvent::RACE_IS_ENDING, &FireTrap::Clear);
}

void FireTrap::Toggle() {
    sparksParticle->SetActive(true);
    // The timer is owned by this trap so that Clear can find and stop it.
    Timer::Wait(triggerDelay, Bind([this] { killBox->GetObject()->SetActive(true); }))->Owner(this)->Start();
}

void FireTrap::Clear() {
    // Both the race's end and OnDestroy lead here, and the flag turns the second call into a
    // no-op.
    if (!std::exchange(IsCleared, true)) Timer::StopOwnedBy(this);
}

} // namespace Trevalon
