#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/characters/Character.h"
#include "game/core/LevelTheme.h"

namespace support {

struct RaceSetup {
    Trevalon::LevelTheme theme = Trevalon::LevelTheme::JUNGLE;
    int seed = 1;
    /// The racers' level, which decides the segments.
    int level = 1;
    int bots = 4;
    /// The local player comes first. It only runs, unless the test jumps or `Globals::AUTOPLAY` is on.
    bool withPlayer = false;
    /// Bare, level ground in place of a generated level: y = 0, start at x = 0 and behind, finish line at 300.
    bool flat = false;
};

/// An offline race without screens. The racers stand on their start spots when the constructor returns, and all is
/// taken down by the destructor, so one test can run many.
///
///     TestRace race({.theme = LevelTheme::SNOW, .seed = 7});
///     race.Start();
///     EXPECT_TRUE(race.RunUntilFinished()) << race.Standings();
class TestRace {
public:
    using Racer = engine::Ref<Trevalon::Character>;

    explicit TestRace(const RaceSetup& setup = {});
    TestRace(const TestRace&) = delete;
    ~TestRace();

    /// Runs the countdown; on the flat track there is none.
    void Start();
    /// These give false when that much game time has passed first.
    static bool RunUntil(const std::function<bool()>& isDone, float seconds);
    bool RunUntilFinished(float seconds = 180);
    bool RunUntilOnPodium(float seconds = 200);

    /// For failure messages: where each racer is, and in which segment.
    std::string Standings() const;
    /// Draws the race as the camera sees it. The camera follows the player, or else the first bot.
    void Screenshot(const std::string& file);

    /// In start order.
    std::vector<Racer> racers;

    /// The pieces, for a test that brings its own room.
    static void StartServices();
    static void LoadLevelCatalogues();
    static Racer AddRacer(const std::string& name, bool isBot, int level = 1);
    static engine::Ref<engine::SceneObject> LayFlatTrack();

private:
    engine::Ref<engine::SceneObject> m_flatTrack;
    engine::Ref<engine::SceneObject> m_backdrop;
};

} // namespace support
