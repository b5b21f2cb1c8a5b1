/*
 * Holds the text words by which skills choose sides and targets, name weapons, tag status, scale
 * values and pick pets. Nothing is computed here: the members are compile-time pointers to
 * literals, and static constexpr makes them implicitly inline, so no source file has to define
 * them. Words are matched by their characters, so a value changed here has to change in the script
 * too; a mismatch still compiles and simply matches nothing. Compare through std::string or
 * std::string_view, because == between two of these members compares addresses.
 */
#pragma once

#include "game/core/Prelude.h"

namespace Trevalon {

/// The words that the skills script and the code share. The script has each as a global of the same name.
struct SkillConstants {
    // Cast sides
    static constexpr auto SKILL_CASTER = "1";
    // The sides are text, not numbers: an integer 2 has to become "2" before it can equal this.
    static constexpr auto SKILL_TARGET = "2";

    // Target selectors
    static constexpr auto TARGET_CASTER = "TARGET_CASTER";
    static constexpr auto TARGET_ENEMY = "TARGET_ENEMY";
    // Begins with the whole of TARGET_ENEMY, as the STAR and ORB words begin with
    // TARGET_COLLECTABLE. Match complete words, since a prefix test for the shorter one accepts
    // the longer as well.
    static constexpr auto TARGET_ENEMY_FRONT = "TARGET_ENEMY_FRONT";
    static constexpr auto TARGET_SINGLE = "TARGET_SINGLE";
    static constexpr auto TARGET_MULTIPLE = "TARGET_MULTIPLE";
    static constexpr auto TARGET_ATTACH = "TARGET_ATTACH";
    static constexpr auto TARGET_PRODUCT = "TARGET_PRODUCT";
    static constexpr auto TARGET_SKILL = "TARGET_SKILL";
    static constexpr auto DESTROY_PROJECTILE = "DESTROY_PROJECTILE";
    static constexpr auto TARGET_COLLECTABLE = "TARGET_COLLECTABLE";
    static constexpr auto TARGET_COLLECTABLE_STAR = "TARGET_COLLECTABLE_STAR";
    static constexpr auto TARGET_COLLECTABLE_ORB = "TARGET_COLLECTABLE_ORB";
    static constexpr auto TARGET_COLLIDE = "TARGET_COLLIDE";

    // Placement and target choices
    static constexpr auto CURRENT_CASTER = "CURRENT_CASTER";
    static constexpr auto CURRENT_TARGET = "CURRENT_TARGET";
    static constexpr auto PARENT_CASTER = "PARENT_CASTER";
    // Has the same characters as WEAPON_ALL, so the word alone does not tell which was meant; the
    // field it stands in must.
    static constexpr auto ALL = "ALL";

    // Weapons
    static constexpr auto WEAPON_ALL = "ALL";
    static constexpr auto WEAPON_GLAIVE = "WEAPON_GLAIVE";
    static constexpr auto WEAPON_ULTIMATE = "WEAPON_ULTIMATE";
    static constexpr auto WEAPON_TIME_BOMB = "WEAPON_TIME_BOMB";
    static constexpr auto WEAPON_PRESSURE_MINE = "WEAPON_PRESSURE_MINE";
    static constexpr auto WEAPON_TEAR_GAS_GRENADE = "WEAPON_TEAR_GAS_GRENADE";
    static constexpr auto WEAPON_ARROW = "WEAPON_ARROW";
    static constexpr auto WEAPON_JUNGLE_TRAP = "WEAPON_JUNGLE_TRAP";
    static constexpr auto WEAPON_SNOW_TRAP = "WEAPON_SNOW_TRAP";
    static constexpr auto WEAPON_EGYPT_TRAP = "WEAPON_EGYPT_TRAP";
    static constexpr auto WEAPON_BOLAS = "WEAPON_BOLAS";
    static constexpr auto WEAPON_OBSTACLE = "WEAPON_OBSTACLE";
    static constexpr auto WEAPON_FIRE = "WEAPON_FIRE";

    // Direction
    static constexpr auto DIRECTION_INVERT = "DIRECTION_INVERT";

    // Status tags
    static constexpr auto MODIFIER_NOT_TARGETABLE = "MODIFIER_NOT_TARGETABLE";
    static constexpr auto MODIFIER_DEAD = "MODIFIER_DEAD";
    static constexpr auto MODIFIER_CASTER_DEAD = "MODIFIER_CASTER_DEAD";
    static constexpr auto MODIFIER_INVINCIBLE = "MODIFIER_INVINCIBLE";
    static constexpr auto MODIFIER_INVISIBLE = "MODIFIER_INVISIBLE";
    static constexpr auto MODIFIER_STUNNED = "MODIFIER_STUNNED";
    static constexpr auto MODIFIER_REVIVING = "MODIFIER_REVIVING";
    static constexpr auto MODIFIER_CASTER_REVIVING = "MODIFIER_CASTER_REVIVING";
    static constexpr auto MODIFIER_POISON_AURA = "MODIFIER_POISON_AURA";
    static constexpr auto MODIFIER_FREEZE = "MODIFIER_FREEZE";
    // Contains MODIFIER_FREEZE, so a substring search for the frozen tag would also find this one
    // on an object that is immune.
    static constexpr auto MODIFIER_FREEZE_IMMUNE = "MODIFIER_FREEZE_IMMUNE";
    static constexpr auto MODIFIER_GHOST = "MODIFIER_GHOST";
    static constexpr auto MODIFIER_SUPER_SLOWED_DOWN = "MODIFIER_SUPER_SLOWED_DOWN";
    static constexpr auto MODIFIER_MOUNTED = "MODIFIER_MOUNTED";
    static constexpr auto MODIFIER_SHIELDED = "MODIFIER_SHIELDED";
    static constexpr auto MODIFIER_SHIELD_ALL = "MODIFIER_SHIELD_ALL";
    static constexpr auto MODIFIER_SHIELD_WEAPON_ALL = "MODIFIER_SHIELD_WEAPON_ALL";
    // Shield tags cannot be built from weapon words. "MODIFIER_SHIELD_" and WEAPON_GLAIVE do give
    // this tag, but WEAPON_PRESSURE_MINE goes with MODIFIER_SHIELD_WEAPON_MINE, and
    // WEAPON_OBSTACLE with MODIFIER_SHIELD_OBSTACLE, which has no WEAPON_ part.
    static constexpr auto MODIFIER_SHIELD_WEAPON_GLAIVE = "MODIFIER_SHIELD_WEAPON_GLAIVE";
    static constexpr auto MODIFIER_SHIELD_WEAPON_ARROW = "MODIFIER_SHIELD_WEAPON_ARROW";
    static constexpr auto MODIFIER_SHIELD_WEAPON_MINE = "MODIFIER_SHIELD_WEAPON_MINE";
    static constexpr auto MODIFIER_SHIELD_WEAPON_ULTIMATE = "MODIFIER_SHIELD_WEAPON_ULTIMATE";
    static constexpr auto MODIFIER_SHIELD_OBSTACLE = "MODIFIER_SHIELD_OBSTACLE";
    static constexpr auto MODIFIER_MOVEMENT_DISABLE = "MODIFIER_MOVEMENT_DISABLE";
    static constexpr auto MODIFIER_DISABLE_COLLISION = "MODIFIER_DISABLE_COLLISION";
    static constexpr auto MODIFIER_DISABLE_PLAYER_COLLISION = "MODIFIER_DISABLE_PLAYER_COLLISION";
    static constexpr auto MODIFIER_REFLECTS_PROJECTILES = "MODIFIER_REFLECTS_PROJECTILES";
    static constexpr auto MODIFIER_PROJECTILE = "MODIFIER_PROJECTILE";
    static constexpr auto MODIFIER_JUGGERNAUT = "MODIFIER_JUGGERNAUT";
    static constexpr auto MODIFIER_DIRTY_TRICKS = "MODIFIER_DIRTY_TRICKS";
    static constexpr auto MODIFIER_GOLDEN_FLEECE = "MODIFIER_GOLDEN_FLEECE";
    static constexpr auto MODIFIER_OWNER_IS_CASTER = "MODIFIER_OWNER_IS_CASTER";

    // Multiplier types
    static constexpr auto MULTIPLIER_EXPIRE = "MULTIPLIER_EXPIRE";
    static constexpr auto MULTIPLIER_SPEED_DURATION = "MULTIPLIER_SPEED_DURATION";
    static constexpr auto MULTIPLIER_SLOW_DURATION = "MULTIPLIER_SLOW_DURATION";
    static constexpr auto MULTIPLIER_STARS = "MULTIPLIER_STARS";

    // Pet ids
    static constexpr auto PET_WOLF = "wolf";
    // Pet ids are lower case, unlike the words above, and are compared with case: "tiger" matches,
    // "TIGER" does not.
    static constexpr auto PET_TIGER = "tiger";
    static constexpr auto PET_BLACK_PANTHER = "black_panther";
    static constexpr auto PET_POLAR_BEAR = "polar_bear";
    static constexpr auto PET_SPHINX = "sphinx";
    static constexpr auto PET_TRICERATOPS = "triceratops";
};

} // namespace Trevalon
