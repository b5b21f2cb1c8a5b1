/*
 * Runs a loop of three phases in which each one announces itself and schedules the next through
 * After. IsFreezing is set only by the eruption and decides whether an entering racer is frozen.
 */
#include "game/level/objects/Geiser.h"

#include <utility>

#include "engine/reflect/Reflect.h"
#include "game/characters/Character.h"
#include "game/core/events/LevelDesignEvent.h"
#include "game/core/timing/Timer.h"
#include "game/level/RaceWorld.h"
#include "game/level/objects/RaceNetworkObject.h"
#include "game/skills/SkillSystem.h"

namespace Trevalon {

REFLECT(Geiser, NetworkTriggeredBehaviour)
    .Field("WarningTime", &Geiser::WarningTime)
    .Field("TriggerTime", &Geiser::TriggerTime)
    .Field("ActiveTime", &Geiser::ActiveTime);

void Geiser::OnStarted() {
    IsCleared = false;
    Warn();
}

void Geiser::Warn() {
    LevelDesignEvent::Emit(LevelDesignEvent::SNOW_GEISER_WILL_TRIGGER, GetTransform());
    After(WarningTime, &Geiser::Erupt);
}

void Geiser::Erupt() {
    IsFreezing = true;
    LevelDesignEvent::Emit(LevelDesignEvent::SNOW_GEISER_TRIGGER, GetTransform());
    After(ActiveTime, &Geiser::Rest);
}

void Geiser::Rest() {
    IsFreezing = false;
    LevelDesignEvent::Emit(LevelDesignEvent::SNOW_GEISER_DEACTIVATED, GetTransform());
    // The warning is part of TriggerTime, so it is taken off here. With the defaults the rest
    // lasts 3 - 1.5 = 1.5 seconds, and a full cycle with the 1 second eruption takes 4.
    After(TriggerTime - WarningTime, &Geiser::Warn);
}

void Geiser::After(float seconds, void (Geiser::*phase)()) {
    // One handle is enough because a phase starts its successor only after its own timer has
    // fired.
    triggerTimer = Timer::Wait(seconds, Bind(phase))->Owner(this)->Start();
}

void Geiser::OnTriggerEnter(Ref<Collider> other) {
    if (!IsRunning() || !IsFreezing || !RaceNetworkObject::IsOwnRunningRacer(other)) return;
    if (!RaceWorld::GetCharacterByGO(other->GetObject())->IsInvincible())
        SkillSystem::Cast("skill_freeze", other->GetObject());
}

// Reached both when the race closes and on destruction, but acts once per start. The timer is null
// if the geiser never started.
void Geiser::Clear() {
    if (std::exchange(IsCleared, true)) return;
    if (triggerTimer && triggerTimer->Running) triggerTimer->Stop();
    LevelDesignEvent::Emit(LevelDesignEvent::SNOW_GEISER_DEACTIVATED, GetTransform());
}

} // namespace Trevalon
