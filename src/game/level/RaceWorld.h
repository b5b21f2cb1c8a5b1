#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Transform.h"
#include "game/core/LevelTheme.h"
#include "game/core/Prelude.h"
#include "platform/room/NetworkView.h"

namespace Trevalon {

class Character;
class ObstacleTrigger;
class RaceNetworkObject;

/// The stretch of the level that one segment covers.
struct RaceSegment {
    std::string segmentName;
    float startX = 0;
    float endX = 0;

    bool IsInside(float x) const { return startX <= x && x <= endX; }
};

/// The running race: who is in it and where they are, and what the level holds. It owns none of the objects it lists.
class RaceWorld {
public:
    using RacerView = Ref<platform::NetworkView>;

    /// What the next level is built from. `Reset` leaves these five alone.
    static inline LevelTheme Theme = LevelTheme::JUNGLE;
    static inline int LevelSeed = -1;
    /// The lowest racer level while no racer is registered.
    static inline int OverwriteMinLevel = 0;
    static inline LevelTheme overwriteTheme = LevelTheme::JUNGLE;
    /// Asks, once, for a single-player race in `overwriteTheme`.
    static inline bool ForceSinglePlayer = false;

    static inline std::vector<RaceSegment> RaceSegmentsMap;
    /// Their children are the start spots, and the podium spots by place.
    static inline Ref<Transform> PlayerStartPositions;
    static inline Ref<Transform> PlayerEndPositions;
    static inline Ref<Transform> FinishLine;
    /// Inactive and destroyed ones included.
    static inline std::vector<Ref<ObstacleTrigger>> Obstacles;

    /// In finishing order; racers that have left stay listed.
    static inline std::vector<RacerView> FinishedPlayers;
    static inline std::vector<RacerView> Players;
    static inline std::map<Ref<SceneObject>, Ref<Character>> GameObjectToCharacter;
    /// By view id; racers that have left stay listed.
    static inline std::map<int, Ref<Character>> Characters;
    static inline RacerView LocalPlayer;

    /// By `LevelObjectID`; broken ice blocks stay listed.
    static inline std::map<int, Ref<RaceNetworkObject>> networkObjects;
    static inline int lastNetworkID = 0;
    static inline bool IsInitialized = false;

    /// From now on racers register as they start and leave as they are destroyed.
    static void Init();
    static void AddPlayer(RacerView view, bool isBot);
    static void RemovePlayer(RacerView view);
    /// The level's root; none when it lacks its start or its end.
    static Ref<SceneObject> GenerateLevel();
    /// Announces the end, and takes down the level and all that a race leaves behind.
    static void EndRace();
    static void Reset();

    static int NumPlayers() { return static_cast<int>(Players.size()); }
    static Ref<Character> LocalCharacter();
    /// Root objects for racers and for weapons, made when they are missing.
    static Ref<Transform> UserContainer();
    static Ref<Transform> WeaponsContainer();
    /// The place of the next racer to finish; 0 is first.
    static int GetFirstFreePlaceIndex() { return static_cast<int>(FinishedPlayers.size()); }

    static Ref<Character> GetCharacterByGO(Ref<SceneObject> object);
    static RacerView GetPhotonViewByGameObject(Ref<SceneObject> object);
    static RacerView GetPlayerByViewID(int id);
    /// By the actor number of its owner.
    static RacerView GetPlayerByPlayerID(int id);
    static bool IsUsernamePlayerExists(std::string_view username);
    /// The lowest level among the humans; the largest int in a room of bots.
    static int MinPlayerLevel();
    /// 1 is the lead. Racers that are level share the better standing.
    static int GetCurrentRaceStanding(RacerView me);
    /// The nearest racer that is neither locked nor a ghost and is at least `minDistance` ahead (`direction` > 0),
    /// behind (< 0) or either (0).
    static RacerView FindClosestRunning(float startX, float minDistance, int direction);

    /// The first start spot and the last podium spot.
    static Vec3 GetLevelStartPoint();
    static Vec3 GetLevelEndPoint();
    /// Zero for a spot that does not exist.
    static Vec3 GetStartSpotPosition(int index);
    static Vec3 GetFinalSpotPosition(int position);
    /// "Unknown" outside the level.
    static std::string GetSegmentNameFromMap(float x);

    static void LoadAllObstacles(Ref<SceneObject> level);
    /// Numbers the active level objects in hierarchy order, which is the same on every client.
    static void AssignNetworkIDs(Ref<SceneObject> level);

    /// The active obstacle whose respawn point is nearest in x: at or behind the position, or else ahead of it.
    static Ref<ObstacleTrigger> GetNearObstacle(Vec3 toPosition, bool behindPlayer, float minDistance = -1);
    /// Where to set down a racer that is at `fromPosition`. Over an obstacle or over nothing that is a respawn point.
    static Vec3 FindGroundFromPosition(Vec3 fromPosition, Vec3 fallbackPosition, bool searchGroundOnly = false);
    /// Moves a point on the ground far enough from a wall for a racer to fit.
    static Vec3 CheckForEdges(Vec3 groundPosition);

private:
    static inline LayerMask findGroundMask;
    static inline Ref<SceneObject> m_weaponsContainer;
    static inline Ref<SceneObject> m_usersContainer;
};

} // namespace Trevalon
