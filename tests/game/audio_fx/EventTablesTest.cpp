/*
 * Emits game events and checks which sounds start, which particle effects show, and when both end.
 * The tests read the outcome from static state that the whole program shares:
 * SoundBank::PlayingInstances holds a count per sound name, ParticleFX::particleDB holds the
 * effects in use, and Renderer::Active gives what is on screen. StartTables has to run before the
 * first event, and time moves on only through the Run and Listen helpers, so a wait stands between
 * an event and any result that takes time. The RaceSound tests go further and play through a
 * loopback device or run whole races.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/app/Preferences.h"
#include "engine/motion/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/characters/rig/Inventory.h"
#include "engine/ui/Canvas.h"
#include "game/audio_fx/Audio.h"
#include "game/audio_fx/ParticleFX.h"
#include "game/audio_fx/ParticlesMap.h"
#include "game/audio_fx/SoundBank.h"
#include "game/audio_fx/SoundSetModel.h"
#include "game/core/events/ClientEvent.h"
#include "game/core/events/LevelDesignEvent.h"
#include "game/core/events/PlayerEvent.h"
#include "game/core/events/RaceEvent.h"
#include "game/core/events/UIEvent.h"
#include "game/level/objects/LeverTarget.h"
#include "game/shell/Globals.h"
#include "game/skills/SkillEvent.h"
#include "support/engine/Listening.h"
#include "support/game/Arena.h"

namespace Trevalon {
namespace {

using namespace support;

// The services come first and the boot event last, after both tables have had their Init, so that
// whatever they subscribe there can hear it. Turned round, the event would pass before anyone
// listened.
void StartTables() {
    TestRace::StartServices();
    ParticlesMap::Init();
    Audio::Init();
    ClientEvent::Emit(ClientEvent::GAME_BOOT_COMPLETE);
}

// A sound that has not been played reads as 0, though the lookup itself may add an entry for it.
// That is why the loops over this map test the count and do not take an entry's presence to mean
// that the sound plays.
int Playing(const std::string& sound) { return SoundBank::PlayingInstances[sound]; }

/// The sounds that `act` starts, in the order of their names.
std::string StartedBy(const std::function<void()>& act) {
    // This has to be a copy: a reference would follow the live counts and the difference below
    // would come out as nothing.
    auto before = SoundBank::PlayingInstances;
    act();
    std::string started;
    for (const auto& [sound, count] : SoundBank::PlayingInstances) {
        // The name is added once for each new instance. A sound that goes from 1 to 3 gives its
        // name twice with a space between, and one whose count stays or falls gives nothing, so
        // sounds left over from earlier cases do not show up.
        for (int i = before[sound]; i < count; ++i) started += (started.empty() ? "" : " ") + sound;
    }
    return started;
}

// Counts objects and not renderers: an object with several renderers enters the set once, through
// its instance id. Only renderers that sit on an object of exactly this name are counted, so those
// on differently named children do not matter.
int Shown(const std::string& effect) {
    std::set<int> roots;
    for (const Renderer* renderer : Renderer::Active()) {
        if (renderer->GetObject()->Name() == effect) roots.insert(renderer->GetObject()->InstanceId());
    }
    return std::ssize(roots);
}

// The rows run one after another in the same arena, with earlier sounds possibly still going. This
// works because StartedBy compares counts from before and after a single event.
TEST(SoundTable, ConditionsPickTheSoundOrKeepSilent) {
    StartTables();
    Arena arena;
    const Ref<SceneObject> me = arena.me->GetObject(), rival = arena.rival->GetObject();
    // The helpers return closures that run later, in the loop at the end, so the inner lambdas
    // capture by value. A reference to a helper's parameter would dangle by then.
    const auto skill = [](const char* event, SkillEvent e) { return [=] { SkillEvent::Emit(event, {}, e); }; };
    const auto star = [](Value racer) {
        return [=] { PlayerEvent::Emit(PlayerEvent::TARGET_COLLECTABLE_STAR, racer); };
    };
    const auto puff = [](Value data) {
        return [=] { UIEvent::Emit(UIEvent::SPARK_PUFF, {}, {.additionalData = data}); };
    };
    // Puts the source x units to the side of the player. The rows with 29 and 31 lie on either
    // side of the hearing distance: the geyser is heard at the first and silent at the second.
    const auto level = [&](const char* event, float x, const char* type = "") {
        const auto object = SceneObject::Create("Thing");
        object->GetTransform()->SetPosition(me->GetTransform()->Position() + Vec3(x, 0, 0));
        return [=] { LevelDesignEvent::Emit(event, object->GetTransform(), {.platformType = type}); };
    };
    // The object's name picks the sound here, not the event alone: the same toggle gives
    // SpearThrow for IceSpears, IceBlockFall for IceWall and nothing for Gate.
    const auto lever = [](const char* event, const char* name) {
        const auto target = SceneObject::Create(name)->AddComponent<LeverTarget>();
        target->moveTransform = target->GetTransform();
        return [=] { LevelDesignEvent::Emit(event, target); };
    };
    // An empty text means that the event must start no sound. Most conditions appear as a pair of
    // rows that differ in one value, such as the same skill with the player and then the rival as
    // its caster.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {skill("ON_USE_WEAPON_GLAIVE", {.caster = rival}), "Use_Axe Use_Axe"},
        {skill("ON_SEDUCED", {.caster = me}), "Seduce"},
        {skill("ON_SEDUCED", {.caster = rival}), ""},
        {skill("ON_GIVE_STARS", {.target = me, .caster = rival}), "StealStars"},
        {skill("ON_GIVE_STARS", {.target = rival, .caster = me}), ""},
        {star(me), "Collect_Star"},
        {star(rival), ""},
        {puff({}), "CoinAddFX"},
        {puff("coins"), "CoinAddFX"},
        {puff("diamonds"), "DiamondAddFX"},
        {level("SNOW_GEISER_TRIGGER", 29), "GeyserBurst"},
        {level("SNOW_GEISER_TRIGGER", 31), ""},
        {level("MOVING_PLATFORM", 0, "EgyptSpikes"), "StoneMoveLoop"},
        {level("MOVING_PLATFORM", 0, "ANY"), ""},
        {lever("LEVER_TARGET_TOGLE", "IceSpears"), "SpearThrow"},
        {lever("LEVER_TARGET_TOGLE", "IceWall"), "IceBlockFall"},
        {lever("LEVER_TARGET_TOGLE", "Gate"), ""},
        {lever("LEVER_TARGET_STOPPED_MOVING", "Obstacle_North_1"), "StoneHit"},
    };
    for (int row = 0; const auto& [act, sounds] : cases) EXPECT_EQ(StartedBy(act), sounds) << "case " << row++;
}

// Both arrows start the same loop and the same flame, so ending by sound name or effect name would
// silence the two together. The second arrow is the one ended, which also catches code that merely
// stops the oldest.
TEST(SoundTable, AnArrowsLoopEndsWithThatArrowAlone) {
    StartTables();
    const Ref<SceneObject> arrows[] = {SceneObject::Create("First"), SceneObject::Create("Second")};
    for (const auto& arrow : arrows) SkillEvent::Emit(SkillEvent::ON_USE_WEAPON_ARROW, {}, {.caster = arrow});
    RunFrames(2);
    SkillEvent::Emit(SkillEvent::ON_WEAPON_ARROW_DEACTIVATE, {}, {.caster = arrows[1]});
    // Leaves time for the sound and the flame of the ended arrow to go before they are counted.
    RunSeconds(0.6f);
    EXPECT_EQ(Playing("Flying_Arrow_Loop"), 1);
    // A count of 1 does not tell whose loop is left. The loop is looked up under its caster's
    // object id, written as text.
    EXPECT_TRUE(Audio::IsPlaying(std::to_string(arrows[0].Id())));
    EXPECT_EQ(Shown("ArrowFlame"), 1);
}

// Two kills 0.05 s apart must give the one multikill line. When the killer is among the victims
// the result is dutch_pick instead, and a rival's kill gives no line, although a profile is loaded
// for the rival too.
TEST(VoiceLines, KillsInABurstGetOneLine) {
    StartTables();
    Arena arena;
    arena.me->LoadCharacterProfile("dutch");
    arena.rival->LoadCharacterProfile("cleo");
    const TestRace::Racer me = arena.me, rival = arena.rival;
    const struct {
        TestRace::Racer killer;
        std::vector<TestRace::Racer> victims;
        const char* line;
    } cases[] = {{me, {rival, rival}, "dutch_multikill"},
                 {me, {me, rival}, "dutch_pick"},
                 {me, {rival}, "dutch_kill"},
                 {rival, {me}, ""}};
    for (const auto& c : cases) {
        for (const auto& victim : c.victims) {
            PlayerEvent::Emit(PlayerEvent::PERFORM_KILL, {}, {.character = c.killer, .targetCharacter = victim});
            RunSeconds(0.05f);
        }
        RunSeconds(0.1f);
        std::string said;
        // The names are joined without a separator, so two different lines playing at once make a
        // text that matches no row. Looking for cleo as well lets a line from the rival be
        // noticed.
        for (const auto& [sound, count] : SoundBank::PlayingInstances) {
            if (count > 0 && (sound.starts_with("dutch") || sound.starts_with("cleo"))) said += sound;
        }
        EXPECT_EQ(said, c.line);
        // This compares pointers, and just the first row holds the same one as cases[0]. The later
        // rows wait 3 s, so that their line is over before the next kill.
        if (c.line != cases[0].line) RunSeconds(3); // The second line must cut the first one off by itself.
    }
}

TEST(SoundSet, EveryHeroAndPetHasOne) {
    // The last part of the path names the sound set: a path ending in "/dutch" loads "dutch".
    for (const std::string& path : Assets::List("Prefabs/Inventory"))
        EXPECT_TRUE(SoundSetModel::Load(path.substr(path.rfind('/') + 1))) << path;
}

TEST(EffectTable, EveryEffectIsPooledShowsSomethingAndEnds) {
    StartTables();
    for (const std::string& path : Assets::List("Prefabs/Particles")) {
        const std::string id = path.substr(path.rfind('/') + 1);
        const auto effect = ParticleFX::Create(id);
        // Stops the test here, since the lines below reach through effectObject.
        ASSERT_TRUE(effect->effectObject) << id;
        effect->AutoRecycle()->Play();
        const auto emitters = effect->effectObject->GetComponentsInChildren<ParticleEmitter>();
        const auto hasParticles = [](Ref<ParticleEmitter> emitter) { return emitter->ParticleCount() > 0; };
        // The particles may take a moment to appear, so this polls instead of looking once. One
        // emitter with particles is enough, as an effect can have several that start at different
        // times.
        EXPECT_TRUE(RunUntil([&] { return std::ranges::any_of(emitters, hasParticles); }, 1)) << id;
        EXPECT_TRUE(RunUntil([&] { return effect->IsRecycled; }, 4)) << id;
    }
}

TEST(EffectTable, HeldEffectsEndWithTheirOwnersEvent) {
    StartTables();
    // Init has now run twice, as StartTables calls it too. If that doubled the table's
    // subscriptions, a start event would show two effects per racer and the counts below would
    // fail.
    ParticlesMap::Init();
    Arena arena;
    const struct {
        const char *start, *end, *effect;
        // True when the effect is still on screen right after its end event and goes only some
        // time later.
        bool fades;
    } cases[] = {
        {"ON_FREEZE", "ON_UNFREEZE", "FreezeParticles", false},
        {"ON_USE_WEAPON_GLAIVE", "ON_WEAPON_GLAIVE_GROUND_HIT", "AxeTrail", false},
        {"ON_USE_WEAPON_SHIELD", "ON_WEAPON_SHIELD_EXPIRED", "Shield_Particles", false},
        {"ON_MIRROR_SKIN", "ON_MIRROR_SKIN_DEACTIVATE", "Particle_MirrorSkin", true},
        {"ON_POISON_AURA", "ON_POISON_AURA_DEACTIVATE", "PoisonAura", true},
    };
    const auto emit = [](const char* event, TestRace::Racer racer) {
        SkillEvent::Emit(event, {}, {.caster = racer->GetObject(), .character = racer});
    };
    // Both racers start the effect, which makes 2, and then the player's ends. A fading effect
    // still counts 2 at once and 1 after 1.2 s; the others count 1 straight away. The one left is
    // the rival's, and it does not disturb later rows because they look for other names.
    for (const auto& c : cases) {
        emit(c.start, arena.me);
        emit(c.start, arena.rival);
        emit(c.end, arena.me);
        EXPECT_EQ(Shown(c.effect), c.fades ? 2 : 1) << c.effect;
        RunSeconds(1.2f);
        EXPECT_EQ(Shown(c.effect), 1) << c.effect;
    }
}

// The winner's fireworks stay beneath the popups opened from the podium; an offer's burst on a popup shows over it.
TEST(EffectTable, AnEffectShowsOverTheScreensOnlyWhereItGoesOffOnOne) {
    StartTables();
    const Ref<SceneObject> popup = SceneObject::Create("Popup");
    // The canvas is on the parent and not on the label, so the effect has to find out from the
    // label's ancestors that it goes off on a screen.
    popup->AddComponent<Canvas>();
    const Ref<SceneObject> label = SceneObject::Create("Discount");
    label->SetParent(popup);
    // Collects the layers in a set, so the comparison with a set of one layer fails both when
    // nothing is shown and when the parts of one effect end up on different layers.
    const auto layersOfShown = [] {
        std::set<SortingLayer> layers;
        for (const Renderer* renderer : Renderer::Active()) {
            if (renderer->GetObject()->Parent() && renderer->GetObject()->Parent()->Name() == "Fireworks")
                layers.insert(renderer->sortingLayer);
        }
        return layers;
    };
    // The second round shows whether a layer sticks to a reused effect: the podium fireworks must
    // be back on Foreground after the same effect was last shown on Overlay.
    for (int round = 0; round < 2; ++round) {
        PlayerEvent::Emit(PlayerEvent::ON_FIREWORKS, {}, {.Position = Vec3(3, 4, 0)});
        RunFrames(2);
        EXPECT_EQ(layersOfShown(), std::set{SortingLayer::Foreground}) << round;
        // Lets this burst end first. Were it still active, its layer would turn up in the next
        // set.
        RunSeconds(4);
        UIEvent::Emit(UIEvent::DISCOUNT_ANIMATE_COMPLETE, label);
        RunFrames(2);
        EXPECT_EQ(layersOfShown(), std::set{SortingLayer::Overlay}) << round;
        RunSeconds(4);
    }
}

TEST(EffectTable, AKilledHeroTurnsIntoItsWispWithNoBodyLeftAndTheWispGoesWhenItRevives) {
    StartTables();
    Arena arena;
    // Bodies are counted by their Inventory component, so a copy of the hero left lying by the
    // death effect would raise the number.
    const auto bodies = [] { return std::ssize(Scene::FindComponents<Inventory>()); };
    const auto racers = bodies();
    Arena::Hurt(arena.me);
    RunSeconds(0.3f);
    EXPECT_EQ(bodies(), racers - 1) << "a death shows its burst and its wisp in the body's place, and nothing else";
    // Find gives EMPTY when nothing matches, so this says that the wisp is there.
    EXPECT_NE(ParticleFX::Find({.id = "Ghost"}), ParticleFX::EMPTY);

    ASSERT_TRUE(RunUntil([&] { return Shown("Revive") == 1; }));
    EXPECT_EQ(ParticleFX::Find({.id = "Ghost"}), ParticleFX::EMPTY);
}

// The loopback device is opened before the sound tables start. Its output gives the peak, while
// the polled instance counts give the names of what was heard.
TEST(RaceSound, MusicAndEffectsComeAtTheirMomentsAndNothingClips) {
    ASSERT_TRUE(AudioDevice::OpenLoopback());
    StartTables();
    Globals::AUTOPLAY = true;
    TestRace race({.theme = LevelTheme::EGYPT, .bots = 3, .withPlayer = true});
    std::set<std::string> heard;
    float peak = 0;
    // Polls in short steps because many sounds are over long before the race is. The number of
    // steps is limited, so a race that does not finish ends in failed checks and not in a hang.
    const auto listenUntil = [&](const std::function<bool()>& isDone) {
        for (int frame = 0; frame < 60 * 180 && !isDone(); ++frame) {
            peak = std::max(peak, Listen(0.01f).Loudest());
            for (const auto& [sound, count] : SoundBank::PlayingInstances) {
                if (count > 0) heard.insert(sound);
            }
        }
    };
    int beeps = 0;
    // Subscribed before Start, since the countdown runs inside that call and the beeps are checked
    // right after it. The comparison adds 0 or 1, so beeps counts the steps with a sound and not
    // the instances. The music must not have begun yet.
    GameEvent::On<RaceEvent>("Test", RaceEvent::COUNTDOWN_STEP, [&] {
        beeps += Playing("Race_Counter") > 0;
        EXPECT_EQ(Playing("Music_Egypt_Track1"), 0);
    });
    race.Start();
    EXPECT_GE(beeps, 3);
    EXPECT_EQ(Playing("Race_Start"), 1);

    listenUntil([&] { return race.racers[0]->IsFinished; });
    EXPECT_EQ(Playing("Music_Egypt_Track1"), 1);
    for (const char* sound : {"Character_Steps", "Character_Jump", "Character_Land", "Collect_Star", "Collect_PowerUp"})
        EXPECT_TRUE(heard.contains(sound)) << sound;
    // The lower bound keeps the clipping check honest: a silent run would stay below 0.99 as well.
    EXPECT_GT(peak, 0.2f);
    EXPECT_LT(peak, 0.99f) << "an ordinary race should not need the limiter";
    RunSeconds(2.2f);
    EXPECT_EQ(Playing("Music_Egypt_Track1"), 0);
}

TEST(RaceSound, TheStoredEffectsSwitchLeavesOnlyTheMusic) {
    ASSERT_TRUE(AudioDevice::OpenLoopback());
    // Stored before the tables start, because the setting has to be picked up from the preferences
    // at start and not through a switch flipped later.
    Preferences::SetInt("Settings_FX", 0);
    StartTables();
    Arena arena;
    // Shows that the music does reach the device. Without this, the silence expected at the end
    // could just as well come from a dead output.
    EXPECT_GT(Listen(1).Loudest(), 0.05f);
    Audio::MuteGroup("Music");
    // Gives the music time to die away; what is heard meanwhile is dropped.
    Listen(0.2f);
    Arena::Hurt(arena.me);
    EXPECT_TRUE(Listen(1).IsSilent());
}

TEST(RaceSound, BanksAndEffectsInUseDoNotGrowFromRaceToRace) {
    StartTables();
    Globals::AUTOPLAY = true;
    for (const LevelTheme theme : {LevelTheme::JUNGLE, LevelTheme::EGYPT, LevelTheme::SNOW}) {
        std::vector<std::size_t> banks;
        for (int round = 0; round < 2; ++round) {
            // Serves as a mark: Play gives the effect's instance id, and whatever is still listed
            // after the race must have a higher one, that is, must have been started later than
            // this effect.
            const int firstEffect = ParticleFX::Create("Die")->AutoRecycle()->Play();
            {
                // The inner block ends the race's life before the checks, so its level is gone
                // when the remaining sounds and effects are looked at.
                TestRace race({.theme = theme, .level = 30, .bots = 3, .withPlayer = true});
                race.Start();
                RunSeconds(12);
            }
            Audio::StopAll(); // As the race screen does when it closes.
            RunSeconds(4);
            for (const auto& [sound, count] : SoundBank::PlayingInstances) EXPECT_EQ(count, 0) << sound;
            for (const Ref<SoundBank> bank : SoundBank::pool) EXPECT_FALSE(bank->IsCulled) << bank->id;
            // What went down with the level is struck off at the end of the next race.
            for (const auto& effect : ParticleFX::particleDB) {
                // Entries may still be listed here, but just those whose object is gone.
                EXPECT_FALSE(effect->effectObject) << effect->id;
                EXPECT_GT(effect->instanceID, firstEffect) << effect->id;
            }
            banks.push_back(SoundBank::pool.size());
        }
        // The first race fills the pool and the second should mostly reuse it. With 40 banks after
        // the first, up to 48 pass after the second.
        EXPECT_LE(banks[1], banks[0] + 8) << "more than two races can differ by chance";
    }
}

} // namespace
} // namespace Trevalon
