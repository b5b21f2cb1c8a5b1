/*
 * Builds a whole race without screens, runs it frame by frame and takes it down again. The
 * constructor readies the services, opens an offline room, lays a flat track or generates a level,
 * and adds the racers; Start then sets them running. Much of the state is global, in RaceWorld,
 * NetworkManager and LevelCamera, so the destructor has to clear it for the next race. The
 * RunUntil methods step the loop until the racers reach a state or game time runs out.
 */
#include "support/game/TestRace.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/app/Loop.h"
#include "engine/app/Random.h"
#include "engine/app/Resources.h"
#include "engine/app/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Window.h"
#include "engine/scene/Transform.h"
#include "game/core/events/RaceEvent.h"
#include "game/core/pools/AssetPool.h"
#include "game/core/timing/Timer.h"
#include "game/economy/GameBalance.h"
#include "game/level/LevelCamera.h"
#include "game/level/LevelCameraEvents.h"
#include "game/level/LevelSegmentList.h"
#include "game/level/RaceWorld.h"
#include "game/level/scenery/Backgrounds.h"
#include "game/level/scenery/LevelAssets.h"
#include "game/level/scenery/LevelParallax.h"
#include "game/level/scenery/Themes.h"
#include "game/race/network/NetworkManager.h"
#include "game/race/network/NetworkPlayerData.h"
#include "game/skills/SkillSystem.h"
#include "platform/room/NetworkView.h"
#include "platform/room/RoomService.h"
#include "server/store/ServedContent.h"

using namespace Trevalon;
using platform::CallTarget;
using platform::RoomService;

namespace support {
namespace {

constexpr int kManagerViewId = 2;
// Seconds of game time that Start waits for the countdown to set the first racer running.
constexpr float kCountdownLimit = 7;

void LoadServedSkills() {
    for (const auto& script : server::ServedContent(Resources::ContentFolder()).scripts) {
        // Picks the skill scripts by how their source begins and passes over the other served
        // scripts.
        if (script.source.starts_with("SKILLS_VERSION")) SkillSystem::LoadRemoteSource(script.source);
    }
}

void GenerateLevel() {
    TestRace::LoadLevelCatalogues();
    if (!RaceWorld::GenerateLevel()) throw std::runtime_error("No level was generated");
}

void AddRaceCamera() {
    const auto camera = SceneObject::Create("RaceCamera");
    camera->AddComponent<Camera>();
    camera->AddComponent<LevelCamera>();
    camera->AddComponent<LevelCameraEvents>();
}

} // namespace

void TestRace::StartServices() {
    // The manager stands for all the services: while it exists nothing is set up twice. The
    // destructor destroys it, so the next race goes through the whole set-up again.
    if (NetworkManager::Get()) return;
    Timer::Init();
    GameBalance::Init();
    AssetPool::Init();
    SkillSystem::Init();
    LoadServedSkills();
    RaceWorld::Init();
    AddRaceCamera();
    const auto boot = SceneObject::Create("Boot");
    // The view gets its fixed id before the manager joins it on the same object.
    boot->AddComponent<platform::NetworkView>()->SetFixedViewId(kManagerViewId);
    boot->AddComponent<NetworkManager>();
}

void TestRace::LoadLevelCatalogues() {
    LevelSegmentList::Init(Assets::Load<LevelSegmentList>("Data/LevelSegmentList"));
    Themes::Init(Assets::Load<LevelAssets>("Data/LevelAssets"), Assets::Load<Backgrounds>("Data/Backgrounds"));
}

TestRace::Racer TestRace::AddRacer(const std::string& name, bool isBot, int level) {
    // Counts on across all races of the process, so heroes take turns: with 3 faces, the fourth
    // racer added gets the first face again.
    static int added = 0;
    const auto heroes = Assets::List("Prefabs/Faces");
    const std::string& hero = heroes[added++ % heroes.size()];
    const NetworkPlayerData data{.username = name,
                                 .inventory = hero.substr(hero.rfind('/') + 1),
                                 .level = level,
                                 .pet_id = "wolf",
                                 .bot = isBot};
    // Bots are made as objects of the room and the player as an object of its own client.
    const auto create = isBot ? &RoomService::InstantiateRoomObject : &RoomService::Instantiate;
    return create("Prefabs/Characters/Player", Vec3(0), 0, data.Serialize())->GetComponent<Character>();
}

// Sets by hand the start, end and finish positions in RaceWorld. The caller keeps the track and
// has to destroy it.
Ref<SceneObject> TestRace::LayFlatTrack() {
    const auto track = Template::Load("Race/FlatTrack").Instantiate();
    RaceWorld::PlayerStartPositions = track->Find("StartPositions")->GetTransform();
    RaceWorld::PlayerEndPositions = track->Find("FinalPositions")->GetTransform();
    RaceWorld::FinishLine = track->Find("Finish Line")->GetTransform();
    return track;
}

TestRace::TestRace(const RaceSetup& setup) {
    StartServices();
    // The same seed feeds the random numbers here and the level below, so that a setup can be
    // repeated.
    Random::Seed(setup.seed);
    NetworkManager::SetRaceOptions(RaceType::OFFLINE_PRACTICE);
    RoomService::SetOfflineMode(true);
    RoomService::CreateRoom();

    // Built before there are racers, since a room of bots has no level of its own.
    RaceWorld::Theme = setup.theme;
    RaceWorld::LevelSeed = setup.seed;
    RaceWorld::OverwriteMinLevel = setup.level;
    if (setup.flat) {
        m_flatTrack = LayFlatTrack();
    } else {
        GenerateLevel();
    }

    // The player goes in first, so racers[0] is the player whenever there is one; Start and the
    // camera rely on that slot being filled.
    if (setup.withPlayer) racers.push_back(AddRacer("Player", false, setup.level));
    for (int bot = 1; bot <= setup.bots; ++bot)
        racers.push_back(AddRacer(fmt::format("Bot{}", bot), true, setup.level));
    // Gives the new racers one frame before they receive their first call.
    Loop::Step();
    // Each racer is told its index in racers, counted from 0, and only then is the race arranged
    // and declared ready.
    for (int order = 0; const Racer& racer : racers) racer->View()->Call("RaceSort", CallTarget::All, {order++});
    RaceEvent::Emit(RaceEvent::RACE_ARRANGE);
    RaceEvent::Emit(RaceEvent::RACE_READY);
}

TestRace::~TestRace() {
    for (const auto& podiumCopy : RaceWorld::UserContainer()->GetObject()->Children()) podiumCopy->Destroy();
    RaceWorld::EndRace();
    NetworkManager::Get()->Disconnect();
    // Set only for a flat track; the backdrop below only after a screenshot of a generated level.
    if (m_flatTrack) m_flatTrack->Destroy();
    if (m_backdrop) m_backdrop->Destroy();
    // The manager takes one countdown for each Connect, which a race without screens does not go through.
    NetworkManager::Get()->GetObject()->DestroyImmediate();
    LevelCamera::Get()->GetObject()->DestroyImmediate();
    // The end of a race completes all tweens a moment later, and must not reach the next race's.
    RunUntil([] { return false; }, 0.6f);
}

void TestRace::Start() {
    LevelCamera::Get()->Init();
    if (m_flatTrack) {
        // A flat track skips the countdown and announces the start directly.
        RaceEvent::Emit(RaceEvent::RACE_STARTED);
    } else {
        // The countdown starts from the current network time, and frames run until the first racer
        // is under way.
        NetworkManager::Get()->View()->Call("StartCountdown", CallTarget::All, {RoomService::NetworkTime()});
        if (!RunUntil([&] { return racers[0]->IsRaceRunning; }, kCountdownLimit))
            throw std::runtime_error("The race did not start");
    }
    LevelCamera::Get()->SetTarget(racers[0]->View());
}

// Unlike the support function of the same name, this never sleeps, so a race runs as fast as its
// frames can be computed. The limit counts game time, not real time.
bool TestRace::RunUntil(const std::function<bool()>& isDone, float seconds) {
    for (const double end = Time::Now() + seconds; !isDone(); Loop::Step()) {
        if (Time::Now() >= end) return false;
    }
    return true;
}

bool TestRace::RunUntilFinished(float seconds) {
    // A racer whose reference has become null counts as finished, so one that is gone cannot hold
    // up the wait.
    return RunUntil([&] { return std::ranges::all_of(racers, [](Racer r) { return !r || r->IsFinished; }); }, seconds);
}

bool TestRace::RunUntilOnPodium(float seconds) {
    // Done once each racer is either gone or disabled.
    return RunUntil([&] { return std::ranges::none_of(racers, [](Racer r) { return r && r->IsEnabled(); }); }, seconds);
}

// Gives one line for each racer still there, such as "Bot1 at (12.5, 0.1) in Hill, finished", for
// use in failure messages.
std::string TestRace::Standings() const {
    std::string text;
    for (const Racer& racer : racers) {
        if (!racer) continue;
        const Vec3 at = racer->GetTransform()->Position();
        text += fmt::format("{} at ({:.1f}, {:.1f}) in {}{}\n", racer->Username, at.x, at.y,
                            RaceWorld::GetSegmentNameFromMap(at.x), racer->IsFinished ? ", finished" : "");
    }
    return text;
}

void TestRace::Screenshot(const std::string& file) {
    // The backdrop is made at the first screenshot of a generated level and kept for later ones,
    // so races without pictures do not pay for it. The extra step lets it take its place before
    // the picture is saved.
    if (!m_backdrop && !m_flatTrack) {
        m_backdrop = SceneObject::Create("Backdrop");
        m_backdrop->AddComponent<LevelParallax>()->Init(Themes::GetBackground(RaceWorld::Theme));
        Loop::Step();
    }
    Window::SaveScreenshot(file);
}

} // namespace support
