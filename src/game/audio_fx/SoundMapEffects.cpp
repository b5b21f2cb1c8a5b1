// The sound effects: which event is answered by which sound, and from where it is heard.
#include <string>

#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "game/audio_fx/Audio.h"
#include "game/audio_fx/SoundEvent.h"
#include "game/audio_fx/SoundMap.h"
#include "game/backend/ErrorEvent.h"
#include "game/characters/Character.h"
#include "game/core/events/LevelDesignEvent.h"
#include "game/core/events/LobbyEvent.h"
#include "game/core/events/PlayerEvent.h"
#include "game/core/events/RaceEvent.h"
#include "game/core/events/UIEvent.h"
#include "game/economy/promotions/PromotionEvent.h"
#include "game/level/RaceWorld.h"
#include "game/level/objects/LeverTarget.h"
#include "game/level/scenery/JungleTorch_SoundTrigger.h"
#include "game/screens/ShopEvent.h"
#include "game/skills/SkillEvent.h"
#include "game/social/chat/ChatEvent.h"

namespace Trevalon {
namespace {

using enum SoundID;

constexpr float kFistsFallSeconds = 0.5f;
constexpr float kArrowFadeSeconds = 0.5f;
constexpr float kSceneryFadeSeconds = 2;
constexpr float kLeverFadeSeconds = 0.1f;
// In scene units, and exclusive: at a distance of 29.9 the geyser is heard, at 30 it is not.
constexpr float kGeyserEarshot = 30;

template <class Event>
struct Row {
    const char* event;
    SoundID sound;
    /// How the sound is played, if at all. Without it: always, and from nowhere in particular.
    void (*play)(SoundID, const Event&) = nullptr;
};

// Makes one subscription per row, so an event with two rows plays two sounds:
// DISCOUNT_ANIMATE_COMPLETE gives both USE_ULTIMATE_WEAPON and HAMMER_SMASH.
template <class Event>
void Subscribe(IGameEvent& table, std::initializer_list<Row<Event>> rows) {
    for (const Row<Event>& row : rows) {
        // The row is captured by value because the list's array lives only until the Subscribe
        // call ends, while the handler runs much later.
        table.On<Event>(row.event, [row](const Event& e) {
            // A row's own function takes over completely: it decides whether the sound plays at
            // all, and the plain Play below is skipped.
            if (row.play) return row.play(row.sound, e);
            Audio::Play(row.sound);
        });
    }
}

void PlayIf(bool condition, SoundID sound) {
    if (condition) Audio::Play(sound);
}

// Sets the position before starting the bank, so the sound doesn't begin somewhere else. A null
// object passes on a null transform, and the sound is still started. The bank is returned so that
// callers can tag it or fade it in.
ISoundBank* PlayOn(Ref<SceneObject> object, SoundID sound) {
    return Audio::Create(sound)->Positional(object ? object->GetTransform() : nullptr)->Play();
}

// The null test matters when there is no local racer: without it, a null object would equal the
// null LocalPlayer and count as local.
bool IsLocalRacer(Ref<SceneObject> object) { return object && object == Character::LocalPlayer; }

/// The object that sent the event, or whose component did.
Ref<SceneObject> SourceOf(const GameEvent& e) {
    // A component is tried first and answers with the object it sits on. Otherwise the sender
    // itself is taken as an object, which gives null if it isn't one.
    const Ref<Component> component = e.sender.AsObject<Component>();
    return component ? Ref<SceneObject>(component->GetObject()) : e.sender.AsObject<SceneObject>();
}

/// Lets a later event find the sound that an object started.
std::string TagOf(const Handle& object) { return std::to_string(object.Id()); }
// The key is the handle's id as text, so id 42 is looked up as "42". It says nothing about which
// sound it was. The starting and the ending event must therefore carry a handle to the same thing.
ISoundBank* SoundOf(const Handle& object) { return Audio::GetSoundBankBySoundID(TagOf(object)); }

// Screens

void ForRequests(SoundID sound, const UIEvent& e) { PlayIf(e.viewName == "Request", sound); }

// Missing data counts as coins, and any text other than "coins" as diamonds. ForCoins and
// ForDiamonds both see each SPARK_PUFF, and since they test opposite conditions exactly one of
// them plays.
bool IsAboutCoins(const UIEvent& e) { return e.additionalData.IsNil() || e.additionalData.ToText() == "coins"; }
void ForCoins(SoundID sound, const UIEvent& e) { PlayIf(IsAboutCoins(e), sound); }
void ForDiamonds(SoundID sound, const UIEvent& e) { PlayIf(!IsAboutCoins(e), sound); }

// Racers

void OnRacer(SoundID sound, const PlayerEvent& e) {
    // An event without a character is silent here, unlike PlayOn with a null object.
    if (e.character) PlayOn(e.character->GetObject(), sound);
}

// Silent when there is no local racer, because IsLocalRacer is then false for everyone.
void ForLocalSender(SoundID sound, const PlayerEvent& e) { PlayIf(IsLocalRacer(SourceOf(e)), sound); }

// Differs from ForLocalSender only when there is no local racer: then the sound plays whoever sent
// the event. With a local racer, the events of others are silent.
void UnlessForRival(SoundID sound, const PlayerEvent& e) {
    PlayIf(!Character::LocalPlayer || IsLocalRacer(SourceOf(e)), sound);
}

void AtPosition(SoundID sound, const PlayerEvent& e) { Audio::Play(sound)->Positional(e.Position); }

// Skills

void OnCaster(SoundID sound, const SkillEvent& e) { PlayOn(e.caster, sound); }
// The tag is taken from the caster, and the handler of ON_WEAPON_ARROW_DEACTIVATE looks it up
// through the caster as well. Change both or neither.
void OnCasterTagged(SoundID sound, const SkillEvent& e) { PlayOn(e.caster, sound)->Tag(TagOf(e.caster)); }

// Asks RaceWorld for the local player, where IsLocalRacer asks Character. Any caster is heard as
// long as there is one.
void OnCasterUnlessWatching(SoundID sound, const SkillEvent& e) {
    if (RaceWorld::LocalPlayer) OnCaster(sound, e);
}

void ForLocalCaster(SoundID sound, const SkillEvent& e) { PlayIf(IsLocalRacer(e.caster), sound); }
// Goes by who is affected, not by who acted: for ON_GIVE_STARS the sound is heard when the local
// racer is the target.
void ForLocalTarget(SoundID sound, const SkillEvent& e) { PlayIf(IsLocalRacer(e.target), sound); }
// Shares its name with the PlayerEvent version above. The type of the function pointer in
// Row<Event> picks the right one for each table.
void AtPosition(SoundID sound, const SkillEvent& e) { Audio::Create(sound)->Positional(e.position)->Play(); }

// The event comes before the moment of impact, so the sound is held back by half a second.
void AsFistsMeet(SoundID sound, const SkillEvent& e) {
    Audio::PlayDelayed(sound, kFistsFallSeconds)->Positional(e.transform);
}

// Level objects

void OnSender(SoundID sound, const LevelDesignEvent& e) { PlayOn(SourceOf(e), sound); }
void FadingIn(SoundID sound, const LevelDesignEvent& e) { PlayOn(SourceOf(e), sound)->FadeIn(kSceneryFadeSeconds); }

// Tags with the sender's own handle, not with the object that SourceOf finds.
// EGYPT_SCARAB_DISAPPEARED looks up the sender's handle too, so both events must come from the
// same sender: a component in one and its object in the other would give different keys.
void OnSenderTagged(SoundID sound, const LevelDesignEvent& e) {
    PlayOn(SourceOf(e), sound)->Tag(TagOf(e.sender.GetHandle()));
}

// Hands over a position where PlayOn hands over a transform, since the event tells of a block that
// is being destroyed. A sender that isn't a Transform plays nothing.
void WhereSenderWas(SoundID sound, const LevelDesignEvent& e) {
    if (const auto sender = e.sender.AsObject<Transform>()) Audio::Create(sound)->Positional(sender->Position())->Play();
}

void NearLocalRacer(SoundID sound, const LevelDesignEvent& e) {
    const Ref<Transform> sender = e.sender.AsObject<Transform>();
    // Both ends of the distance are needed, so without a local racer no geyser is heard.
    if (!sender || !Character::LocalPlayer) return;
    const float distance = glm::distance(sender->Position(), Character::LocalPlayer->GetTransform()->Position());
    if (distance < kGeyserEarshot) OnSender(sound, e);
}

// The event is sent for platforms of other types too; those stay silent.
void ForSpikedColumns(SoundID sound, const LevelDesignEvent& e) {
    if (e.platformType == "EgyptSpikes") Audio::Create(sound)->Positional(e.sender.AsObject<Transform>())->Play();
}

// Matches any part of the name, with upper and lower case kept apart: "Ice" is found in "IceWall"
// but not in "Icicles" or "icewall".
bool IsNamed(const SceneObject& object, std::string_view word) { return object.Name().find(word) != std::string::npos; }

// Searches the whole tree under "Level", so it has to run once the level is there, which is why it
// answers LEVEL_LOADED. A level object that can't be found is passed over.
void GiveTorchesTheirSound() {
    const Ref<SceneObject> level = Scene::Find("Level");
    if (!level) return;
    for (const Ref<SceneObject> object : level->Descendants()) {
        if (IsNamed(*object, "JungleTourch")) object->AddComponent<JungleTorch_SoundTrigger>();
    }
}

// Shared by the start and the end of a lever's movement, so that the stones which get the moving
// loop are the ones that get the final hit.
constexpr auto kStoneWord = "Obstacle_North";

/// By a word in the name of what the lever moves. The first that fits counts.
constexpr std::pair<const char*, SoundID> kLeverSounds[] = {
    {"Spear", SPEARTHROW}, {"Icicles", ICEBLOCKFALL}, {"Ice", ICEBLOCKFALL}, {kStoneWord, STONEMOVELOOP}};

// Null when the sender is no LeverTarget or has nothing to move; both callers check for it.
Ref<SceneObject> MovedBy(const LevelDesignEvent& e) {
    const Ref<LeverTarget> target = e.sender.AsObject<LeverTarget>();
    return target && target->moveTransform ? target->moveTransform->GetObject() : nullptr;
}

// An object named "Obstacle_North_2" fails the first three words and fits the fourth, so it plays
// STONEMOVELOOP. The bank is tagged with the lever target that sent the event, not with the moved
// object, because EndLeverSound searches by the sender. A name that fits no word stays silent.
void StartLeverSound(const LevelDesignEvent& e) {
    const Ref<SceneObject> moved = MovedBy(e);
    if (!moved) return;
    for (const auto& [word, sound] : kLeverSounds) {
        if (!IsNamed(*moved, word)) continue;
        PlayOn(moved, sound)->Tag(TagOf(e.sender.GetHandle()));
        return;
    }
}

void EndLeverSound(const LevelDesignEvent& e) {
    // Found through the sender's tag, so the fade doesn't depend on the moved object still being
    // there. Only the hit below needs that object.
    SoundOf(e.sender.GetHandle())->FadeOutAndStop(kLeverFadeSeconds);
    const Ref<SceneObject> moved = MovedBy(e);
    if (moved && IsNamed(*moved, kStoneWord)) PlayOn(moved, STONEHIT);
}

} // namespace

// clang-format off
void SoundMap::SubscribeScreenSounds() {
    // VIEW_SHOWING is also answered by the music handler in SoundMap. The row here adds a sound
    // for the "Request" view alone and leaves the music as it is.
    Subscribe<UIEvent>(*this, {
        {UIEvent::CLICK,                     BUTTON_TAP},
        {UIEvent::CLICK_CLAIM,               BUTTON_TAP},
        {UIEvent::CLICK_SELECT,              BUTTON_TAP},
        {UIEvent::CLICK_ENABLE,              BUTTON_TAP},
        {UIEvent::CLICK_DISABLE,             BUTTON_TAP},
        {UIEvent::USER_PROGRESS_UP,          MUSIC_PROGRESSSCREEN},
        {UIEvent::USER_PROGRESS_SETTING,     MUSIC_PROGRESSSCREEN},
        {UIEvent::ACHIEVEMENT_CLAIMED,       PURCHASEFX},
        {UIEvent::GEAR_PACK_REWARD,          PURCHASEFX},
        {UIEvent::SPARK_PUFF,                COINADDFX,           ForCoins},
        {UIEvent::SPARK_PUFF,                DIAMONDADDFX,        ForDiamonds},
        {UIEvent::DISCOUNT_ANIMATE_TICK,     SEND_CHAT_MESSAGE},
        {UIEvent::DISCOUNT_ANIMATE_COMPLETE, USE_ULTIMATE_WEAPON},
        {UIEvent::DISCOUNT_ANIMATE_COMPLETE, HAMMER_SMASH},
        {UIEvent::LOBBY_NO_CARDS,            ERROR},
        {UIEvent::LOBBY_CARD_DRAW,           CARDDRAW},
        {UIEvent::SMOKE_PUFF,                CARDDRAW},
        {UIEvent::VIEW_SHOWING,              USERNOTIFICATION,    ForRequests},
        {UIEvent::GEAR_ITEM_EQUIPED,         GEAR_EQUIP},
        {UIEvent::GEAR_ITEM_SOLD,            COINADDFX},
    });
    Subscribe<ShopEvent>(*this, {
        {ShopEvent::PURCHASE_CARDPACK,       PURCHASEFX},
        {ShopEvent::PURCHASE_DIAMONDS,       PURCHASEFX},
        {ShopEvent::PURCHASE_COINS,          PURCHASEFX},
        {ShopEvent::PURCHASE_CHARACTER,      PURCHASEFX},
        {ShopEvent::PURCHASE_PET,            PURCHASEFX},
        {ShopEvent::PURCHASE_CAN_NOT_AFFORD, ERROR},
    });
    Subscribe<PromotionEvent>(*this, {
        {PromotionEvent::START_PROMOTION_PURCHASE, PURCHASEFX},
        {PromotionEvent::LAST_CHANCE_TICK,         RACE_COUNTER},
    });
    Subscribe<ChatEvent>(*this, {
        {ChatEvent::NEW_MESSAGE,  NEW_CHAT_MESSAGE},
        {ChatEvent::SEND_MESSAGE, SEND_CHAT_MESSAGE},
    });
    // The event's name is declared in SoundEvent, but it is subscribed to as an ErrorEvent, so it
    // must be sent as one.
    Subscribe<ErrorEvent>(*this, {{SoundEvent::ERROR_RESPONSE_SOUND, ERROR_MESSAGE}});
    Subscribe<LobbyEvent>(*this, {{LobbyEvent::LOBBY_NEW_PLAYER, PLAYER_CONNECTED}});
}

void SoundMap::SubscribeRaceSounds() {
    Subscribe<RaceEvent>(*this, {
        {RaceEvent::COUNTDOWN_STEP,         RACE_COUNTER},
        {RaceEvent::TIMEOUT_COUNTDOWN_STEP, TIMEOUT_TICK},
    });
    // Stars and orbs differ when there is no local racer: stars are then heard from everyone, orbs
    // from no one.
    Subscribe<PlayerEvent>(*this, {
        {PlayerEvent::TARGET_COLLECTABLE_STAR, COLLECT_STAR,    UnlessForRival},
        {PlayerEvent::TARGET_COLLECTABLE_ORB,  COLLECT_POWERUP, ForLocalSender},
        {PlayerEvent::PLAYER_DIED,             PLAYER_DIE,      OnRacer},
        {PlayerEvent::PLAYER_REVIVED,          REVIVE,          OnRacer},
        {PlayerEvent::ON_FIREWORKS,            FIREWORKS,       AtPosition},
    });
}

void SoundMap::SubscribeSkillSounds() {
    using E = SkillEvent;
    // The last column decides who hears a skill. OnCaster plays it at the caster for every racer,
    // while ForLocalCaster and ForLocalTarget keep it to the local racer's own. An arrow has two
    // rows: the shot, and a tagged flying loop that goes on until the handler below the table ends
    // it.
    Subscribe<E>(*this, {
        {E::ON_SPEED_PAD,                   SPEEDUP_PAD,         OnCaster},
        {E::ON_USE_WEAPON_PRESSURE_MINE,    USE_MINE,            OnCaster},
        {E::ON_USE_WEAPON_BOLAS,            WEAPONBOLAS,         OnCaster},
        {E::ON_USE_WEAPON_GLAIVE,           USE_AXE,             OnCaster},
        {E::ON_USE_WEAPON_GLAIVE,           USE_AXE,             OnCaster}, // Doubled: heavier than a grenade's throw.
        {E::ON_USE_SPEED_BOOST,             USE_BOOST,           OnCaster},
        {E::ON_USE_WEAPON_SHIELD,           USE_SHIELD,          OnCaster},
        {E::ON_USE_WHISTLE,                 WHISTLE,             OnCaster},
        {E::ON_USE_WEAPON_TEAR_GAS,         USE_AXE,             OnCaster},
        {E::ON_USE_WEAPON_TIME_BOMB,        TIMEBOMB,            OnCaster},
        {E::ON_USE_WEAPON_HUNTING_TRAP,     TRAPSPIKES,          OnCaster},
        {E::ON_TRICERATOPS_PLAYER_HIT,      SPAWNTRICERATOPS,    OnCaster},
        {E::ON_SALAMANDER_BOOTS_PROTECT,    FIRESWOOSH,          OnCaster},
        {E::ON_USE_WEAPON_ARROW,            USE_ARROW,           OnCaster},
        {E::ON_USE_WEAPON_ARROW,            FLYING_ARROW_LOOP,   OnCasterTagged},
        {E::ON_WEAPON_SHIELD_DEACTIVATE,    SHIELD_DISABLE,      OnCasterUnlessWatching},
        {E::ON_STEAL_PET,                   STEALPET,            ForLocalCaster},
        {E::ON_SEDUCED,                     SEDUCE,              ForLocalCaster},
        {E::ON_REVIVE_RESPAWN_POINT_CHANGE, MOVEWISP,            ForLocalCaster},
        {E::ON_CAST_MAGIC,                  USE_ULTIMATE_WEAPON, OnCaster},
        {E::ON_WEAPON_ULTIMATE_CRASH,       HAMMER_SMASH,        AsFistsMeet},
        {E::WEAPON_TIME_BOMB_EXPLOSION,     MINE_EXPLOSION,      OnCaster},
        {E::WEAPON_TEAR_GAS_EXPLOSION,      TEARGASEXPLOSION,    OnCaster},
        {E::ON_WEAPON_GLAIVE_SPIKE_HIT,     AXE_SPIKE_HIT,       OnCaster},
        {E::ON_PET_SURVIVED,                AXE_SPIKE_HIT,       OnCaster},
        {E::ON_CAT_PAW_PROTECT,             USE_SHIELD,          OnCaster},
        {E::ON_WEAPON_GLAIVE_PLAYER_HIT,    AXE_PLAYER_HIT,      OnCaster},
        {E::ON_TELEPORT,                    TELEPORT,            AtPosition},
        {E::ON_INVISIBILITY,                INVISIBLE,           ForLocalCaster},
        {E::ON_POISON_AURA,                 POISON,              OnCaster},
        {E::ON_GHOST,                       GHOSTAPPEAR,         OnCaster},
        {E::ON_FREEZE,                      FREEZE,              OnCaster},
        {E::ON_REFLECTED_PROJECTILE,        DEFLECTWEAPON,       OnCaster},
        {E::ON_GIVE_STARS,                  STEALSTARS,          ForLocalTarget},
    });
    // Stands outside the table because a row names a sound to start, and this ends one that is
    // already playing.
    On<E>(E::ON_WEAPON_ARROW_DEACTIVATE, [](const E& e) { SoundOf(e.caster)->FadeOutAndStop(kArrowFadeSeconds); });
}

void SoundMap::SubscribeLevelSounds() {
    using E = LevelDesignEvent;
    Subscribe<E>(*this, {
        {E::WATERFALL_FOAM_CREATED,  WATERFALLLOOP,   FadingIn},
        {E::TORCH_CREATED,           TORCH_LOOP,      FadingIn},
        {E::LEVER_SWITCH,            LEVERSWITCH,     OnSender},
        {E::SARCOPHAGUS_OPEN,        SARCOPHAGUSOPEN, OnSender},
        {E::SNOW_ICEBLOCK_DESTROYED, ICEBREAK,        WhereSenderWas},
        {E::SNOW_GEISER_TRIGGER,     GEYSERBURST,     NearLocalRacer},
        {E::EGYPT_SCARAB_APPEARED,   SCARABWALK,      OnSenderTagged},
        {E::MOVING_PLATFORM_CREATED, STONEMOVELOOP,   ForSpikedColumns},
    });
    // Cuts the walking sound at once, where the arrow's loop gets a half-second fade.
    On<E>(E::EGYPT_SCARAB_DISAPPEARED, [](const E& e) { SoundOf(e.sender.GetHandle())->Stop(); });
    On<E>(E::LEVEL_LOADED, &GiveTorchesTheirSound);
    // These two work as a pair for each lever target: the first starts and tags the sound, the
    // second fades it out by that tag.
    On<E>(E::LEVER_TARGET_TOGGLE, &StartLeverSound);
    On<E>(E::LEVER_TARGET_STOPPED_MOVING, &EndLeverSound);
}
// clang-format on

} // namespace Trevalon
