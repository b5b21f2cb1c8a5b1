/*
 * Swings a sarcophagus between open and closed some time after a racer touches it. The touch only
 * sends a command; a client that receives it starts a timer of its own, whose end flips the state,
 * the two pictures and the deadly colliders together.
 */
#include "game/level/objects/Sarcophagus.h"

#include <utility>

#include "engine/app/Log.h"
#include "engine/reflect/Reflect.h"
#include "game/core/events/LevelDesignEvent.h"
#include "game/core/events/RaceEvent.h"
#include "game/core/timing/Timer.h"
#include "game/level/triggers/ObstacleTrigger.h"
#include "game/shell/Globals.h"

namespace Trevalon {
namespace {

constexpr auto kCommand = "TriggerToggleTimer";

} // namespace

REFLECT(Sarcophagus, RaceNetworkObject)
    .Field("openCloseAfterTime", &Sarcophagus::openCloseAfterTime)
    .Field("openGO", &Sarcophagus::openGO)
    .Field("closedGO", &Sarcophagus::closedGO)
    .Field("obstacleTrigger", &Sarcophagus::obstacleTrigger)
    .Field("obstacleCollider", &Sarcophagus::obstacleCollider);

void Sarcophagus::OnCreate() {
    if (!obstacleCollider) Log::Error("Sarcophagus is missing an ObstacleCollider!");
    // Matches isOpen, which starts false, whatever state the colliders were authored in.
    SetDeadly(false);
}

void Sarcophagus::OnEnable() {
    isCleared = false;
    On<RaceEvent>(RaceEvent::RACE_IS_ENDING, &Sarcophagus::Clear);
}

void Sarcophagus::OnTriggerEnter(Ref<Collider> other) {
    if (isTriggered || other->Tag() != Globals::TAG_PLAYERS) return;
    isTriggered = true;
    // A touch seen by four clients still sends one command, from the racer's owner.
    if (IsOwnRunningRacer(other)) SendCommand(kCommand);
}

void Sarcophagus::GotCommand(const std::string& cmd) {
    if (cmd == kCommand) TriggerToggleTimer();
}

void Sarcophagus::TriggerToggleTimer() {
    // Set here as well, because the command may arrive before this client has seen the touch.
    isTriggered = true;
    const auto swing = [this] {
        if (!openGO || !closedGO) return;
        isTriggered = false;
        Toggle();
    };
    // The owner is what lets Clear cancel a swing that is still waiting.
    Timer::Wait(openCloseAfterTime, Bind(swing))->Owner(this)->Start();
}

void Sarcophagus::Toggle() {
    isOpen = !isOpen;
    if (isOpen) LevelDesignEvent::Emit(LevelDesignEvent::SARCOPHAGUS_OPEN, GetObject());
    openGO->SetActive(isOpen);
    closedGO->SetActive(!isOpen);
    SetDeadly(isOpen);
}

void Sarcophagus::SetDeadly(bool deadly) {
    if (obstacleTrigger) obstacleTrigger->SetEnabled(deadly);
    if (obstacleCollider) obstacleCollider->SetEnabled(deadly);
}

void Sarcophagus::Clear() {
    // Reached at the end of the race and again on destruction; the flag makes the second call do
    // nothing until OnEnable resets it.
    if (!std::exchange(isCleared, true)) Timer::StopOwnedBy(this);
}

} // namespace Trevalon
