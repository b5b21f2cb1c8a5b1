/*
 * Keeps the static record of the running race and answers questions about it. Network events
 * registered by Init fill and thin the racer lists; GenerateLevel then builds the level from the
 * settings and the registered racers, and collects its spots, obstacles and network objects. Most
 * queries are linear scans that compare x only, because progress runs along that axis. EndRace
 * announces the end while the records are still filled, then destroys the level and empties them
 * through Reset.
 */
#include "game/level/RaceWorld.h"

#include <algorithm>
#include <limits>

#include "engine/app/Log.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Physics.h"
#include "game/audio_fx/ParticleFX.h"
#include "game/characters/Character.h"
#include "game/core/events/RaceEvent.h"
#include "game/core/timing/Timer.h"
#include "game/devtools/Developer.h"
#include "game/level/LevelCamera.h"
#include "game/level/LevelGenerator.h"
#include "game/level/objects/RaceNetworkObject.h"
#include "game/level/scenery/Themes.h"
#include "game/level/scenery/Weather.h"
#include "game/level/triggers/ObstacleTrigger.h"
#include "game/race/network/NetworkEvent.h"
#include "game/shell/Globals.h"
#include "game/skills/SkillConstants.h"
#include "game/skills/SkillNetwork.h"
#include "game/skills/SkillSystem.h"

namespace Trevalon {
namespace {

constexpr auto kObserver = "RaceWorld";
constexpr float kGroundRayLength = 999;
constexpr float kSecondsUntilTweensEnd = 0.5f;

// Takes the reference itself so that a newly made root is stored in the caller's static field. An
// empty reference leads to a new root, and a filled one is reused.
Ref<Transform> RootNamed(Ref<SceneObject>& root, const char* name) {
    if (!root) root = SceneObject::Create(name);
    return root->GetTransform();
}

Ref<Transform> FindTransform(Ref<SceneObject> root, std::string_view path) {
    const Ref<SceneObject> found = root->Find(path);
    return found ? found->GetTransform() : nullptr;
}

// Gives nothing for a missing parent or an index outside its children, which leaves the choice of
// fallback to the caller.
std::optional<Vec3> SpotIn(Ref<Transform> spots, int index) {
    if (!spots || index < 0 || index >= spots->GetObject()->ChildCount()) return std::nullopt;
    return spots->GetObject()->Child(index)->GetTransform()->Position();
}

// Returns the first match in registration order and skips empty entries, so predicates may use the
// view without a null check.
template <class Predicate>
RaceWorld::RacerView FirstPlayer(Predicate matches) {
    for (const auto& view : RaceWorld::Players) {
        if (view && matches(*view)) return view;
    }
    return nullptr;
}

float XOf(RaceWorld::RacerView view) { return view->GetTransform()->Position().x; }

bool IsGround(const RayHit& hit) { return hit.collider->Tag() == Globals::TAG_GROUND; }

/// Kinds that derive from it do not count.
Ref<ObstacleTrigger> PlainObstacleOf(const Collider& collider) {
    // The exact type is compared because a cast alone would also accept derived triggers.
    const Ref<BaseTrigger> trigger = collider.GetComponent<BaseTrigger>();
    if (collider.Tag() != Globals::TAG_TRIGGER || !trigger || typeid(*trigger) != typeid(ObstacleTrigger))
        return nullptr;
    return trigger.As<ObstacleTrigger>();
}

// Looks behind first, so a racer is moved forward only when no active obstacle has its respawn
// point at or behind the position. The fallback is used when the level offers neither.
Vec3 NearestRespawnPoint(Vec3 from, Vec3 fallback) {
    Ref<ObstacleTrigger> obstacle = RaceWorld::GetNearObstacle(from, true);
    if (!obstacle) obstacle = RaceWorld::GetNearObstacle(from, false);
    if (!obstacle) {
        Log::Info("FindGround::Did not find obstacle trigger");
        return fallback;
    }
    Log::Info("FindGround::Returning obstacle trigger respawn point");
    return obstacle->RespawnPosition();
}

} // namespace

// Needed once: Reset leaves the subscriptions and IsInitialized alone, so they carry over to later
// races. It also sets the layer mask that the ground searches use, so those depend on it having
// run.
void RaceWorld::Init() {
    if (IsInitialized) return;
    GameEvent::UnsubscribeAll(kObserver);
    GameEvent::On<NetworkEvent>(kObserver, NetworkEvent::PLAYER_GO_INITIALIZED, [](const NetworkEvent& e) {
        const RacerView view = e.sender.AsObject<platform::NetworkView>();
        AddPlayer(view, e.IsBot);
        view->GetObject()->SetParent(UserContainer()->GetObject());
    });
    GameEvent::On<NetworkEvent>(kObserver, NetworkEvent::PLAYER_GO_DESTROYED, [](const NetworkEvent& e) {
        RemovePlayer(e.sender.AsObject<platform::NetworkView>());
    });
    findGroundMask = LayerMask::Of({Globals::LAYER_NAME_GROUND, Globals::LAYER_NAME_OBSTACLE});
    IsInitialized = true;
}

// Fills the list and both maps together, so that lookups by object and by view id agree. A view
// without a Character enters none of them.
void RaceWorld::AddPlayer(RacerView view, bool isBot) {
    const Ref<Character> character = view->GetComponent<Character>();
    if (!character) return Log::Error(view->Name() + " is no racer");

    // IsMine alone does not settle it, as a bot's view can be this client's too; without the
    // second test a bot could replace the human here.
    if (view->IsMine() && !isBot) LocalPlayer = view;
    Players.push_back(view);
    GameObjectToCharacter[view->GetObject()] = character;
    Characters[view->ViewId()] = character;
    character->raceOrder = -1;
}

// Characters and FinishedPlayers are left as they are, so results can still name a racer who has
// gone. A null view still clears out empty entries.
void RaceWorld::RemovePlayer(RacerView view) {
    if (view) GameObjectToCharacter.erase(view->GetObject());
    std::erase_if(Players, [&](const RacerView& player) { return !player || player == view; });
}

// Racers should be registered first, since MinPlayerLevel feeds the generator and falls back to
// OverwriteMinLevel when there are none. A missing start or end stops the setup before obstacles
// and network ids are recorded, while a missing finish line is only logged.
Ref<SceneObject> RaceWorld::GenerateLevel() {
    const float length = Developer::OverwriteLevelLength() ? Developer::LevelLength() : Globals::LEVEL_LENGTH;
    const Ref<SceneObject> level = LevelGenerator::GenerateLevel(LevelSeed, MinPlayerLevel(), length, Theme);

    PlayerStartPositions = FindTransform(level, "StartSegment/StartPositions");
    PlayerEndPositions = FindTransform(level, "EndSegment/FinalPositions");
    if (!PlayerStartPositions || !PlayerEndPositions) {
        Log::Error("Could not find Start/End Segment..");
        return nullptr;
    }
    // GetFinalSpotPosition reads PlayerEndPositions, so this has to come after the lookup above.
    if (const auto camera = LevelCamera::Get()) camera->SetCameraEndPosition(GetFinalSpotPosition(0));
    FinishLine = FindTransform(level, "EndSegment/Decorations/Finish Line");
    Weather::Create();
    if (!FinishLine) Log::Info("Could not find Finish Line");

    LoadAllObstacles(level);
    AssignNetworkIDs(level);
    return level;
}

void RaceWorld::EndRace() {
    Log::Info("Clearing Race World");
    // What the race leaves playing, and not what the next screen starts meanwhile: a celebration at home that waits
    // for its headline to take taps would wait for ever.
    Timer::Wait(kSecondsUntilTweensEnd, [leftPlaying = Tween::Playing()] { leftPlaying.Settle(); })->Start();
    // Listeners run while the level and the racer lists still exist. FireTrap, for one, stops its
    // timers on this event, before its objects are destroyed.
    RaceEvent::Emit(RaceEvent::RACE_IS_ENDING);
    LevelGenerator::DestroyCurrentLevel();
    Reset();
    Themes::Dispose();
    SkillNetwork::UnregisterAllPhotonViews();
    ParticleFX::CompleteAll();
}

// Drops references only and destroys nothing. The container roots stay for the next race.
void RaceWorld::Reset() {
    lastNetworkID = 0;
    networkObjects.clear();
    Obstacles.clear();
    FinishLine = nullptr;
    FinishedPlayers.clear();
    Characters.clear();
    Players.clear();
    GameObjectToCharacter.clear();
    LocalPlayer = nullptr;
    RaceSegmentsMap.clear();
}

Ref<Character> RaceWorld::LocalCharacter() {
    const auto found = LocalPlayer ? Characters.find(LocalPlayer->ViewId()) : Characters.end();
    return found == Characters.end() ? nullptr : found->second;
}

Ref<Transform> RaceWorld::UserContainer() { return RootNamed(m_usersContainer, "Users"); }

Ref<Transform> RaceWorld::WeaponsContainer() { return RootNamed(m_weaponsContainer, "Weapons"); }

Ref<Character> RaceWorld::GetCharacterByGO(Ref<SceneObject> object) {
    const auto found = GameObjectToCharacter.find(object);
    return found == GameObjectToCharacter.end() ? nullptr : found->second;
}

RaceWorld::RacerView RaceWorld::GetPhotonViewByGameObject(Ref<SceneObject> object) {
    return FirstPlayer([&](const auto& view) { return object == view.GetObject(); });
}

RaceWorld::RacerView RaceWorld::GetPlayerByViewID(int id) {
    return FirstPlayer([&](const auto& view) { return view.ViewId() == id; });
}

RaceWorld::RacerView RaceWorld::GetPlayerByPlayerID(int id) {
    return FirstPlayer([&](const auto& view) { return view.Owner() && view.Owner()->actorNumber == id; });
}

bool RaceWorld::IsUsernamePlayerExists(std::string_view username) {
    return FirstPlayer([&](const auto& view) { return view.Owner() && view.Owner()->name == username; }) != nullptr;
}

// Bots are skipped: humans at levels 4 and 7 with a bot at level 2 give 4. The fallback applies
// only when Players is empty, so a room of bots keeps the starting maximum.
int RaceWorld::MinPlayerLevel() {
    if (Players.empty()) return OverwriteMinLevel;
    int lowest = std::numeric_limits<int>::max();
    for (const auto& [object, racer] : GameObjectToCharacter) {
        if (racer && !racer->IsBot) lowest = std::min(lowest, racer->level);
    }
    return lowest;
}

// One plus the number of racers strictly ahead. With racers at x 50, 40, 40 and 10 the standings
// are 1, 2, 2 and 4.
int RaceWorld::GetCurrentRaceStanding(RacerView me) {
    const auto isAhead = [&](const RacerView& other) { return other && other != me && XOf(other) > XOf(me); };
    return 1 + static_cast<int>(std::ranges::count_if(Players, isAhead));
}

// With startX 100, minDistance 10 and racers at 95, 112 and 130, directions 1 and 0 both find the
// one at 112, while -1 finds none because 95 is too close. A minDistance above 0 also keeps out a
// racer standing at startX, such as the one the search is for. On a tie the earlier entry in
// Players wins.
RaceWorld::RacerView RaceWorld::FindClosestRunning(float startX, float minDistance, int direction) {
    RacerView closest;
    float best = std::numeric_limits<float>::max();
    for (const RacerView& view : Players) {
        const Ref<Character> racer = view ? GetCharacterByGO(view->GetObject()) : nullptr;
        if (!racer || racer->IsLocked() || SkillSystem::HasModifier(view->GetObject(), SkillConstants::MODIFIER_GHOST))
            continue;

        const float x = XOf(view);
        const bool isCandidate =
            (direction >= 0 && x >= startX + minDistance) || (direction <= 0 && x <= startX - minDistance);
        if (!isCandidate || std::abs(x - startX) >= best) continue;
        best = std::abs(x - startX);
        closest = view;
    }
    return closest;
}

Vec3 RaceWorld::GetLevelStartPoint() { return GetStartSpotPosition(0); }

Vec3 RaceWorld::GetLevelEndPoint() { return SpotIn(PlayerEndPositions, Globals::MAX_PLAYERS - 1).value_or(Vec3(0)); }

Vec3 RaceWorld::GetStartSpotPosition(int index) { return SpotIn(PlayerStartPositions, index).value_or(Vec3(0)); }

Vec3 RaceWorld::GetFinalSpotPosition(int position) {
    const auto spot = SpotIn(PlayerEndPositions, position);
    if (!spot) Log::Info(fmt::format("Error finding Final Position for : {}", position));
    return spot.value_or(Vec3(0));
}

// Both ends of a segment are inclusive, so where one ends at 20 and the next starts at 20, x = 20
// belongs to whichever is listed first.
std::string RaceWorld::GetSegmentNameFromMap(float x) {
    const auto found =
        std::ranges::find_if(RaceSegmentsMap, [&](const RaceSegment& segment) { return segment.IsInside(x); });
    return found == RaceSegmentsMap.end() ? "Unknown" : found->segmentName;
}

// Inactive obstacles are collected as well because GetNearObstacle checks activity on each search,
// so one switched on later can be found.
void RaceWorld::LoadAllObstacles(Ref<SceneObject> level) {
    Obstacles = level->GetComponentsInChildren<ObstacleTrigger>(Search::IncludeInactive);
}

// Ids count up from 0 over the objects active at this moment. One object more or less on a single
// client would shift every later id there, and commands would reach the wrong objects.
void RaceWorld::AssignNetworkIDs(Ref<SceneObject> level) {
    lastNetworkID = 0;
    for (const auto& object : level->GetComponentsInChildren<RaceNetworkObject>()) {
        object->LevelObjectID = lastNetworkID++;
        networkObjects[object->LevelObjectID] = object;
    }
}

// With toPosition.x at 50 and respawn points at 30, 45 and 60, a search behind gives 45, one ahead
// gives 60, and one behind with minDistance 10 gives 30. The default of -1 excludes nothing, since
// a distance is at least 0.
Ref<ObstacleTrigger> RaceWorld::GetNearObstacle(Vec3 toPosition, bool behindPlayer, float minDistance) {
    Ref<ObstacleTrigger> nearest;
    float best = std::numeric_limits<float>::max();
    for (const auto& obstacle : Obstacles) {
        if (!obstacle || !obstacle->GetObject()->IsActiveInHierarchy()) continue;
        const float x = obstacle->RespawnPosition().x;
        const float distance = std::abs(x - toPosition.x);
        if ((x <= toPosition.x) != behindPlayer || distance < minDistance || distance >= best) continue;
        best = distance;
        nearest = obstacle;
    }
    return nearest;
}

// Casts a ray straight down at z = 0. Ground is adjusted by CheckForEdges, and a miss goes to the
// nearest respawn point. A plain obstacle restarts the search from its own respawn point, this
// time with searchGroundOnly set, so a second obstacle ends in the fallback and the recursion
// stops after one step. Any other hit leaves x and y unchanged.
Vec3 RaceWorld::FindGroundFromPosition(Vec3 fromPosition, Vec3 fallbackPosition, bool searchGroundOnly) {
    const Vec3 from(fromPosition.x, fromPosition.y, 0);
    const auto hit = Physics::Raycast(from, {0, -1}, kGroundRayLength, findGroundMask);
    if (!hit) return NearestRespawnPoint(from, fallbackPosition);
    if (IsGround(*hit)) return CheckForEdges(hit->point);
    if (searchGroundOnly) {
        Log::Info("FindGround::Did not find ground");
        return fallbackPosition;
    }
    const Ref<ObstacleTrigger> obstacle = PlainObstacleOf(*hit->collider);
    return obstacle ? FindGroundFromPosition(obstacle->RespawnPosition(), fallbackPosition, true) : from;
}

// Tests the right side, then the left, and the first wall found decides. With a radius of 0.5 the
// clearance is 1, so from x = 10 a wall at 10.4 on the right moves the point to 9.4.
Vec3 RaceWorld::CheckForEdges(Vec3 groundPosition) {
    const float clearance = 2 * Globals::CHARACTER_RADIUS;
    for (const float side : {1.f, -1.f}) {
        const auto wall = Physics::Raycast(groundPosition, {side, 0}, clearance, findGroundMask);
        if (wall && IsGround(*wall)) return {wall->point.x - side * clearance, groundPosition.y, groundPosition.z};
    }
    return groundPosition;
}

} // namespace Trevalon
