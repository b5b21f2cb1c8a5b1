/*
 * Turns a racer's entry into a network command; the switch is thrown in GotCommand, not on
 * contact.
 */
#include "game/level/objects/ColliderTrigger.h"

#include "engine/reflect/Reflect.h"

namespace Trevalon {
namespace {

constexpr auto kCommand = "Toggle";

} // namespace

REFLECT(ColliderTrigger, RaceNetworkObject).Field("IsEnabled", &ColliderTrigger::IsEnabled);

// An override of OnCreate has to call this one, or its collider is not made a trigger.
void ColliderTrigger::OnCreate() { GetComponent<Collider>()->SetTrigger(true); }

void ColliderTrigger::OnTriggerEnter(Ref<Collider> other) {
    if (IsOwnRunningRacer(other)) SendCommand(kCommand);
}

void ColliderTrigger::GotCommand(const std::string& cmd) {
    if (cmd == kCommand) Toggle();
}

} // namespace Trevalon
