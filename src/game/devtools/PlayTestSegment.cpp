/*
 * Builds a short race level from copies of one segment between a start and an end piece, then puts
 * racers into it on key presses. Init fills the shared tables, enters an offline room, subscribes
 * to the racer event and loads the level. The keys in OnUpdate go through AddRacer, and the racer
 * comes back through OnPlayerAdded, which puts it on the start position that FindStart stored, so
 * the level has to be built before the first racer. isPaused and currentTestPlayer tie the keys,
 * the camera and the racer together: the camera is steered by hand while paused and follows the
 * racer otherwise.
 */
#include "game/devtools/PlayTestSegment.h"

#include "engine/app/Input.h"
#include "engine/app/Log.h"
#include "engine/app/Random.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Window.h"
#include "engine/scene/Scene.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterBot.h"
#include "game/characters/CharacterCollision.h"
#include "game/characters/rig/Inventory.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/events/LevelDesignEvent.h"
#include "game/core/events/RaceEvent.h"
#include "game/core/timing/Timer.h"
#include "game/devtools/scenes/TestBench.h"
#include "game/economy/GameAssets.h"
#include "game/economy/GameBalance.h"
#include "game/level/LevelCamera.h"
#include "game/level/LevelGenerator.h"
#include "game/level/LevelSegment.h"
#include "game/level/RaceWorld.h"
#include "game/level/scenery/Backgrounds.h"
#include "game/level/scenery/LevelAssets.h"
#include "game/level/scenery/LevelParallax.h"
#include "game/level/scenery/Themes.h"
#include "game/race/hud/GameNotificationMap.h"
#include "game/race/network/NetworkEvent.h"
#include "game/race/network/NetworkManager.h"
#include "game/race/network/NetworkPlayerData.h"
#include "game/shell/Globals.h"
#include "game/skills/SkillSystem.h"
#include "platform/room/NetworkView.h"
#include "platform/room/RoomService.h"

namespace Trevalon {
namespace {

constexpr int kWindowWidth = 1280;
constexpr int kWindowHeight = 720;
constexpr float kSecondsToSecondInit = 1;
constexpr double kSecondsToLevelObjectStart = 4;
/// Units a frame.
constexpr float kPanStep = 1;
constexpr float kFastPanStep = 10;

// Puts the start four seconds ahead of the room's clock: called at a network time of 100, the
// event carries 104.
void StartLevelObjects() {
    RaceEvent::Emit(RaceEvent::RACE_SYNC_OBJECTS_WITH_TIME, {},
                    {.networkTime = platform::RoomService::NetworkTime() + kSecondsToLevelObjectStart});
}

/// The camera would otherwise glide back to the size that it was heading for.
void Zoom(LevelCamera& camera, float factor) {
    camera.Zoom(factor);
    camera.SetTargetSize(camera.GetComponent<Camera>()->orthographicSize);
}

} // namespace

// Left out are currentTestPlayer, m_playerStartPosition, level and currentLevelSegment, which the
// methods below fill while the scene runs.
REFLECT(PlayTestSegment, Component)
    .Field("gameBalance", &PlayTestSegment::gameBalance)
    .Field("isPaused", &PlayTestSegment::isPaused)
    .Field("testTheme", &PlayTestSegment::testTheme)
    .Field("MinPlayerLevel", &PlayTestSegment::MinPlayerLevel)
    .Field("assets", &PlayTestSegment::assets)
    .Field("segmentList", &PlayTestSegment::segmentList)
    .Field("parallax", &PlayTestSegment::parallax)
    .Field("levelBackgrounds", &PlayTestSegment::levelBackgrounds)
    .Field("numSegments", &PlayTestSegment::numSegments)
    .Field("testWithSegmentName", &PlayTestSegment::testWithSegmentName)
    .Field("CharacterID", &PlayTestSegment::CharacterID)
    .Field("Pet", &PlayTestSegment::Pet)
    .Field("BotID", &PlayTestSegment::BotID)
    .Field("RandomBotID", &PlayTestSegment::RandomBotID)
    .Field("startSkills", &PlayTestSegment::startSkills)
    .Field("shuffleSegments", &PlayTestSegment::shuffleSegments);

void PlayTestSegment::OnCreate() { GameBalance::Init(gameBalance); }

void PlayTestSegment::OnStart() {
    RaceWorld::OverwriteMinLevel = MinPlayerLevel;
    Window::SetFullscreen(false);
    Window::SetSize(kWindowWidth, kWindowHeight);
    // Init runs twice, at once and again a second later, so whatever is added to it must bear
    // repeating.
    Timer::Wait(kSecondsToSecondInit, Bind(&PlayTestSegment::Init))->Start();
    Init();
}

void PlayTestSegment::OnUpdate() {
    if (Input::KeyPressed("P")) SetPausedState(!isPaused);
    // Reads the flag after P may have flipped it, so the camera obeys within the same frame.
    if (isPaused) SteerCamera();
    if (Input::KeyPressed("A")) TestAsPlayer(false);
    if (Input::KeyPressed("S")) TestAsPlayer(true);
    if (Input::KeyPressed("D")) AddBot();
    if (Input::KeyPressed("R")) ResetPlayer();
}

void PlayTestSegment::OnDestroy() {
    RaceWorld::EndRace();
    if (parallax) parallax->Destroy();
    // Unsubscribing before Disconnect keeps OnPlayerAdded from hearing anything that leaving the
    // room may raise.
    UnsubscribeAll();
    if (const auto network = NetworkManager::Get()) network->Disconnect();
}

void PlayTestSegment::Init() {
    GameAssets::Init();
    // Finding none is accepted here, since a name in testWithSegmentName can supply the segment.
    // Returning skips all the steps below, the subscription and the level included.
    if (Scene::FindComponents<LevelSegment>().size() > 1)
        return Log::Error("There are more than one segments in the Scene, remove one of them!");

    LevelSegmentList::Init(segmentList);
    Themes::Init(assets, levelBackgrounds);
    RaceWorld::OverwriteMinLevel = MinPlayerLevel;
    RaceWorld::Theme = testTheme;
    TestBench::StartRaceServices();
    GameNotificationMap::Init();
    TestBench::EnterOfflineRoom();
    // Without this, the second run of Init would add a second subscription, and OnPlayerAdded
    // would run twice for one racer.
    UnsubscribeAll();
    On(NetworkEvent::PLAYER_GO_INITIALIZED, &PlayTestSegment::OnPlayerAdded);

    if (shuffleSegments) {
        Reshuffle();
    } else {
        LoadSegments(testWithSegmentName, numSegments);
        isPaused = true;
    }
    parallax->Init(Themes::GetBackground(testTheme));
    StartLevelObjects();
}

void PlayTestSegment::Reshuffle() {
    // The empty name makes TakeSegment use the segment placed in the scene, and a count of 1 gives
    // three pieces: start, copy and end.
    LoadSegments("", 1);
    StartLevelObjects();
    Themes::Dispose();
}

// Clears the old row first, then gives up early when the source, the start or the end piece cannot
// be had. The name is taken by value because Init passes testWithSegmentName itself, which is
// overwritten below.
void PlayTestSegment::LoadSegments(std::string segmentName, int count) {
    ClearSegments();
    if (!level) level = SceneObject::Create("Level");
    if (!TakeSegment(segmentName)) return;
    const Ref<SceneObject> source = currentLevelSegment->GetObject();
    // After an empty name this holds the name of the placed segment, so a later Init that passes
    // it on asks for a prefab of that name.
    testWithSegmentName = source->Name();
    // The tags go on the source before it is cloned, so one pass serves all its copies. The start
    // and end pieces are not touched.
    if (const Ref<SceneObject> ground = currentLevelSegment->GroundContainer()) {
        for (SceneObject* piece : ground->ChildList()) piece->SetTag(Globals::TAG_GROUND);
    }

    // Null when the theme lists no piece of this type, and also when its prefab does not exist;
    // both end the build.
    const auto special = [&](SpecialSegmentType type) {
        const LevelSegementsData* entry = LevelGenerator::GetSpecialSegment(testTheme, type);
        return entry ? InstantiateSegment(entry->prefabPath) : nullptr;
    };
    const Ref<LevelSegment> start = special(SpecialSegmentType::START);
    if (!start) return;
    // Read while the start piece still stands at the origin, where CloneSegment put it.
    FindStart(*start->GetObject());
    const Ref<LevelSegment> end = special(SpecialSegmentType::END);
    if (!end) return;

    // A count of 10 gives twelve pieces: the start, ten copies and the end. A count of 0 would
    // join the start directly to the end.
    std::vector<Ref<LevelSegment>> segments{start};
    for (int copy = 0; copy < count; ++copy) segments.push_back(CloneSegment(source));
    segments.push_back(end);
    // Hidden but kept, as currentLevelSegment goes on pointing at it.
    source->SetActive(false);
    LevelGenerator::Chain(segments, level, testTheme);
    AnnounceLevel(*end->GetObject());
}

// On true, currentLevelSegment holds the source to copy. The two failures differ: a scene without
// segments sets it to null, while a missing prefab leaves the former source in place.
bool PlayTestSegment::TakeSegment(const std::string& segmentName) {
    if (segmentName.empty()) {
        const auto placed = Scene::FindComponents<LevelSegment>();
        currentLevelSegment = placed.empty() ? nullptr : placed.front();
        if (placed.empty()) Log::Info("Could not find any Segments in the Scene!");
        return !placed.empty();
    }

    const std::string path = Globals::PATH_LEVEL_SEGMENTS + "/" + segmentName;
    const Ref<LevelSegment> loaded = InstantiateSegment(path);
    if (!loaded) {
        Log::Info("Could not find prefab: " + path);
        return false;
    }
    // Only the clones are handed to Chain, so the old source is destroyed by hand, and not before
    // its successor has loaded.
    if (currentLevelSegment) currentLevelSegment->GetObject()->Destroy();
    currentLevelSegment = loaded;
    // LoadSegments copies this name back into testWithSegmentName, so it has to be the one that
    // finds the prefab again.
    loaded->GetObject()->SetName(segmentName);
    return true;
}

// `level` itself stays, so LoadSegments can go on using the same parent.
void PlayTestSegment::ClearSegments() {
    if (level) ExtensionMethods::DestroyChildren(level);
}

Ref<LevelSegment> PlayTestSegment::CloneSegment(Ref<SceneObject> o) {
    // The origin and zero rotation replace the source's own placement, so the copies start alike
    // wherever the source stands.
    const Ref<SceneObject> copy = Scene::Instantiate(o, {.position = Vec3(0), .rotation = 0});
    copy->SetActive(false);
    return copy->GetComponent<LevelSegment>();
}

// Turns a missing prefab into null, which the callers test. The piece it returns is inactive, as
// CloneSegment leaves it.
Ref<LevelSegment> PlayTestSegment::InstantiateSegment(const std::string& path) {
    const Template segment = Assets::Exists(path) ? Template::Load(path) : Template();
    return segment ? CloneSegment(segment.Root()) : nullptr;
}

void PlayTestSegment::FindStart(const SceneObject& start) {
    const Ref<SceneObject> spots = start.Find("StartPositions");
    // On failure the position keeps its earlier value, at first the origin, and the build goes on.
    if (!spots || spots->ChildCount() == 0) return Log::Error("Can not find Start Positions in the Start Segment");
    m_playerStartPosition = spots->Child(0)->GetTransform()->Position();
}

// The end piece must contain both of the paths below, as the results are used at once.
// LEVEL_LOADED goes out last, so its listeners run after the obstacles are loaded and have their
// IDs.
void PlayTestSegment::AnnounceLevel(const SceneObject& end) const {
    RaceWorld::PlayerEndPositions = end.Find("FinalPositions")->GetTransform();
    RaceWorld::FinishLine = end.Find("Decorations/Finish Line")->GetTransform();
    LevelCamera::Get()->SetCameraEndPosition(RaceWorld::GetFinalSpotPosition(0));
    RaceWorld::LoadAllObstacles(level);
    RaceWorld::AssignNetworkIDs(level);
    LevelDesignEvent::Emit(LevelDesignEvent::LEVEL_LOADED);
}

Ref<SceneObject> PlayTestSegment::AddRacer(const std::string& hero, const std::string& pet, bool isBot) const {
    // A function and not a value, so that each of the four places gets a draw of its own.
    const auto finishes = [] { return Random::Range(30, 100); };
    return TestBench::AddRacer({.username = CharacterBot::GetRandomName(),
                                .inventory = hero,
                                .level = MinPlayerLevel,
                                .league_id = 1,
                                .pet_id = pet,
                                .bot = isBot,
                                .kills = 1,
                                .death_by_weapon = 1,
                                .games_played = 1,
                                .place_finished_1 = finishes(),
                                .place_finished_2 = finishes(),
                                .place_finished_3 = finishes(),
                                .place_finished_4 = finishes()});
}

void PlayTestSegment::TestAsPlayer(bool isBot) { Character::LocalPlayer = AddRacer(CharacterID, Pet, isBot); }

void PlayTestSegment::AddBot() {
    // Drawn once and kept, because the skill cast below is named after the same hero: "imhotep"
    // gives "skill_imhotep".
    const std::string hero = RandomBotID ? Inventory::GetRandomInventory() : BotID;
    // A bot's racer never takes itself for the player's, so `LocalPlayer` stays as it is.
    const Ref<SceneObject> bot = AddRacer(hero, "polar_bear", true);
    if (!bot) return;
    bot->SetName("Bot");
    SkillSystem::Cast("skill_" + hero, bot);
    CastStartSkills(bot);
}

// Runs for the player and for bots alike, so the latest racer takes over the pause, the reset and
// the camera.
void PlayTestSegment::OnPlayerAdded(const NetworkEvent& event) {
    const auto view = event.sender.AsObject<platform::NetworkView>();
    currentTestPlayer = view->GetComponent<Character>();
    currentTestPlayer->Collision->SetPositionToGround(m_playerStartPosition);
    currentTestPlayer->IsRaceRunning = true;
    if (currentTestPlayer->IsBot) currentTestPlayer->Bot->StartRunning();
    // RaceWorld has heard the same event and registered the racer.
    RaceWorld::LocalPlayer = view;

    LevelCamera::Get()->SetToStart(Vec3(0));
    LevelCamera::Get()->cameraFollowSpeed = Globals::CAMERA_SIZE_SPEED_RACE;
    // Needs currentTestPlayer from above: with it, unpausing also points the camera at the racer.
    SetPausedState(false);

    CastStartSkills(view->GetObject());
    SkillSystem::Cast("skill_" + CharacterID, view->GetObject());
    RaceEvent::Emit(RaceEvent::RACE_READY);
}

void PlayTestSegment::CastStartSkills(Ref<SceneObject> racer) const {
    for (const std::string& skill : startSkills) SkillSystem::Cast(skill, racer);
}

void PlayTestSegment::ResetPlayer() {
    // Uses the stored spot as it is, without the SetPositionToGround that OnPlayerAdded calls.
    // Before the first racer there is nobody to move.
    if (currentTestPlayer) currentTestPlayer->GetTransform()->SetPosition(m_playerStartPosition);
}

void PlayTestSegment::SetPausedState(bool paused) {
    isPaused = paused;
    // The flag is kept even without a racer, so the camera can be steered over an empty track.
    if (!currentTestPlayer) return;
    currentTestPlayer->IsRaceRunning = !paused;
    // A camera that follows a racer cannot be moved by hand.
    LevelCamera::Get()->SetTarget(paused ? nullptr : currentTestPlayer->View());
}

void PlayTestSegment::SteerCamera() {
    LevelCamera& camera = *LevelCamera::Get();
    // Each difference is -1, 0 or 1, so opposite keys cancel out. Up and Right held with Shift pan
    // by (10, 10, 0) in one frame.
    const Vec3 direction(Input::KeyHeld("Right") - Input::KeyHeld("Left"),
                         Input::KeyHeld("Up") - Input::KeyHeld("Down"), 0);
    camera.PanCamera(direction * (Input::KeyHeld("Left Shift") ? kFastPanStep : kPanStep));
    // The two factors undo each other: 0.5 times 2 is 1.
    if (Input::KeyPressed("=")) Zoom(camera, 0.5f);
    if (Input::KeyPressed("-")) Zoom(camera, 2);
}

} // namespace Trevalon
