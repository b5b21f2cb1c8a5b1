// The scenes that try pools, effects, sound, screens and rigs. Only their templates know these components.

#include "engine/app/Input.h"
#include "engine/app/Log.h"
#include "engine/app/Random.h"
#include "engine/motion/Animator.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/ads_analytics/Heatmap.h"
#include "game/audio_fx/Audio.h"
#include "game/audio_fx/ParticleFX.h"
#include "game/audio_fx/ParticlesMap.h"
#include "game/audio_fx/SoundMap.h"
#include "game/characters/Character.h"
#include "game/characters/rig/FaceExpression.h"
#include "game/characters/rig/Inventory.h"
#include "game/core/events/PlayerEvent.h"
#include "game/core/localization/L.h"
#include "game/core/pools/AssetPool.h"
#include "game/core/pools/R.h"
#include "game/core/timing/Timer.h"
#include "game/race/hud/GameNotification.h"
#include "game/shell/ui/BaseView.h"

namespace Trevalon {
namespace {

void StartEffects() {
    AssetPool::Init();
    ParticlesMap::Init();
}

} // namespace

/// Shows an effect, and finds it again to end it.
class Test_Timer : public Component {
public:
    /// These three are actions of each kind to hand to a timer or a job.
    static void WithParams(int a) { Log::Info(std::to_string(a)); }
    // Logs 1200 through WithParams, so an action without arguments still leaves a line to check.
    static void NoParams() { WithParams(1200); }
    // The loop has no exit, so this routine ends only when whoever runs it stops it. It wakes ten
    // times a second and does nothing else.
    static Routine routine() {
        while (true) co_await Wait::Seconds(0.1f);
    }

private:
    void OnStart() override {
        StartEffects();
        Transform* place = GetTransform();
        // The chain ends in a number, not in the effect. Only that number is kept, so nothing here
        // holds on to a pooled object while it plays.
        const int id = ParticleFX::Create(R::ArrowFlame)
                           ->Owner(GetObject())
                           ->AttachTo(place)
                           ->Rotation(place)
                           ->Position(place)
                           ->Play();
        // Three seconds later the effect is looked up by its number and handed back to the pool.
        // The action captures the number alone, so it does not depend on this component.
        Timer::Wait(3, [id] { ParticleFX::Find({.instanceID = id})->Recycle(); })->Start();
    }
};

REFLECT(Test_Timer, Component);

/// Collects stars in bursts, so that their effects are drawn from the pool and flow back.
class Test_AssetPool : public Component {
    // Links the timer made in OnStart with the lookups in RestEveryOtherTime. Both sides must use
    // the same tag, or the pause finds no timer.
    static constexpr auto kSpawnTag = "spawn";

    void OnStart() override {
        StartEffects();
        // Only the stars of the local racer sparkle.
        const Ref<SceneObject> container = Character::LocalPlayer = SceneObject::Create("Container");
        // The container plays both parts: it is the racer that the event is about and the target
        // that was collected. Because it is also Character::LocalPlayer, the event counts as the
        // local racer's.
        const auto collect = [container] {
            PlayerEvent::Emit(PlayerEvent::TARGET_COLLECTABLE_STAR, container, {.target = container, .Multiplier = 1});
        };
        // Stars come at uneven gaps of 0.05 to 0.19 seconds, so several effects can be out of the
        // pool at once.
        Timer::Create(1)->Tag(kSpawnTag)->Unique()->RandomizeTime(0.05f, 0.19f)->OnStep(collect)->Start();
        Timer::Create(5)->OnStep(Bind(&Test_AssetPool::RestEveryOtherTime))->Start();
    }

    // Counting from its first step, the count is 0 and the stars pause; they resume 3 seconds
    // later. The step at 5 seconds sees 1 and returns, and the step at 10 seconds sees 2 and
    // pauses again. Each cycle is thus 3 seconds of rest and 7 of stars. The rest must stay
    // shorter than the timer's 5 seconds for this pattern to hold.
    void RestEveryOtherTime() {
        if (m_count++ % 2 != 0) return;
        Timer::FindByTag(kSpawnTag)->Pause();
        // Looks the timer up again by its tag instead of keeping it, so the action captures
        // nothing.
        const auto resume = [] {
            Timer::FindByTag(kSpawnTag)->Unpause();
            Log::Info("start");
        };
        Timer::Wait(3, resume)->Start();
    }

    int m_count = 0;
};

REFLECT(Test_AssetPool, Component);

/// A timer that fires at random, for trying an effect: write it into `SpawnFireworks`.
class Test_Particles : public Component {
    void OnStart() override {
        StartEffects();
        StartFireworks(m_fireworksLocation);
    }

    static void StartFireworks(Vec3 /*location*/) {
        // SpawnFireworks is static and takes nothing, so its plain address serves as the step. The
        // gaps between steps vary from 0.15 to 2 seconds.
        Timer::Create(2)->Tag("re")->Unique()->RandomizeTime(0.15f, 2)->OnStep(&SpawnFireworks)->Start()->OnStep();
    }

    static void SpawnFireworks() {}

    Vec3 m_fireworksLocation{1, 1, 1};
};

REFLECT(Test_Particles, Component);

/// Repeats the race screen's centre message.
class Test_GameNotification : public Component {
public:
    // Registered by name below, so it can be called without knowing the class. It runs beside the
    // repeating message of OnStart, and the two can replace each other on the screen.
    void ShowSequence() { StartRoutine(Sequence()); }

private:
    void OnStart() override {
        // The texts must be ready before the timer's first step, which asks for the term "frozen".
        L::Init();
        // The message is built on the parent of this object, so the component must not sit on a
        // root object.
        GameNotification::Init(*GetObject()->Parent());
        const auto show = [] { GameNotification::ScreenCenter(GameNotification::TYPE_FROZEN, L::T("frozen")); };
        Timer::Create(3)->OnStep(show)->Start();
    }

    // Shows the four messages in turn and waits after each for its own time: 1 + 2 + 2 + 2, so the
    // routine ends after 7 seconds. It uses nothing of the component and can therefore be static.
    static Routine Sequence() {
        // Each row holds the kind of message, the term that is passed through L::T, and the
        // seconds to wait before the next row.
        static constexpr std::tuple<const char*, const char*, float> kMessages[] = {
            {GameNotification::TYPE_FROZEN, "frozen", 1},
            {GameNotification::TYPE_STARS, "+100", 2},
            {GameNotification::TYPE_SEDUCED, "Seduced", 2},
            {GameNotification::TYPE_WARDED, "Warded!", 2}};
        for (const auto& [type, term, seconds] : kMessages) {
            GameNotification::ScreenCenter(type, L::T(term));
            co_await Wait::Seconds(seconds);
        }
    }
};

REFLECT(Test_GameNotification, Component).Method("ShowSequence", &Test_GameNotification::ShowSequence);

/// Records touches, and uploads them at a right click.
class Test_Heatmap : public Component {
    static constexpr auto kScreen = "home_view";

    void OnUpdate() override {
        // Runs before the button is tested, so a touch made in the frame of the right click is
        // still part of the upload.
        Heatmap::CaptureTouch(kScreen);
        if (!Input::RightButtonPressed()) return;
        // The touches are sent before they are cleared; the other order would leave nothing to
        // send. A later click then sends only what was recorded since this one.
        Heatmap::Upload(kScreen, "test_user", {}, {}, {});
        Heatmap::Clear(kScreen);
        Log::Info("Data uploaded");
    }
};

REFLECT(Test_Heatmap, Component);

/// Plays, stops and mutes.
class AudioTest : public Component {
public:
    // The three controls are filled in through the fields registered below. OnStart uses them
    // without a test, so the template must set them all.
    Ref<Toggle> muteToggle;
    Ref<Button> stopAll;
    Ref<Button> playAll;

    // The sound is the mine explosion, whatever the method's name suggests.
    void PickStar() { Audio::Play(SoundID::MINE_EXPLOSION); }
    void UseUltimate() { Audio::Play(SoundID::USE_ULTIMATE_WEAPON); }

private:
    void OnStart() override {
        Audio::Init();
        // The toggle reads as "muted": switching it on silences the group and switching it off
        // brings it back.
        muteToggle->onValueChanged.Add([](bool isOn) { isOn ? Audio::MuteGroup("SFX") : Audio::UnMuteGroup("SFX"); });
        stopAll->onClick.Add(&Audio::StopAll);
        playAll->onClick.Add(&PlaySoundscape);
    }

    // Starts two sounds together. Only the jungle ambience gets a tag, so it can be found by its
    // role.
    static void PlaySoundscape() {
        Audio::Play(SoundID::MUSIC_MAINMENU);
        Audio::Play(SoundID::JUNGLE_AMB)->Tag(SoundMap::kAmbienceRole);
    }
};

REFLECT(AudioTest, Component)
    .Field("muteToggle", &AudioTest::muteToggle)
    .Field("stopAll", &AudioTest::stopAll)
    .Field("playAll", &AudioTest::playAll)
    .Method("PickStar", &AudioTest::PickStar)
    .Method("UseUltimate", &AudioTest::UseUltimate);

/// The least that a screen can be, with the hooks that a new one will want.
class Test_Views : public BaseView {
    void SubscribeEvents() override {}
    void OnShow(const Value&) override {}
    void AttachUIGameEvents() override {}
    void DetachUIGameEvents() override {}
    // Spelled as BaseView declares it. With override, any other spelling fails to compile.
    void UnsubcribeEvents() override {}
    void OnHide() override {}
};

REFLECT(Test_Views, BaseView);

/// Dresses the scene's rig.
class Test_Cache : public Component {
public:
    // Read once in OnStart, so a change made after that does not dress the rig again.
    std::string model = "Adventurer";

private:
    // The scene must hold an object named "CharacterRig" with the Inventory on that same object,
    // not on a child.
    void OnStart() override { Scene::Find("CharacterRig")->GetComponent<Inventory>()->Load(model); }
};

REFLECT(Test_Cache, Component).Field("model", &Test_Cache::model);

/// Keys 1 to 5 choose the state of the animator beside it.
class Test_CharacterAnimationStates : public Component {
    void OnUpdate() override {
        // The key number advances on every pass, pressed or not, because the increment is part of
        // the test's argument. "character_jump" is the fourth state and so always belongs to key
        // 4. Reordering the list reassigns the keys. The 0 asks for a switch without a blend.
        for (int key = 1; const char* state :
                          {"character_idle", "character_run", "character_die", "character_jump", "character_fall"}) {
            if (Input::KeyPressed(std::to_string(key++))) GetComponent<Animator>()->CrossFade(state, 0);
        }
    }
};

REFLECT(Test_CharacterAnimationStates, Component);

/// Goes through a hero's hands and faces at random.
class Test_CharactrerStructure : public Component {
public:
    std::string model = "Valkyrie";

private:
    // The rig and the face are stored before the timer starts, because Change uses both without a
    // test. One model name selects both, so hands and face belong to the same hero.
    void OnStart() override {
        const Ref<SceneObject> profile = Scene::Find("CharacterProfile");
        m_rig = profile->GetComponentInChildren<Inventory>()->Load(model);
        profile->GetComponentInChildren<Animator>()->Play("character_idle");
        m_face = profile->GetComponentInChildren<FaceExpression>()->SetFace(model);
        Timer::Create(0.5f)->OnStep(Bind(&Test_CharactrerStructure::Change))->Start();
    }

    // Runs every half second and draws the hands and the face independently, out of 6 x 4 = 24
    // pairs. The same pair may come up twice in a row.
    void Change() {
        using enum FaceExpressionType;
        static constexpr const char* kHands[] = {"HAND_CLOSE_BOTH", "HAND_OPEN_BOTH",   "HAND_OPEN_LEFT",
                                                 "HAND_CLOSE_LEFT", "HAND_CLOSE_RIGHT", "HAND_OPEN_RIGHT"};
        static constexpr FaceExpressionType kFaces[] = {IDLE, EVIL, CONFIDENT, HAPPY};
        m_rig->SetState(Random::Pick(kHands));
        m_face->SetExpression(Random::Pick(kFaces));
    }

    Ref<Inventory> m_rig;
    Ref<FaceExpression> m_face;
};

REFLECT(Test_CharactrerStructure, Component).Field("model", &Test_CharactrerStructure::model);

} // namespace Trevalon
