#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/core/LevelTheme.h"
#include "game/core/events/IGameEvent.h"

namespace Trevalon {

class Backgrounds;
class Character;
class LevelAssets;
class LevelParallax;
class LevelSegment;
class LevelSegmentList;
struct GameBalanceData;
struct NetworkEvent;

/// Lets a designer race on copies of one segment, without a lobby or a backend. docs/tools.md lists the keys.
class PlayTestSegment : public Component, public IGameEvent {
public:
    std::shared_ptr<GameBalanceData> gameBalance;
    /// The test racer stands still, and the camera is moved by hand.
    bool isPaused = true;
    LevelTheme testTheme = LevelTheme::JUNGLE;
    int MinPlayerLevel = 1;
    /// The racer that came last.
    Ref<Character> currentTestPlayer;
    Vec3 m_playerStartPosition{0};
    std::shared_ptr<LevelAssets> assets;
    std::shared_ptr<LevelSegmentList> segmentList;
    Ref<LevelParallax> parallax;
    std::shared_ptr<Backgrounds> levelBackgrounds;
    int numSegments = 10;
    /// Empty for the segment that is placed in the scene.
    std::string testWithSegmentName;
    std::string CharacterID = "dutch";
    std::string Pet = "wolf";
    std::string BotID = "imhotep";
    bool RandomBotID = false;
    /// Cast on every racer as it comes.
    std::vector<std::string> startSkills;
    Ref<SceneObject> level;
    /// The source of the copies.
    Ref<LevelSegment> currentLevelSegment;
    /// Builds one copy of the placed segment instead.
    bool shuffleSegments = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void Init();
    void Reshuffle();
    void LoadSegments(std::string segmentName, int count);
    bool TakeSegment(const std::string& segmentName);
    void ClearSegments();
    static Ref<LevelSegment> CloneSegment(Ref<SceneObject> o);
    static Ref<LevelSegment> InstantiateSegment(const std::string& path);
    void FindStart(const SceneObject& start);
    void AnnounceLevel(const SceneObject& end) const;

    Ref<SceneObject> AddRacer(const std::string& hero, const std::string& pet, bool isBot) const;
    void TestAsPlayer(bool isBot);
    void AddBot();
    void OnPlayerAdded(const NetworkEvent& event);
    void CastStartSkills(Ref<SceneObject> racer) const;
    void ResetPlayer();
    void SetPausedState(bool paused);
    static void SteerCamera();
};

} // namespace Trevalon
