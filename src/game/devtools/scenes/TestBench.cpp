/*
 * Brings up the services that a test scene needs and only then switches on its subject, so the
 * subject's own start can rely on them. Without a login the subject starts at the end of OnStart;
 * with one it waits for the success event and the daily quests. From then on, pressed keys call
 * the subject's registered methods by name. The static helpers serve scenes that need a race:
 * services first, then the offline room, then the racers.
 */
#include "game/devtools/scenes/TestBench.h"

#include "engine/app/Input.h"
#include "engine/app/Log.h"
#include "engine/app/Resources.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "game/audio_fx/Audio.h"
#include "game/audio_fx/ParticlesMap.h"
#include "game/backend/Account.h"
#include "game/backend/RestAPI.h"
#include "game/backend/User.h"
#include "game/core/events/ClientEvent.h"
#include "game/core/localization/L.h"
#include "game/core/pools/AssetPool.h"
#include "game/devtools/Developer.h"
#include "game/economy/GameAssets.h"
#include "game/economy/GameBalance.h"
#include "game/economy/UserEconomy.h"
#include "game/economy/cards/SkillCards.h"
#include "game/economy/gear/Gear.h"
#include "game/economy/promotions/Promotions.h"
#include "game/level/LevelCamera.h"
#include "game/level/LevelSegment.h"
#include "game/level/RaceWorld.h"
#include "game/level/scenery/Backgrounds.h"
#include "game/level/scenery/LevelAssets.h"
#include "game/level/scenery/LevelParallax.h"
#include "game/level/scenery/Themes.h"
#include "game/quests/daily/DailyQuestMap.h"
#include "game/race/network/NetworkManager.h"
#include "game/race/network/NetworkPlayerData.h"
#include "game/shell/ui/ViewManager.h"
#include "game/skills/SkillSystem.h"
#include "platform/room/NetworkView.h"
#include "platform/room/RoomService.h"

namespace Trevalon {
namespace {

using platform::RoomService;

// The console keeps the latest lines only.
constexpr size_t kConsoleLines = 16;
constexpr int kManagerViewID = 2;

} // namespace

REFLECT(TestBench, Component)
    .Field("subject", &TestBench::subject)
    .Field("logIn", &TestBench::logIn)
    .Field("keys", &TestBench::keys)
    .Field("console", &TestBench::console)
    .Field("parallax", &TestBench::parallax);

void TestBench::OnCreate() {
    Resources::Mount(Resources::ContentFolder() / "testbench");
    // The listener is added only when there is a console, because ShowLine writes to it without a
    // test.
    if (console) Log::AddListener(Bind([this](Log::Level, std::string_view line) { ShowLine(line); }));
    GetObject()->AddComponent<ViewManager>();
}

void TestBench::OnStart() {
    L::Init();
    RestAPI::Init(DEPLOYMENT_TYPE::DEVELOPMENT);
    GameBalance::Init();
    AssetPool::Init();
    if (parallax) ShowScenery();
    // Leaves before the subject is switched on; OnLoggedIn does that later.
    if (logIn) return LogIn();
    subject->SetActive(true);
}

void TestBench::OnUpdate() {
    for (const auto& [key, method] : keys) {
        // The method is looked up on the subject's last component, so the component under test
        // must come last in its template. Keys are ignored while the subject is off, for instance
        // during the login.
        if (Input::KeyPressed(key) && subject->IsActiveSelf())
            Instance::Of(*subject->ComponentList().back()).Call(method);
    }
}

void TestBench::ShowScenery() {
    // The themes must be loaded before a background is asked for.
    Themes::Init(Assets::Load<LevelAssets>("Data/LevelAssets"), Assets::Load<Backgrounds>("Data/Backgrounds"));
    for (const auto& segment : Scene::FindComponents<LevelSegment>()) segment->ApplyTheme(LevelTheme::JUNGLE);
    parallax->Init(Themes::GetBackground(LevelTheme::JUNGLE));
}

void TestBench::LogIn() {
    // In the editor this decides which file holds the player, so it cannot wait for the subject.
    Developer::Init();
    // Each economy part is set up before its source is read, and Ready closes the sequence.
    Gear::Init();
    SkillCards::Init();
    Promotions::Init();
    UserEconomy::Init();
    User::Init();
    UserEconomy::FromRemoteSource(Developer::ProjectScript("economy"));
    UserEconomy::Ready();
    // Both listeners are in place before Account::Init, so a quick answer is not missed. After an
    // error the subject stays off and the log says why.
    Once<ClientEvent>(ClientEvent::USER_LOGIN_SUCCESS, &TestBench::OnLoggedIn);
    Once<ClientEvent>(ClientEvent::USER_LOGIN_ERROR,
                      [](const ClientEvent& e) { Log::Error("Could not log in: " + NameOf(e.errorCode)); });
    Account::Init();
}

void TestBench::OnLoggedIn() {
    DailyQuestMap::Init();
    DailyQuestMap::SetSource(Developer::ProjectScript("daily_quests"));
    DailyQuestMap::Ready();
    subject->SetActive(true);
}

void TestBench::ShowLine(std::string_view line) {
    m_lines.emplace_back(line);
    // One line comes in per call, so dropping one is enough: the 17th line pushes out the first.
    if (m_lines.size() > kConsoleLines) m_lines.pop_front();
    console->SetText(fmt::format("{}", fmt::join(m_lines, "\n")));
}

void TestBench::StartRaceServices() {
    GameAssets::Init();
    RaceWorld::Init();
    AssetPool::Init();
    Audio::Init();
    ParticlesMap::Init();
    SkillSystem::Init();
    // The skills are read from the project's script, after the system that takes them is set up.
    SkillSystem::LoadRemoteSource(Developer::ProjectScript("skills"));
    LevelCamera::Get()->Init();
}

void TestBench::EnterOfflineRoom() {
    // A manager that already exists is kept, so calling this again does not add a second one.
    if (!NetworkManager::Get()) {
        const Ref<SceneObject> network = SceneObject::Create("Network");
        // The view and its fixed number come before the manager that shares the object.
        network->AddComponent<platform::NetworkView>()->SetFixedViewId(kManagerViewID);
        network->AddComponent<NetworkManager>();
    }
    NetworkManager::SetRaceOptions(RaceType::OFFLINE_PRACTICE);
    // Set before the room is created, so that no connection is needed.
    RoomService::SetOfflineMode(true);
    RoomService::CreateRoom();
}

// Needs a room, from EnterOfflineRoom or from a real connection. The racer's data travels in
// serialized form with the request to create it.
Ref<SceneObject> TestBench::AddRacer(const NetworkPlayerData& racer, Vec3 position) {
    return RoomService::Instantiate("Prefabs/Characters/Player", position, 0, racer.Serialize());
}

} // namespace Trevalon
