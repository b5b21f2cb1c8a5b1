// Which event shows or ends which effect, and where.
#include <optional>
#include <string>

#include "engine/motion/Animator.h"
#include "engine/motion/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "game/audio_fx/ParticleFX.h"
#include "game/audio_fx/ParticlesMap.h"
#include "game/characters/Character.h"
#include "game/core/events/LevelDesignEvent.h"
#include "game/core/events/LobbyEvent.h"
#include "game/core/events/PlayerEvent.h"
#include "game/core/events/UIEvent.h"
#include "game/core/pools/R.h"
#include "game/skills/SkillEvent.h"

namespace Trevalon {
namespace {

// Both offsets are added to the object's world position along the world's axes, so they do not
// turn or scale with it: a caster at (5, 2, 0) gets its chest effect at (5, 3.2, 0).
constexpr Vec3 kChestOffset{0, 1.2f, 0};
constexpr Vec3 kGhostOffset{0, 1.4f, 0};
constexpr float kBurnSeconds = 3;
constexpr int kTrailDepth = 100;

/// Where an event wants its effect. Without a position, the row does nothing.
struct Spot {
    // Rows with kAttached or kTurned need it, and it decides whether the effect counts as on a
    // screen. The designated initializers below must keep the order in which these members are
    // declared.
    Ref<Transform> anchor{};
    std::optional<Vec3> position{};
    // Show passes it on only with kOwned, but stopping rows search by it, so the rows that start
    // and end an effect must yield the same owner.
    Ref<SceneObject> owner{};
    std::optional<std::string> tag{};
    /// In place of the effect's own lifetime.
    std::optional<float> seconds{};
    int depth = 0;
};

enum How : unsigned {
    kOnce = 0,
    kAttached = 1 << 0, ///< It moves with the spot's anchor.
    kTurned = 1 << 1,   ///< It starts with the anchor's rotation.
    kOwned = 1 << 2,    ///< The spot's owner can stop it.
    kCulled = 1 << 3,   ///< It is not shown off screen.
    // It gets no AutoRecycle and stays until something stops it, unless the spot brings its own
    // `seconds`, which take precedence.
    kEndless = 1 << 4,
    kHeld = kAttached | kOwned | kEndless,
    /// These two end the owner's effects of that id instead of showing one.
    kStop = 1 << 5,
    // Answer tests kStop first, so a row with both would stop at once. The other flags mean
    // nothing on a stopping row.
    kFadeOut = 1 << 6,
};

// When `event` arrives, `locate` finds the spot, and `effect` is shown or ended there as `how`
// says. Both names are bare pointers that the handlers keep, so their text must outlive the
// subscriptions.
template <class Event>
struct Row {
    const char* event;
    const char* effect;
    Spot (*locate)(const Event&);
    unsigned how = kOnce;
};

/// An effect that goes off on a screen shows over the screens; one in the world stays beneath them, or the winner's
/// fireworks would burst over the store and every popup opened from the podium. What lies behind the racers stays.
void PutOnLayer(const SceneObject& effect, bool onScreen) {
    // Inactive children are included, so a part that is switched on later has the right layer too.
    for (const Ref<ParticleEmitter> emitter : effect.GetComponentsInChildren<ParticleEmitter>(Search::IncludeInactive)) {
        if (emitter->sortingLayer == SortingLayer::Default || emitter->sortingLayer == SortingLayer::Background) continue;
        // Written in both cases, so that a layer left from an earlier showing on a screen does not
        // linger in the world.
        emitter->sortingLayer = onScreen ? SortingLayer::Overlay : SortingLayer::Foreground;
    }
}

// A spot without an anchor counts as in the world. Fireworks from ON_FIREWORKS therefore go to
// Foreground, while the same effect from a UI sender under a Canvas goes to Overlay.
bool IsOnScreen(const Spot& spot) { return spot.anchor && spot.anchor->GetObject()->GetComponentInParent<Canvas>(); }

// Needs a spot with a position, which Answer has checked. Each flag is tested by its own bit:
// kHeld | kTurned is 1 + 4 + 16 + 2 = 23, which turns, attaches and owns the effect and sets no
// recycling.
void Show(const char* id, const Spot& spot, unsigned how) {
    const auto effect = ParticleFX::Create(id);
    if (effect->effectObject) PutOnLayer(*effect->effectObject, IsOnScreen(spot));
    effect->Position(*spot.position)->VirtualLayerDepth(spot.depth);
    if (how & kTurned) effect->Rotation(spot.anchor);
    if (how & kAttached) effect->AttachTo(spot.anchor);
    if (how & kOwned) effect->Owner(spot.owner);
    if (spot.tag) effect->Tag(spot.tag);
    if (how & kCulled) effect->CameraCulling();
    // The spot's own time goes first, then kEndless: BurningHero is recycled after 3 seconds, a
    // kHeld row without `seconds` gets no timer, and a plain row recycles by itself.
    if (spot.seconds) {
        effect->RecycleAfter(*spot.seconds);
    } else if (!(how & kEndless)) {
        effect->AutoRecycle();
    }
    effect->Play();
}

// An empty position is how a locator turns an event down. That holds for stopping rows too: an
// ON_UNFREEZE without a caster ends nothing, instead of searching with an empty owner.
void Answer(const char* id, const Spot& spot, unsigned how) {
    if (!spot.position) return;
    if (how & kStop) {
        ParticleFX::Find({.id = id, .owner = spot.owner})->Recycle();
    } else if (how & kFadeOut) {
        ParticleFX::Find({.id = id, .owner = spot.owner})->RecycleSmooth();
    } else {
        Show(id, spot, how);
    }
}

/// The rows of one event are answered from top to bottom.
template <class Event>
void Subscribe(IGameEvent& table, std::initializer_list<Row<Event>> rows) {
    for (const Row<Event>& row : rows) {
        // The row is captured by value, because the list's array is gone once Subscribe's caller
        // has finished the call, while the handler runs later.
        table.On<Event>(row.event, [row](const Event& e) { Answer(row.effect, row.locate(e), row.how); });
    }
}

// A null object gives an empty spot, so locators can pass on what the event holds without a check
// of their own.
Spot SpotOn(Ref<SceneObject> object, Vec3 offset = Vec3(0)) {
    if (!object) return {};
    return {.anchor = object->GetTransform(), .position = object->GetTransform()->Position() + offset, .owner = object};
}

Spot SpotOn(Ref<Transform> transform) { return transform ? SpotOn(transform->GetObject()) : Spot{}; }

// An attached effect starts at the racer's Center but moves with the racer's own transform. The
// owner is the racer's object whichever event led here, so a Ghost shown through CasterCentre can
// be ended by the PLAYER_REVIVED row, which uses RacerCentre.
Spot CentreOf(Ref<Character> racer) {
    if (!racer) return {};
    return {.anchor = racer->GetTransform(), .position = racer->Center->Position(), .owner = racer->GetObject()};
}

template <class Event>
Spot RacerCentre(const Event& e) {
    return CentreOf(e.character);
}

// Serves both lobby and UI events. The word `template` is required because the type of `e` depends
// on the template parameter; without it the `<` would be read as less-than.
template <class Event>
Spot SenderObject(const Event& e) {
    return SpotOn(e.sender.template AsObject<SceneObject>());
}

// Racers

bool IsFromLocalRacer(const PlayerEvent& e) {
    // The first test matters when there is no local racer: an event without a sender would
    // otherwise compare null with null and pass.
    return Character::LocalPlayer && e.sender.AsObject<SceneObject>() == Character::LocalPlayer;
}

Spot RacerFeet(const PlayerEvent& e) { return e.character ? SpotOn(e.character->GetObject()) : Spot{}; }
// With no anchor and no owner, this fits only rows that neither attach, turn, own nor stop.
Spot GivenPosition(const PlayerEvent& e) { return {.position = e.Position}; }
Spot OwnStar(const PlayerEvent& e) { return IsFromLocalRacer(e) ? SpotOn(e.target.AsObject<SceneObject>()) : Spot{}; }

/// Whoever watches a race without a racer sees everyone's.
Spot OwnOrb(const PlayerEvent& e) {
    const Ref<SceneObject> orb = e.target.AsObject<SceneObject>();
    const Ref<BoxCollider> box = orb ? orb->GetComponent<BoxCollider>() : nullptr;
    // With a local racer, only that racer's orbs pass; with none, every orb that has a box does.
    // An orb without a box is skipped, as there is no centre to take.
    if (!box || (Character::LocalPlayer && !IsFromLocalRacer(e))) return {};
    // The centre of the box is used rather than the object's position, with z set to 0. No owner
    // is given, so the effect cannot be stopped through one.
    return {.anchor = box->GetTransform(), .position = Vec3(box->Bounds().Center(), 0)};
}

// Skills

Ref<Character> CastingRacer(const SkillEvent& e) { return e.caster ? e.caster->GetComponent<Character>() : nullptr; }

Spot Caster(const SkillEvent& e) { return SpotOn(e.caster); }
Spot CasterChest(const SkillEvent& e) { return SpotOn(e.caster, kChestOffset); }
Spot CasterCentre(const SkillEvent& e) { return CentreOf(CastingRacer(e)); }
// The owner is the racer's view and not the caster, so the row that stops the shield has to use
// this locator as well.
Spot RacerView(const SkillEvent& e) { return e.character ? SpotOn(e.character->CharacterView) : Spot{}; }
Spot GivenTransform(const SkillEvent& e) { return SpotOn(e.transform); }
Spot GivenPosition(const SkillEvent& e) { return {.position = e.position}; }

// The 3 seconds replace the effect's own lifetime, and no row has to end it.
Spot CasterWhileBurning(const SkillEvent& e) {
    Spot spot = Caster(e);
    spot.seconds = kBurnSeconds;
    return spot;
}

// The tag carries the event's id, so a STOP_ALL request from the caster with the same tag can end
// this effect. No row below ends GhostWalk.
Spot CasterAsGhost(const SkillEvent& e) {
    Spot spot = SpotOn(e.caster, kGhostOffset);
    spot.tag = e.id;
    return spot;
}

// Anchored to Center itself, unlike CentreOf, so the trail follows that point. It is the one
// locator that sets a depth.
Spot BehindCaster(const SkillEvent& e) {
    const Ref<Character> racer = CastingRacer(e);
    if (!racer) return {};
    return {.anchor = racer->Center, .position = racer->Center->Position(), .owner = e.caster, .depth = kTrailDepth};
}

// Starts an animation instead of an effect, which is why it is subscribed apart from the rows. A
// missing caster, or one without an Animator among its children, is ignored.
void SnapTrap(const SkillEvent& e) {
    const Ref<Animator> jaws = e.caster ? e.caster->GetComponentInChildren<Animator>() : nullptr;
    if (jaws) jaws->SetBool("RunTrap", true);
}

// Level objects

Spot Sender(const LevelDesignEvent& e) { return SpotOn(e.sender.AsObject<Transform>()); }

// An empty spot stays empty although `seconds` is set, since Answer looks at the position alone.
Spot SenderForItsPeriod(const LevelDesignEvent& e) {
    Spot spot = Sender(e);
    spot.seconds = e.timePeriod;
    return spot;
}

} // namespace

// clang-format off
void ParticlesMap::SubscribeRacerEffects() {
    using E = PlayerEvent;
    // PLAYER_DIED shows a short Die and a Ghost that has no time limit. PLAYER_REVIVED must find
    // that Ghost by the same id and owner, so its row keeps the RacerCentre locator; it ends the
    // Ghost first and then shows Revive.
    Subscribe<E>(*this, {
        {E::PLAYER_DIED,             R::Die,        RacerCentre, kAttached | kCulled},
        {E::PLAYER_DIED,             R::Ghost,      RacerCentre, kHeld},
        {E::PLAYER_REVIVED,          R::Ghost,      RacerCentre, kStop},
        {E::PLAYER_REVIVED,          R::Revive,     RacerCentre},
        {E::TARGET_COLLECTABLE_STAR, R::PickCoin,   OwnStar},
        {E::TARGET_COLLECTABLE_ORB,  R::PickBuff,   OwnOrb,      kTurned},
        {E::ON_FIREWORKS,            R::Fireworks,  GivenPosition},
        {E::ON_DOUBLE_JUMP,          R::DoubleJump, RacerFeet},
    });
}

void ParticlesMap::SubscribeSkillEffects() {
    using E = SkillEvent;
    // An effect marked kHeld needs something to end it: AxeTrail has three stopping rows, for a
    // spike hit, a ground hit and deactivation, while Trail has none here and relies on a request
    // from outside the table. FreezeParticles is owned but not endless, so it ends by itself or
    // earlier, on ON_UNFREEZE. When adding a pair, keep the effect and the locator's owner equal
    // in both rows.
    Subscribe<E>(*this, {
        {E::ON_CAT_PAW_PROTECT,           R::Revive,              RacerCentre},
        {E::ON_PET_SURVIVED,              R::AxeHit,              RacerCentre},
        {E::ON_SALAMANDER_BOOTS_PROTECT,  R::BurningHero,         CasterWhileBurning, kAttached},
        {E::ON_FREEZE,                    R::FreezeParticles,     Caster,             kAttached | kOwned},
        {E::ON_UNFREEZE,                  R::FreezeParticles,     Caster,             kStop},
        {E::ON_FREEZE_IMMUNE,             R::IceBreakParticle,    Caster,             kAttached | kOwned},
        {E::ON_GHOST,                     R::GhostWalk,           CasterAsGhost,      kHeld | kCulled},
        {E::ON_GHOST,                     R::Die,                 Caster,             kCulled},
        {E::ON_CAST_MAGIC,                R::ShootMagic,          CasterChest,        kAttached},
        {E::ON_WEAPON_ULTIMATE_DISAPPEAR, R::FistsSmoke,          GivenTransform,     kCulled},
        {E::ON_WEAPON_ULTIMATE_CRASH,     R::Skulls,              GivenTransform,     kCulled},
        {E::WEAPON_TIME_BOMB_EXPLOSION,   R::Explosion,           Caster,             kCulled},
        {E::WEAPON_TEAR_GAS_EXPLOSION,    R::TearGasSmoke,        Caster,             kCulled},
        {E::ON_TRICERATOPS_PLAYER_HIT,    R::Bones,               Caster,             kCulled},
        {E::ON_DIE_DISAPPEAR,             R::Die,                 CasterCentre,       kAttached | kCulled},
        {E::ON_REVIVE_WISP_STARTED,       R::Ghost,               CasterCentre,       kHeld},
        {E::ON_USE_WEAPON_GLAIVE,         R::AxeTrail,            Caster,             kHeld},
        {E::ON_WEAPON_GLAIVE_SPIKE_HIT,   R::AxeHit,              Caster},
        {E::ON_WEAPON_GLAIVE_SPIKE_HIT,   R::AxeTrail,            Caster,             kStop},
        {E::ON_WEAPON_GLAIVE_GROUND_HIT,  R::AxeTrail,            Caster,             kStop},
        {E::ON_WEAPON_GLAIVE_DEACTIVATE,  R::AxeTrail,            Caster,             kStop},
        {E::ON_MIRROR_SKIN,               R::Particle_MirrorSkin, Caster,             kHeld},
        {E::ON_MIRROR_SKIN_DEACTIVATE,    R::Particle_MirrorSkin, Caster,             kFadeOut},
        {E::ON_USE_WHISTLE,               R::WaveParticle,        CasterChest,        kAttached},
        {E::ON_SKILL_CRO_CAST,            R::WaveParticle,        CasterChest,        kAttached},
        {E::ON_TIGER_ROAR,                R::WaveParticle,        CasterChest,        kAttached},
        {E::ON_SEDUCED,                   R::HearthParticle,      CasterChest,        kAttached},
        {E::ON_TRAIL_CAST,                R::Trail,               BehindCaster,       kHeld},
        {E::ON_PET_CAST,                  R::Mount,               GivenTransform,     kAttached | kCulled},
        {E::ON_PET_DEACTIVATE,            R::Unmount,             GivenTransform,     kCulled},
        {E::ON_USE_WEAPON_SHIELD,         R::Shield_Particles,    RacerView,          kHeld},
        {E::ON_WEAPON_SHIELD_DEACTIVATE,  R::Shield_Particles,    RacerView,          kStop},
        {E::ON_USE_WEAPON_ARROW,          R::ArrowFlame,          Caster,             kHeld | kTurned},
        {E::ON_WEAPON_ARROW_DEACTIVATE,   R::ArrowFlame,          Caster,             kStop},
        {E::ON_TELEPORT,                  R::TeleportFX,          GivenPosition},
        {E::ON_POISON_AURA,               R::PoisonAura,          Caster,             kHeld | kTurned},
        {E::ON_POISON_AURA_DEACTIVATE,    R::PoisonAura,          Caster,             kFadeOut},
    });
    // A second kind of handler on the same table: it needs no Row, as no effect is shown.
    On<E>(E::ON_USE_WEAPON_HUNTING_TRAP, &SnapTrap);
}

void ParticlesMap::SubscribeLevelEffects() {
    using E = LevelDesignEvent;
    // A geyser passes through three events: the warning holds GeiserTriggerParticles, the trigger
    // swaps them for GeiserParticles, and deactivation fades those out. Deactivation also stops
    // the warning, which covers a geyser that is switched off before it ever triggers. ScarabDig
    // lasts for the event's `timePeriod`.
    Subscribe<E>(*this, {
        {E::SNOW_ICEBLOCK_DESTROYED,  R::IceBreakParticle,       Sender},
        {E::SNOW_GEISER_WILL_TRIGGER, R::GeiserTriggerParticles, Sender,             kHeld},
        {E::SNOW_GEISER_TRIGGER,      R::GeiserTriggerParticles, Sender,             kStop},
        {E::SNOW_GEISER_TRIGGER,      R::GeiserParticles,        Sender,             kHeld},
        {E::SNOW_GEISER_DEACTIVATED,  R::GeiserTriggerParticles, Sender,             kStop},
        {E::SNOW_GEISER_DEACTIVATED,  R::GeiserParticles,        Sender,             kFadeOut},
        {E::EGYPT_SCARAB_WILL_APPEAR, R::ScarabDig,              SenderForItsPeriod, kAttached | kOwned | kCulled},
        {E::EGYPT_SCARAB_APPEARED,    R::Mount,                  Sender,             kAttached | kOwned | kCulled},
        {E::EGYPT_SCARAB_DISAPPEARED, R::Mount,                  Sender,             kAttached | kOwned | kCulled},
        {E::ORB_CREATED,              R::OrbShine,               Sender,             kHeld | kTurned},
    });
}

void ParticlesMap::SubscribeScreenEffects() {
    Subscribe<LobbyEvent>(*this, {{LobbyEvent::PLAYER_ARRANGED, R::PlayerAppearLobby, SenderObject, kOwned}});
    // The sender decides the layer: under a Canvas these effects are drawn on Overlay, elsewhere
    // on Foreground. DISCOUNT_ANIMATE_COMPLETE has two rows and so shows two effects at once.
    Subscribe<UIEvent>(*this, {
        {UIEvent::SPARKLE_TAP,               R::SparkExplosionSmall, SenderObject},
        {UIEvent::SMOKE_PUFF,                R::CardSmokeHit,        SenderObject},
        {UIEvent::SPARK_PUFF,                R::SparkPuffSmall,      SenderObject},
        {UIEvent::DISCOUNT_ANIMATE_TICK,     R::SparkPuffSmall,      SenderObject},
        {UIEvent::DISCOUNT_ANIMATE_COMPLETE, R::ShootMagic,          SenderObject, kCulled},
        {UIEvent::DISCOUNT_ANIMATE_COMPLETE, R::Fireworks,           SenderObject, kCulled},
    });
}
// clang-format on

} // namespace Trevalon
