// The scenes that try level building, the race camera and skills. Only their templates know these components.

#include "engine/app/Log.h"
#include "engine/app/Random.h"
#include "engine/app/Time.h"
#include "engine/motion/Animator.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Scene.h"
#include "game/audio_fx/Audio.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterPhysics.h"
#include "game/core/timing/Timer.h"
#include "game/devtools/scenes/TestBench.h"
#include "game/economy/GameBalance.h"
#include "game/level/LevelCamera.h"
#include "game/level/LevelGenerator.h"
#include "game/level/RaceWorld.h"
#include "game/level/scenery/Backgrounds.h"
#include "game/level/scenery/LevelAssets.h"
#include "game/level/scenery/Themes.h"
#include "game/race/network/NetworkEvent.h"
#include "game/race/network/NetworkPlayerData.h"
#include "game/skills/SkillNetwork.h"
#include "game/skills/SkillSystem.h"
#include "platform/room/NetworkView.h"
#include "platform/room/RoomService.h"

namespace Trevalon {
namespace {

using platform::RoomService;

// The racer that both scenes below put on the track. Fields that are not named here keep their
// defaults.
NetworkPlayerData TestRacer() {
    return {.username = "Pop1",
            .inventory = "dutch",
            .level = 1,
            .league_id = 1,
            .pet_id = "Pet_Tiger",
            .games_played = 1,
            .place_finished_1 = 1,
            .place_finished_2 = 1,
            .place_finished_3 = 1,
            .place_finished_4 = 1};
}

} // namespace

/// Builds the level of a seed below its object.
class Test_LevelSegments : public Component {
public:
    // The shared data is handed over once, in OnCreate, so replacing it later has no effect. The
    // plain values are read again at each BuildLevel.
    std::shared_ptr<GameBalanceData> balance;
    std::shared_ptr<LevelAssets> levelAssets;
    std::shared_ptr<Backgrounds> levelBackgrounds;
    float levelLength = 1000;
    LevelTheme theme = LevelTheme::JUNGLE;
    int MinPlayerLevel = 1;
    std::shared_ptr<LevelSegmentList> levelSegmentListData;
    // Overwritten when a random seed is drawn, so it shows the seed of the level on display.
    // Switch useRandomLevelSeed off to build that same seed again.
    int levelSeed = 999;
    bool useRandomLevelSeed = false;

    // Can be called repeatedly: each call replaces the level below this object with a new one from
    // the present values.
    void BuildLevel() {
        // Set before the generator runs, so that the level is built under the chosen minimum.
        RaceWorld::OverwriteMinLevel = MinPlayerLevel;
        // Removes every child, whatever it is, so keep nothing but the level below this object.
        // The removal is immediate, so the old level is gone before the new one is attached.
        for (const Ref<SceneObject>& child : GetObject()->Children()) child->DestroyImmediate();
        // Drawn seeds have four digits, so the default of 999 is never among them.
        if (useRandomLevelSeed) levelSeed = Random::Range(1000, 9999);
        LevelGenerator::GenerateLevel(levelSeed, MinPlayerLevel, levelLength, theme)->SetParent(GetObject());
    }

private:
    // Done at creation, because BuildLevel relies on all three sets of data.
    void OnCreate() override {
        GameBalance::Init(balance);
        LevelSegmentList::Init(levelSegmentListData);
        Themes::Init(levelAssets, levelBackgrounds);
    }
};

REFLECT(Test_LevelSegments, Component)
    .Field("balance", &Test_LevelSegments::balance)
    .Field("levelAssets", &Test_LevelSegments::levelAssets)
    .Field("levelBackgrounds", &Test_LevelSegments::levelBackgrounds)
    .Field("levelLength", &Test_LevelSegments::levelLength)
    .Field("theme", &Test_LevelSegments::theme)
    .Field("MinPlayerLevel", &Test_LevelSegments::MinPlayerLevel)
    .Field("levelSegmentListData", &Test_LevelSegments::levelSegmentListData)
    .Field("levelSeed", &Test_LevelSegments::levelSeed)
    .Field("useRandomLevelSeed", &Test_LevelSegments::useRandomLevelSeed)
    .Method("BuildLevel", &Test_LevelSegments::BuildLevel);

/// The race camera on one running racer.
class Test_ShieldParticle : public Component {
public:
    /// Made here when the scene has none.
    Ref<Character> player;

private:
    // The order matters: the services come first, then the room, because AddRacer creates its
    // racer through the room service. The camera is aimed last, when there is surely a player.
    void OnStart() override {
        TestBench::StartRaceServices();
        TestBench::EnterOfflineRoom();
        // A player set in the template is kept. Otherwise one is made at the position of this
        // object.
        if (!player) player = TestBench::AddRacer(TestRacer(), GetTransform()->Position())->GetComponent<Character>();
        LevelCamera::Get()->SetTarget(player->View());
        player->IsRaceRunning = true;
    }
};

REFLECT(Test_ShieldParticle, Component).Field("player", &Test_ShieldParticle::player);

/// A racer that jumps and lays mines in the room "skill_test". A second game on the same server joins it there.
class Test_Skills : public platform::NetworkComponent, public IGameEvent {
public:
    /// Has a rig run to and fro, as a target.
    static void RunBehaviour(Ref<SceneObject> target) {
        // The rig runs between -10 and 10, so at a speed of 5 a crossing of 20 units takes about
        // four seconds.
        constexpr float kBound = 10;
        constexpr float kSpeed = 5;
        target->GetComponentInChildren<Animator>()->Play("character_run");
        const Ref<Transform> place = target->GetTransform();
        // The action is mutable because it carries its own state: direction changes from step to
        // step, while height keeps the starting value.
        const auto run = [place, height = place->Position().y, direction = 1.0f]() mutable {
            // The timer can outlive the target, so the reference is tested at every step.
            if (!place) return;
            place->Translate({direction * kSpeed * Time::Delta(), 0, 0});
            // Multiplying by the direction lets one test serve both ends. Running right, x = 10.1
            // gives 10.1 and turns; running left, x = -10.1 gives 10.1 and turns as well. Just
            // after a turn at 10 the product is -10, so the rig does not turn straight back.
            if (place->Position().x * direction <= kBound) return;
            // Takes back the overshoot, so the rig turns exactly at the bound.
            place->SetPosition({direction * kBound, height, place->Position().z});
            // Mirrors the rig, so that it faces the way it runs.
            place->SetLocalScale(place->LocalScale() * Vec3(-1, 1, 1));
            direction = -direction;
        };
        Timer::Create(0.016f)->OnStep(run)->Start();
    }

private:
    // Creating and joining must use the same name, or two games would not meet.
    static constexpr auto kRoom = "skill_test";
    static constexpr Vec3 kOffsetFromHero{-9, 0, 0};
    static constexpr Vec3 kLapStart{-14, 0.6f, 0};
    static constexpr float kLapEndX = 16;

    // Only starts the connection; the rest follows in the callbacks. OnConnectedToMaster tries to
    // create the room, OnCreateRoomFailed falls back to joining it, and OnJoinedRoom adds the
    // racer. The settings are made before Connect.
    void OnStart() override {
        TestBench::StartRaceServices();
        Audio::MuteGroup("SFX");
        RoomService::SetOfflineMode(false);
        RoomService::SetStreamRate(10);
        RoomService::SetSendRate(12);
        RoomService::SetPlayerName("TestUser");
        RoomService::Connect("0.0.0");
    }

    void OnConnectedToMaster() override { RoomService::CreateRoom(kRoom, {.maxPlayers = 4}); }

    void OnCreateRoomFailed(const platform::RoomError& error) override {
        // A taken name means that another game already holds the room, so this one joins it. Any
        // other error ends the attempt here.
        if (error.code == platform::RoomError::kRoomNameTaken) RoomService::JoinRoom(kRoom);
    }

    void OnJoinedRoom() override {
        Log::Info("Room joined");
        SkillNetwork::SetupNetworkConnector();
        // Starts nine units to the left of the scene's "Hero", which must exist.
        const auto racer =
            TestBench::AddRacer(TestRacer(), Scene::Find("Hero")->GetTransform()->Position() + kOffsetFromHero);
        On<NetworkEvent>(NetworkEvent::PLAYER_GO_INITIALIZED, [](const NetworkEvent& e) {
            e.sender.AsObject<platform::NetworkView>()->Call("SetReadyForRacing", platform::CallTarget::All);
        });
        MultiSkillTest(racer->GetComponent<Character>());
    }

    static void MultiSkillTest(Ref<Character> caster) {
        const auto keepRunning = [caster] {
            // The second game may join late or not at all, so its racer is looked for at every
            // step.
            if (const auto remote = Scene::Find("RemotePlayer"))
                remote->GetComponent<Character>()->IsRaceRunning = true;
            // Holds the racer back until it is ready, then keeps it running should something have
            // stopped it.
            caster->IsRaceRunning = caster->IsReadyForRacing;
            // Looked at only every two seconds, so the racer can pass 16 by some way before it is
            // put back at -14.
            if (caster->GetTransform()->Position().x > kLapEndX) caster->GetTransform()->SetPosition(kLapStart);
        };
        const auto jumpAndCast = [caster] {
            caster->Physics->Jump(caster->GetTransform()->Position(), false, -1);
            SkillSystem::Cast("skill_pressure_mine", caster->GetObject());
        };
        // Both steps are bound to the caster, since this method is static and they use the caster
        // without a test.
        Timer::Create(2)->OnStep(caster->Bind(keepRunning))->Start();
        Timer::Create(0.1f)
            ->Tag(std::to_string(caster->GetObject()->InstanceId()))
            ->OnStep(caster->Bind(jumpAndCast))
            ->Start();
    }
};

REFLECT(Test_Skills, platform::NetworkComponent);

} // namespace Trevalon
