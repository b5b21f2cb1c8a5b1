/*
 * Listens for skill, player and race events and passes those that concern the local racer to
 * GameNotification, which does the showing. Init subscribes three groups under one observer name:
 * centre messages, side lines and status icons. Plain cases are table rows, while events that need
 * a condition or a number have handlers of their own. Skill events come through OnLocalCaster,
 * which drops those cast by others, except the two about stars, which name their racer in another
 * field. Ward and gain handlers look their icon up again by event type, so the same tables decide
 * what is subscribed and which icon is meant.
 */
#include "game/race/hud/GameNotificationMap.h"

#include "game/characters/Character.h"
#include "game/core/Helpers.h"
#include "game/core/events/PlayerEvent.h"
#include "game/core/events/RaceEvent.h"
#include "game/core/localization/L.h"
#include "game/race/hud/GameNotification.h"
#include "game/skills/SkillEvent.h"
#include "game/skills/SkillSystem.h"
#include "game/skills/kinds/BEHAVIOUR_PET.h"

namespace Trevalon {
namespace {

using Notice = GameNotification;

constexpr auto kObserver = "GameNotificationMap";

// Rows for events that need nothing but the caster check: look and term are fixed. The table must
// keep static storage, since the handlers hold references into it.
constexpr struct {
    const char* event;
    const char* look;
    const char* term;
} kMessages[] = {
    {SkillEvent::ON_USE_SPEED_BOOST, Notice::TYPE_SPEED, "notification_speed_boost"},
    {SkillEvent::ON_DESECRATOR, Notice::TYPE_REVENANT, "notification_souleater"},
    {SkillEvent::ON_RESOLVE, Notice::TYPE_SPEED, "notification_resolve"},
    {SkillEvent::ON_BERSERKER, Notice::TYPE_SPEED, "notification_berserker"},
    {SkillEvent::ON_FREEZE, Notice::TYPE_TAP_TO_BREAK_FREE, "notification_tap_to_break_free"},
    {SkillEvent::ON_POISON_AURA, Notice::TYPE_POISONED, "notification_poisoned"},
    {SkillEvent::ON_REVIVE_RESPAWN_POINT_CHANGE, Notice::TYPE_DISPLACED, "notification_displaced"},
    {SkillEvent::ON_INVISIBILITY, Notice::TYPE_INVISIBLE, "notification_invisible"},
    {SkillEvent::ON_STEAL_PET, Notice::TYPE_PET_STOLEN, "notification_pet_stolen"},
    {SkillEvent::ON_TIGER_ROAR, Notice::TYPE_PET_SCARED, "notification_tiger_caster"},
    {SkillEvent::ON_PET_SCARED, Notice::TYPE_PET_SCARED, "notification_pet_scared"},
    {SkillEvent::ON_SPHINX_FIND_TARGET, Notice::TYPE_SEDUCED, "notification_sphinx_caster"},
    {SkillEvent::ON_BOLAS_EVADE, Notice::TYPE_REFLECTED, "notification_juggernaut_hit_target"},
    {SkillEvent::ON_SPHINX_SLOW, Notice::TYPE_SEDUCED, "notification_sphinx_target"},
    {SkillEvent::ON_PANTHER_TELEPORT, Notice::TYPE_SPEED, "notification_black_panther_caster"},
    {SkillEvent::ON_REFLECTED_PROJECTILE, Notice::TYPE_REFLECTED, "notification_reflected"},
    {SkillEvent::ON_GHOST, Notice::TYPE_REVENANT, "notification_revenant"},
    {SkillEvent::ON_SEDUCED, Notice::TYPE_SEDUCED, "notification_seduced"},
    {SkillEvent::ON_BOLAS_STUN, Notice::TYPE_TAP_TO_BREAK_FREE, "notification_tap_to_break_free"},
};

struct EventIcon {
    const char* event;
    const char* icon;
};

// Each of the five wards has a counterpart in kWardsSpent that takes its icon down. The dual wield
// and pet steal icons have none there, so this map clears them only through RemoveAllIcons.
constexpr EventIcon kIconsGained[] = {
    {SkillEvent::ON_ARROW_WARD, "icon_status_arrow_ward"},
    {SkillEvent::ON_GLAIVE_WARD, "icon_status_glaive_ward"},
    {SkillEvent::ON_PRESSURE_MINE_WARD, "icon_status_blast_ward"},
    {SkillEvent::ON_ULTIMATE_WARD, "icon_status_divine_ward"},
    {SkillEvent::ON_OBSTACLE_WARD, "icon_status_obstacle_ward"},
    {SkillEvent::ON_DUAL_WIELD, "icon_status_dual_wield"},
    {SkillEvent::ON_HORSE_THIEF, "icon_status_pet_steal"},
};

// Pressure mines and time bombs are both stopped by the blast ward, so either one takes the same
// icon down. An icon name must match its row in kIconsGained, or the icon would stay up after the
// ward is spent.
constexpr EventIcon kWardsSpent[] = {
    {SkillEvent::WEAPON_ARROW_WARDED, "icon_status_arrow_ward"},
    {SkillEvent::WEAPON_GLAIVE_WARDED, "icon_status_glaive_ward"},
    {SkillEvent::WEAPON_PRESSURE_MINE_WARDED, "icon_status_blast_ward"},
    {SkillEvent::WEAPON_TIME_BOMB_WARDED, "icon_status_blast_ward"},
    {SkillEvent::WEAPON_ULTIMATE_WARDED, "icon_status_divine_ward"},
    {SkillEvent::WEAPON_OBSTACLE_WARDED, "icon_status_obstacle_ward"},
};

/// A skill may have several rows.
constexpr struct {
    const char* skill;
    const char* icon;
} kSkillIcons[] = {
    {"skill_bryn", "icon_status_displace"},
    {"skill_dirty_tricks", "icon_status_displace"},
    {"skill_cleo", "icon_status_enchant"},
    {"skill_juggernaut", "icon_status_juggernaut"},
    {"skill_wild_empathy", "icon_status_empathy"},
    {"skill_ragnar", "icon_status_resolve"},
    {"skill_resolve", "icon_status_resolve"},
    {"skill_farah", "icon_status_dual_wield"},
    {"skill_farah", "icon_status_trap"},
    {"skill_imhotep", "icon_status_revenant"},
    {"skill_phylactery", "icon_status_revenant"},
    {"skill_izel", "icon_status_poison"},
    {"skill_desecrator", "icon_status_desecrator"},
    {"skill_anubis", "icon_status_desecrator"},
    {"skill_mike", "icon_status_duration_bonus"},
    {"skill_be_prepared", "icon_status_duration_bonus"},
    {"skill_ari", "icon_status_stars_steal"},
    {"skill_pickpocket", "icon_status_stars_steal"},
    {"skill_magnetism", "icon_status_stars_attract"},
    {"skill_dutch", "icon_status_pet_steal"},
    {"skill_cro", "icon_status_pet_scare"},
};

// The null test matters when LocalPlayer is itself empty: without it, an event that has no caster
// would then count as the local racer's.
bool IsLocalRacer(Ref<SceneObject> object) { return object && object == Character::LocalPlayer; }

// Wraps show in a filter on the event's caster. The function is moved into the handler, which
// outlives this call, so whatever show captures must live as long as the subscription.
void OnLocalCaster(const char* event, std::function<void(const SkillEvent&)> show) {
    GameEvent::On<SkillEvent>(kObserver, event, [show = std::move(show)](const SkillEvent& e) {
        if (IsLocalRacer(e.caster)) show(e);
    });
}

// Reports kills made by the local player. When killer and target are the same character it is
// worded as a suicide, and the second name stays empty.
void ShowKill(const PlayerEvent& e) {
    if (!e.character || !e.character->IsPlayer) return;
    if (e.character == e.targetCharacter) return Notice::AddPlayerKillEvent(L::T("suicide", "suicide"), "");
    Notice::AddPlayerKillEvent(L::T("you_killed_player"), e.KilledUsername);
}

// A killer's name equal to the racer's own means a suicide, which ShowKill already words, so it
// gets no line here.
void ShowDeath(const PlayerEvent& e) {
    if (e.character && e.character->IsPlayer && e.KilledByUsername != e.character->Username)
        Notice::AddPlayerKillEvent(e.KilledByUsername, L::T("player_killed_you"));
}

// The amount goes into the text as an integer. Zero shows no message at all.
void ShowStars(const char* look, const char* term, float amount) {
    if (amount != 0) Notice::ScreenCenter(look, Helpers::Format(L::T(term), {Value(amount).As<int>()}));
}

// Needs the mounted modifier, a pet behaviour and the wolf type together, so owning a wolf without
// riding it is not enough. The behaviour is tested before its type is read, because a racer may
// have none.
bool RidesWolf(Ref<SceneObject> racer) {
    const auto pet = SkillSystem::GetBehaviour<BEHAVIOUR_PET>(racer);
    return SkillSystem::HasModifier(racer, SkillConstants::MODIFIER_MOUNTED) && pet &&
           pet->Type == SkillConstants::PET_WOLF;
}

void SubscribeMessages() {
    // The captured reference points at an element of the static table, so it stays valid after
    // this function returns; taking the row by value in the loop would leave the handlers with a
    // dangling reference. The term is looked up when the event arrives, not when it is subscribed.
    for (const auto& row : kMessages)
        OnLocalCaster(row.event, [&row](const SkillEvent&) { Notice::ScreenCenter(row.look, L::T(row.term)); });
    // This is no table row because the event alone does not decide: a speed pad is announced only
    // to a racer who is on a wolf.
    OnLocalCaster(SkillEvent::ON_SPEED_PAD, [](const SkillEvent& e) {
        if (RidesWolf(e.caster)) Notice::ScreenCenter(Notice::TYPE_SPEED, L::T("notification_wolf"));
    });
    // The racer who gets the stars is the event's target, so the caster filter of OnLocalCaster
    // would test the wrong one.
    GameEvent::On<SkillEvent>(kObserver, SkillEvent::ON_GIVE_STARS, [](const SkillEvent& e) {
        if (IsLocalRacer(e.target)) ShowStars(Notice::TYPE_STARS, "notification_stars", e.amount);
    });
    GameEvent::On<SkillEvent>(kObserver, SkillEvent::ON_STARS_STOLEN, [](const SkillEvent& e) {
        // Here the racer comes as a Character, which has to be checked for null and turned into
        // its scene object before it can be compared.
        if (e.character && IsLocalRacer(e.character->GetObject()))
            ShowStars(Notice::TYPE_STARS_STOLEN, "notification_stolen", e.amount);
    });
    GameEvent::On<PlayerEvent>(kObserver, PlayerEvent::ON_TOP_SPEED_REACHED, Notice::ShowTopSpeed);
}

void SubscribeLines() {
    GameEvent::On<PlayerEvent>(kObserver, PlayerEvent::PERFORM_KILL, ShowKill);
    GameEvent::On<PlayerEvent>(kObserver, PlayerEvent::PLAYER_KILLED_BY_USER, ShowDeath);
    OnLocalCaster(SkillEvent::ON_JUGGERNAUT_HIT_WITH_BOLAS,
                  [](const SkillEvent&) { Notice::AddPlayerEventMessage(L::T("notification_juggernaut_hit_caster")); });
}

void SubscribeIcons() {
    OnLocalCaster(SkillEvent::LOCAL_SKILL_CREATE, [](const SkillEvent& e) {
        // The loop goes on after a match because a skill can own several icons: skill_farah puts
        // up both icon_status_dual_wield and icon_status_trap. A skill without a row adds nothing.
        for (const auto& row : kSkillIcons) {
            if (e.id == row.skill) Notice::AddStatusIcon(row.icon);
        }
    });
    for (const EventIcon& row : kIconsGained) {
        // The row is used only to subscribe. The icon is found from the event's own type, so the
        // handler captures nothing.
        OnLocalCaster(row.event, [](const SkillEvent& e) {
            Notice::AddStatusIcon(GameNotificationMap::SkillEventToStatusIcon(e.type));
        });
    }
    for (const EventIcon& row : kWardsSpent) {
        OnLocalCaster(row.event, [](const SkillEvent& e) {
            Notice::RemoveStatusIcon(GameNotificationMap::SkillEventToStatusIcon(e.type));
            Notice::ScreenCenter(Notice::TYPE_WARDED, L::T("warded"));
        });
    }
    // Clears what no single event takes down here, such as the skill icons.
    GameEvent::On<RaceEvent>(kObserver, {RaceEvent::PLAYER_QUIT_RACE, RaceEvent::LOCAL_PLAYER_REACHED_PLATFORM},
                             Notice::RemoveAllIcons);
}

} // namespace

void GameNotificationMap::Init() {
    // The exchange sets the flag and returns its old value in one step, so only the first call
    // gets past this line.
    if (std::exchange(IsInitialized, true)) return;
    L::Init();
    SubscribeMessages();
    SubscribeLines();
    SubscribeIcons();
}

// Goes through the gained icons first and then the spent wards, comparing text, not pointers.
// WEAPON_TIME_BOMB_WARDED, for instance, matches nothing in the first table and gets
// icon_status_blast_ward from the second.
std::string GameNotificationMap::SkillEventToStatusIcon(std::string_view type) {
    for (const auto table : {std::span<const EventIcon>(kIconsGained), std::span<const EventIcon>(kWardsSpent)}) {
        for (const EventIcon& row : table) {
            if (type == row.event) return row.icon;
        }
    }
    return "";
}

} // namespace Trevalon
