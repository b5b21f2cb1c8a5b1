#pragma once

#include "game/core/events/GameEvent.h"

namespace Trevalon {

class Character;

/// What happens to one racer. The sender is a scene object, usually the racer's.
struct PlayerEvent : Payload<PlayerEvent> {
    static constexpr auto PLAYER_DIED = "PLAYER_DIED"; ///< character, DeathCause, KilledByUsername
    static constexpr auto PLAYER_REVIVED = "PLAYER_REVIVED"; ///< character
    static constexpr auto PLAYER_KILLED_BY_USER = "PLAYER_KILLED_BY"; ///< character, DeathCause, KilledByUsername
    static constexpr auto PERFORM_KILL = "PERFORM_KILL"; ///< character, targetCharacter, KilledUsername
    static constexpr auto ON_JUMP = "ON_JUMP";
    static constexpr auto ON_DOUBLE_JUMP = "ON_DOUBLE_JUMP";
    static constexpr auto MOUNT_PET = "MOUNT_PET"; ///< The pet button was pressed.
    static constexpr auto MOUNTED_PET = "MOUNTED_PET";
    static constexpr auto STAR_BAR_UPDATED = "STAR_BAR_UPDATED"; ///< character, StarBarValue
    static constexpr auto USE_WEAPON = "USE_WEAPON"; ///< The weapon button was pressed.
    static constexpr auto WEAPON_CHANGED = "WEAPON_CHANGED"; ///< character, CurrentWeapon
    /// With character, target (the collectable's object), CurrentWeapon (its reward id) and Multiplier.
    static constexpr auto TARGET_COLLECTABLE_STAR = "TARGET_COLLECTABLE_STAR";
    static constexpr auto TARGET_COLLECTABLE_ORB = "TARGET_COLLECTABLE_ORB";
    static constexpr auto ON_SPEEDUP_PAD = "ON_SPEEDUP_PAD";
    static constexpr auto ON_FIREWORKS = "ON_FIREWORKS"; ///< Position
    static constexpr auto LOCAL_PLAYER_CREATED = "LOCAL_PLAYER_CREATED";
    static constexpr auto ON_TOP_SPEED_REACHED = "ON_TOP_SPEED_REACHED";
    static constexpr auto TUTORIAL_COMPLETED_LEVEL = "TUTORIAL_COMPLETED";

    /// GetEventTypes does not list these four. The first three come with character and targetCharacter.
    static constexpr auto ON_PVP_COLLIDE = "ON_PVP_COLLIDE";
    static constexpr auto ON_PVP_OVERTAKE = "ON_PVP_OVERTAKE";
    static constexpr auto ON_PVP_OVERTAKEN = "ON_PVP_OVERTAKEN";
    static constexpr auto ON_RACE_TAP = "ON_RACE_TAP";

    Value target;
    std::string DeathCause;
    std::string KilledByUsername;
    std::string KilledUsername;
    float StarBarValue = 0; ///< From 0 to 1.
    Ref<Character> character;
    Ref<Character> targetCharacter;
    Vec3 Position = Vec3(0);
    std::string CurrentWeapon;
    std::string CurrentActiveSkill;
    float Multiplier = 1;
};

} // namespace Trevalon
