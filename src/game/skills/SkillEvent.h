/*
 * Defines the event by which skill code announces casts, ends, status changes, weapon effects and
 * card use. The constants are the event types, and the data members are one set of fields shared
 * by all of those types: a sender fills what suits the type, and the rest keep their defaults.
 * Listeners subscribe by type text and receive the whole struct, so they must know which fields a
 * type brings. The skill relay listens to three of the types and turns them into calls to the
 * other clients, so sending one of those can have effects beyond this client.
 */
#pragma once

#include <memory>
#include <string>

#include "game/core/events/GameEvent.h"

namespace Trevalon {

// Forward declarations are enough here, since std::shared_ptr may name an incomplete type. Code
// that looks inside, as the relay does with `e.behaviour->networkID`, needs the full definition.
class Character;
class SkillBehaviour;
class SkillCard;

/// What skills do. The script has each name as a global, and sends most of them itself, with `caster` and `character`.
struct SkillEvent : Payload<SkillEvent> {
    // Skill machinery
    static constexpr auto LOCAL_SKILL_CAST = "SKILL_CAST";
    // Here the text keeps the LOCAL_ prefix, while LOCAL_SKILL_CAST has the text "SKILL_CAST".
    // SkillNetworkEvent uses that same text, so a listener is told apart by its payload type and
    // not by the word alone.
    static constexpr auto LOCAL_SKILL_CREATE = "LOCAL_SKILL_CREATE";
    static constexpr auto CAST_ID_CHANGE = "CAST_ID_CHANGE";
    static constexpr auto REMOTE_SKILL_CAST = "REMOTE_SKILL_CAST";
    static constexpr auto REMOTE_DATA = "REMOTE_DATA";
    static constexpr auto MODIFIER_ADDED = "MODIFIER_ADDED";
    static constexpr auto MODIFIER_REMOVED = "MODIFIER_REMOVED";
    // Relayed to the other clients as a single behaviour. The relay does not subscribe to
    // BEHAVIOUR_CAST, so sending only that one does not make it send a packet.
    static constexpr auto EXPLICIT_BEHAVIOUR_CAST = "EXPLICIT_BEHAVIOUR_CAST";
    static constexpr auto BEHAVIOUR_CAST = "BEHAVIOUR_CAST";
    static constexpr auto BEHAVIOUR_PRE_CAST = "BEHAVIOUR_PRE_CAST";
    // Relayed with nothing but the behaviour's network id. The relay lets it pass even when the
    // chance failed, unlike the two cast events that it bridges.
    static constexpr auto BEHAVIOUR_DEACTIVATE = "BEHAVIOUR_DEACTIVATE";
    static constexpr auto BEHAVIOUR_TARGET_ADDED = "BEHAVIOUR_TARGET_ADDED";

    // Weapons and effects
    static constexpr auto WEAPON_TIME_BOMB_EXPLOSION = "WEAPON_TIME_BOMB_EXPLOSION";
    static constexpr auto WEAPON_TEAR_GAS_EXPLOSION = "WEAPON_TEAR_GAS_EXPLOSION";
    static constexpr auto ON_DIE_DISAPPEAR = "ON_DIE_DISAPPEAR";
    static constexpr auto ON_REVIVE_WISP_STARTED = "ON_REVIVE_WISP_STARTED";
    static constexpr auto ON_REVIVE_WISP_ENDED = "ON_REVIVE_WISP_ENDED";
    static constexpr auto ON_REVIVE_RESPAWN_POINT_CHANGE = "ON_REVIVE_RESPAWN_POINT_CHANGE";
    static constexpr auto ON_TRAIL_CAST = "ON_TRAIL_CAST";
    static constexpr auto ON_CAST_MAGIC = "ON_CAST_MAGIC";
    static constexpr auto ON_MIRROR_SKIN = "ON_MIRROR_SKIN";
    static constexpr auto ON_MIRROR_SKIN_DEACTIVATE = "ON_MIRROR_SKIN_DEACTIVATE";
    static constexpr auto ON_SKILL_CRO_CAST = "ON_SKILL_CRO_CAST";
    static constexpr auto ON_TIGER_ROAR = "ON_TIGER_ROAR";
    static constexpr auto ON_PET_SCARED = "ON_PET_SCARED";
    static constexpr auto ON_SPHINX_FIND_TARGET = "ON_SPHINX_FIND_TARGET";
    static constexpr auto ON_PET_CAST = "ON_PET_CAST";
    static constexpr auto ON_PET_DEACTIVATE = "ON_PET_DEACTIVATE";
    static constexpr auto ON_PANTHER_TELEPORT = "ON_PANTHER_TELEPORT";
    static constexpr auto ON_USE_WEAPON_SHIELD = "ON_USE_WEAPON_SHIELD";
    // The text ends in EXPIRED where the name ends in DEACTIVATE. Subscribe through the constant,
    // because a literal copied from the name would never match.
    static constexpr auto ON_WEAPON_SHIELD_DEACTIVATE = "ON_WEAPON_SHIELD_EXPIRED";
    static constexpr auto ON_WEAPON_SHIELD_HIT = "ON_WEAPON_SHIELD_HIT";
    static constexpr auto ON_USE_WEAPON_ARROW = "ON_USE_WEAPON_ARROW";
    static constexpr auto ON_JUGGERNAUT_HIT_WITH_BOLAS = "ON_JUGGERNAUT_HIT_WITH_BOLAS";
    static constexpr auto ON_JUGGERNAUT_DEFLECT_BOLAS = "ON_JUGGERNAUT_DEFLECT_BOLAS";
    // An end name drops the USE_ of its start: ON_USE_WEAPON_ARROW is ended by this one, as
    // ON_USE_WHISTLE is by ON_WHISTLE_DEACTIVATE.
    static constexpr auto ON_WEAPON_ARROW_DEACTIVATE = "ON_WEAPON_ARROW_DEACTIVATE";
    static constexpr auto ON_USE_WEAPON_GLAIVE = "ON_USE_WEAPON_GLAIVE";
    static constexpr auto ON_WEAPON_GLAIVE_DEACTIVATE = "ON_WEAPON_GLAIVE_DEACTIVATE";
    static constexpr auto ON_WEAPON_GLAIVE_SPIKE_HIT = "ON_WEAPON_GLAIVE_SPIKE_HIT";
    static constexpr auto ON_WEAPON_GLAIVE_GROUND_HIT = "ON_WEAPON_GLAIVE_GROUND_HIT";
    static constexpr auto ON_WEAPON_GLAIVE_PLAYER_HIT = "ON_WEAPON_GLAIVE_PLAYER_HIT";
    static constexpr auto ON_TRICERATOPS_PLAYER_HIT = "ON_TRICERATOPS_PLAYER_HIT";
    static constexpr auto ON_USE_WEAPON_TEAR_GAS = "ON_USE_WEAPON_TEAR_GAS";
    static constexpr auto ON_USE_WEAPON_TIME_BOMB = "ON_USE_WEAPON_TIME_BOMB";
    static constexpr auto ON_USE_WEAPON_PRESSURE_MINE = "ON_USE_WEAPON_PRESSURE_MINE";
    static constexpr auto ON_USE_WEAPON_HUNTING_TRAP = "ON_USE_WEAPON_HUNTING_TRAP";
    static constexpr auto ON_USE_WEAPON_ULTIMATE = "ON_USE_WEAPON_ULTIMATE";
    static constexpr auto ON_WEAPON_ULTIMATE_CRASH = "ON_WEAPON_ULTIMATE_CRASH";
    static constexpr auto ON_WEAPON_ULTIMATE_DISAPPEAR = "ON_WEAPON_ULTIMATE_DISAPPEAR";
    static constexpr auto ON_USE_WEAPON_BOLAS = "ON_USE_WEAPON_BOLAS";
    static constexpr auto ON_USE_WHISTLE = "ON_USE_WHISTLE";
    static constexpr auto ON_WHISTLE_DEACTIVATE = "ON_WHISTLE_DEACTIVATE";
    static constexpr auto ON_HORSE_THIEF = "ON_HORSE_THIEF";
    static constexpr auto ON_HORSE_THIEF_DEACTIVATE = "ON_HORSE_THIEF_DEACTIVATE";
    static constexpr auto ON_USE_SPEED_BOOST = "ON_USE_SPEED_BOOST";
    static constexpr auto ON_TRICERATOPS_FIND_TARGET = "ON_TRICERATOPS_FIND_TARGET";
    static constexpr auto ON_DUAL_WIELD = "ON_DUAL_WIELD";
    static constexpr auto ON_DUAL_WIELD_DEACTIVATE = "ON_DUAL_WIELD_DEACTIVATE";
    static constexpr auto ON_POISON_AURA = "ON_POISON_AURA";
    static constexpr auto ON_POISON_AURA_DEACTIVATE = "ON_POISON_AURA_DEACTIVATE";
    static constexpr auto ON_FREEZE = "ON_FREEZE";
    // Ends ON_FREEZE without the usual _DEACTIVATE suffix, as ON_REVIVE_WISP_ENDED does for its
    // start. Look up the constant for an end; do not build its name from the start's.
    static constexpr auto ON_UNFREEZE = "ON_UNFREEZE";
    static constexpr auto ON_FREEZE_IMMUNE = "ON_FREEZE_IMMUNE";
    static constexpr auto ON_PET_SURVIVED = "ON_PET_SURVIVED";
    static constexpr auto ON_CAT_PAW_PROTECT = "ON_CAT_PAW_PROTECT";
    static constexpr auto ON_SALAMANDER_BOOTS_PROTECT = "ON_SALAMAND_BOOTS_PROTECT";
    static constexpr auto ON_GHOST = "ON_GHOST";
    static constexpr auto ON_GHOST_DEACTIVATE = "ON_GHOST_DEACTIVATE";
    static constexpr auto EVENT_DAMAGE_TAKEN = "EVENT_DAMAGE_TAKEN";
    static constexpr auto ON_SPEED_PAD = "ON_SPEED_PAD";
    static constexpr auto ON_SLOW_PAD = "ON_SLOW_PAD";
    static constexpr auto ON_GIVE_STARS = "ON_GIVE_STARS";
    static constexpr auto ON_STARS_STOLEN = "ON_STARS_STOLEN";
    static constexpr auto ON_INVISIBILITY = "ON_INVISIBILITY";
    static constexpr auto ON_STEAL_PET = "ON_STEAL_PET";
    static constexpr auto ON_REFLECTED_PROJECTILE = "ON_REFLECTED_PROJECTILE";
    static constexpr auto ON_SEDUCED = "ON_SEDUCED";
    static constexpr auto ON_SPHINX_SLOW = "ON_SPHINX_SLOW";
    static constexpr auto ON_BERSERKER = "ON_BERSERKER";
    static constexpr auto ON_RESOLVE = "ON_RESOLVE";
    static constexpr auto ON_DESECRATOR = "ON_DESECRATOR";

    // Wards
    static constexpr auto ON_PRESSURE_MINE_WARD = "ON_PRESSURE_MINE_WARD";
    static constexpr auto ON_ARROW_WARD = "ON_ARROW_WARD";
    static constexpr auto ON_GLAIVE_WARD = "ON_GLAIVE_WARD";
    static constexpr auto ON_ULTIMATE_WARD = "ON_ULTIMATE_WARD";
    static constexpr auto ON_OBSTACLE_WARD = "ON_OBSTACLE_WARD";
    static constexpr auto ON_BOLAS_STUN = "ON_BOLAS_STUN";
    static constexpr auto ON_BOLAS_EVADE = "ON_BOLAS_EVADE";
    static constexpr auto ON_MAGNETISM = "ON_MAGNETISM";
    static constexpr auto ON_PRESSURE_MINE_WARD_DEACTIVATE = "ON_PRESSURE_MINE_WARD_DEACTIVATE";
    static constexpr auto ON_ARROW_WARD_DEACTIVATE = "ON_ARROW_WARD_DEACTIVATE";
    static constexpr auto ON_GLAIVE_WARD_DEACTIVATE = "ON_GLAIVE_WARD_DEACTIVATE";
    static constexpr auto ON_ULTIMATE_WARD_DEACTIVATE = "ON_ULTIMATE_WARD_DEACTIVATE";
    static constexpr auto ON_OBSTACLE_WARD_DEACTIVATE = "ON_OBSTACLE_WARD_DEACTIVATE";
    static constexpr auto ON_BOLAS_STUN_DEACTIVATE = "ON_BOLAS_STUN_DEACTIVATE";
    static constexpr auto ON_MAGNETISM_DEACTIVATE = "ON_MAGNETISM_DEACTIVATE";
    static constexpr auto WEAPON_ARROW_WARDED = "WEAPON_ARROW_WARDED";
    static constexpr auto WEAPON_GLAIVE_WARDED = "WEAPON_GLAIVE_WARDED";
    static constexpr auto WEAPON_PRESSURE_MINE_WARDED = "WEAPON_PRESSURE_MINE_WARDED";
    // The time bomb has only this WARDED event. The other five weapons in this run also have an
    // ON_..._WARD event and its _DEACTIVATE, so code that loops over weapons cannot expect all
    // three for each.
    static constexpr auto WEAPON_TIME_BOMB_WARDED = "WEAPON_TIME_BOMB_WARDED";
    static constexpr auto WEAPON_ULTIMATE_WARDED = "WEAPON_ULTIMATE_WARDED";
    static constexpr auto WEAPON_OBSTACLE_WARDED = "WEAPON_OBSTACLE_WARDED";

    // Racer and cards
    static constexpr auto ON_TELEPORT = "ON_TELEPORT";
    // The text is plural, "ON_LOCAL_PLAYER_EQUIP_CARDS", though the name is singular; the text is
    // what listeners are matched by.
    static constexpr auto ON_LOCAL_PLAYER_EQUIP_CARD = "ON_LOCAL_PLAYER_EQUIP_CARDS";
    static constexpr auto ON_LOCAL_PLAYER_USE_SKILL = "ON_LOCAL_PLAYER_USE_SKILL";
    static constexpr auto ON_WEAPON_HITS_PLAYER = "ON_WEAPON_HITS_PLAYER";
    static constexpr auto ON_PLAYER_DEFLECTED_ATTACK = "ON_PLAYER_DEFLECTED_ATTACK";

    // Like `skill` and `id`, empty unless the sender sets it, so a listener cannot tell "not
    // given" from "given as empty".
    std::string weapon;
    Ref<SceneObject> projectile;
    /// The object affected; for the two modifier events, the one whose tags changed.
    Ref<SceneObject> target;
    Ref<SceneObject> caster;
    Ref<Character> character;
    Ref<Transform> transform;
    /// The sender, when that is a behaviour. `Emit` fills it.
    std::shared_ptr<SkillBehaviour> behaviour;
    // Null unless set. As a shared pointer it keeps the card alive for as long as someone holds a
    // copy of the event.
    std::shared_ptr<SkillCard> skillCard;
    // Starts at zero so that it is never read uninitialised. An event that carries no position
    // therefore looks the same as one at the origin; go by the type.
    Vec3 position = Vec3(0);
    std::string skill;
    /// A skill's id or a status tag.
    std::string id;
    // Zero also stands for "not given", so a listener should read it only for types that carry an
    // amount.
    float amount = 0;

    // For events that need no more than a type and a sender. Pass the behaviour itself as the
    // sender when the event should be relayed: the relay sends nothing for an event whose
    // `behaviour` is null.
    static void Emit(std::string_view type, Value sender = {});
    // Takes the fields by value, so a caller can name just those it needs, as in `{.target =
    // object, .id = tag}`, in the order of declaration.
    static void Emit(std::string_view type, Value sender, SkillEvent fields);
};

} // namespace Trevalon
