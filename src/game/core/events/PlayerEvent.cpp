/*
 * Makes the constants and fields of PlayerEvent available by name through the reflection layer.
 * Constants are registered as static entries and payload data as per-object entries, so code that
 * works with names can pick an event and read what came with it.
 */
#include "game/core/events/PlayerEvent.h"

#include "engine/reflect/Reflect.h"

namespace Trevalon {

// The first argument of an entry is the member's name, which can differ from the event text it
// holds: "PLAYER_KILLED_BY_USER" leads to "PLAYER_KILLED_BY", and "TUTORIAL_COMPLETED_LEVEL" to
// "TUTORIAL_COMPLETED". The three ON_PVP constants and ON_RACE_TAP have no entry. Both characters
// go through a getter that wraps the reference in a Value, while `target` already is one.
REFLECT(PlayerEvent, GameEvent)
    .StaticField("PLAYER_DIED", &PlayerEvent::PLAYER_DIED)
    .StaticField("PLAYER_REVIVED", &PlayerEvent::PLAYER_REVIVED)
    .StaticField("PLAYER_KILLED_BY_USER", &PlayerEvent::PLAYER_KILLED_BY_USER)
    .StaticField("PERFORM_KILL", &PlayerEvent::PERFORM_KILL)
    .StaticField("ON_JUMP", &PlayerEvent::ON_JUMP)
    .StaticField("ON_DOUBLE_JUMP", &PlayerEvent::ON_DOUBLE_JUMP)
    .StaticField("MOUNT_PET", &PlayerEvent::MOUNT_PET)
    .StaticField("MOUNTED_PET", &PlayerEvent::MOUNTED_PET)
    .StaticField("STAR_BAR_UPDATED", &PlayerEvent::STAR_BAR_UPDATED)
    .StaticField("USE_WEAPON", &PlayerEvent::USE_WEAPON)
    .StaticField("WEAPON_CHANGED", &PlayerEvent::WEAPON_CHANGED)
    .StaticField("TARGET_COLLECTABLE_STAR", &PlayerEvent::TARGET_COLLECTABLE_STAR)
    .StaticField("TARGET_COLLECTABLE_ORB", &PlayerEvent::TARGET_COLLECTABLE_ORB)
    .StaticField("ON_SPEEDUP_PAD", &PlayerEvent::ON_SPEEDUP_PAD)
    .StaticField("ON_FIREWORKS", &PlayerEvent::ON_FIREWORKS)
    .StaticField("LOCAL_PLAYER_CREATED", &PlayerEvent::LOCAL_PLAYER_CREATED)
    .StaticField("ON_TOP_SPEED_REACHED", &PlayerEvent::ON_TOP_SPEED_REACHED)
    .StaticField("TUTORIAL_COMPLETED_LEVEL", &PlayerEvent::TUTORIAL_COMPLETED_LEVEL)
    .Field("target", &PlayerEvent::target)
    .Field("DeathCause", &PlayerEvent::DeathCause)
    .Field("KilledByUsername", &PlayerEvent::KilledByUsername)
    .Field("KilledUsername", &PlayerEvent::KilledUsername)
    .Field("StarBarValue", &PlayerEvent::StarBarValue)
    .Property("character", [](const PlayerEvent& e) { return Value(e.character); })
    .Property("targetCharacter", [](const PlayerEvent& e) { return Value(e.targetCharacter); })
    .Field("Position", &PlayerEvent::Position)
    .Field("CurrentWeapon", &PlayerEvent::CurrentWeapon)
    .Field("CurrentActiveSkill", &PlayerEvent::CurrentActiveSkill)
    .Field("Multiplier", &PlayerEvent::Multiplier);

} // namespace Trevalon
