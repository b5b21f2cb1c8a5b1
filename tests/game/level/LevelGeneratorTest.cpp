/*
 * Checks that a level follows from the race's seed and the segment catalogue, and not from chance
 * inside one process. For that, the test binary starts itself twice as a child with different own
 * seeds, and the levels printed by the disabled test are compared as text. The other tests build a
 * race or a small catalogue and look at what LevelGenerator picked and what RaceWorld recorded.
 * RaceWorld and the catalogue are shared by the whole process, so each test sets up its own state
 * first.
 */
#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "engine/app/Random.h"
#include "game/core/pools/AssetPool.h"
#include "game/level/LevelGenerator.h"
#include "game/level/LevelSegment.h"
#include "game/level/LevelSegmentConnection.h"
#include "game/level/RaceWorld.h"
#include "game/level/objects/RaceNetworkObject.h"
#include "game/level/scenery/Themes.h"
#include "game/level/triggers/ObstacleTrigger.h"
#include "game/shell/Globals.h"
#include "support/engine/EngineTest.h"
#include "support/game/TestRace.h"

using namespace Trevalon;
using namespace support;
using enum LevelTheme;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Environment variable that carries the child's own seed from LevelsOfAnotherProcess to the
// disabled test.
constexpr auto kOwnSeed = "TREVALON_TEST_OWN_SEED";

/// Everything about the level that the clients of a race must agree on, a line for each thing.
std::string DescribeLevel() {
    // Every line begins with a bar, which is how the parent picks the level out of the rest of the
    // child's output. Numbers are printed in full, so even a tiny difference in a position shows.
    std::string text;
    for (const auto& segment : RaceWorld::RaceSegmentsMap)
        text += fmt::format("| {} {} {}\n", segment.segmentName, segment.startX, segment.endX);
    for (const auto& [id, object] : RaceWorld::networkObjects)
        text += fmt::format("| #{} {} {}\n", id, object->Name(), object->GetTransform()->Position().x);
    for (const auto& box : LevelGenerator::currentLevel->GetComponentsInChildren<Collider>()) {
        const Rect r = box->Bounds();
        text += fmt::format("| {} {} {} {} {}\n", box->Name(), r.x, r.y, r.width, r.height);
    }
    return text;
}

std::string LevelsOfAnotherProcess(int ownSeed) {
    // /proc/self/exe leads to the running binary, so parent and child share the same code. The
    // flag for disabled tests is needed because the test that prints is one of them.
    const std::string command =
        fmt::format("{}={} '{}' --gtest_also_run_disabled_tests --gtest_filter='*PrintsItsLevels' | grep '^|'",
                    kOwnSeed, ownSeed, std::filesystem::read_symlink("/proc/self/exe").string());
    // pclose as the deleter closes the pipe and waits for the child to end.
    const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), &pclose);
    std::string text;
    for (int c; (c = std::fgetc(output.get())) != EOF;) text += static_cast<char>(c);
    return text;
}

void UseCatalogue(std::vector<LevelSegementsData> segments) {
    TestRace::StartServices();
    const auto catalogue = std::make_shared<LevelSegmentList>();
    catalogue->m_segments = std::move(segments);
    LevelSegmentList::Init(catalogue);
}

} // namespace

// The other process of the next test.
TEST(LevelGenerator, DISABLED_PrintsItsLevels) {
    TestRace::StartServices();
    TestRace::LoadLevelCatalogues();
    // Only this seed differs between the children. LevelSeed is fixed, so any difference in the
    // output comes from something that drew on the process's own chance.
    Random::Seed(std::stoi(std::getenv(kOwnSeed)));
    RaceWorld::LevelSeed = 20481;
    RaceWorld::OverwriteMinLevel = 30;
    for (const LevelTheme theme : {JUNGLE, EGYPT, SNOW}) {
        RaceWorld::Theme = theme;
        RaceWorld::GenerateLevel();
        fmt::print("{}", DescribeLevel());
        RaceWorld::EndRace();
    }
}

TEST(LevelGenerator, ProcessesBuildTheSameLevelWhateverTheirOwnChance) {
    const std::string first = LevelsOfAnotherProcess(1);
    // Two empty outputs would also be equal. These lines prove that network objects were listed
    // and that the run got as far as the last theme.
    EXPECT_THAT(first, HasSubstr("| #1 "));
    EXPECT_THAT(first, HasSubstr("| Snow_"));
    EXPECT_EQ(first, LevelsOfAnotherProcess(2));
}

TEST(LevelGenerator, ChainsSegmentsFromStartToEndInAnOrderThatTheSeedChooses) {
    std::set<std::string> openings;
    for (const int seed : {1, 2, 3, 4}) {
        const TestRace race({.seed = seed, .bots = 0});
        const auto segments = LevelGenerator::currentLevel->GetComponentsInChildren<LevelSegment>();
        for (size_t i = 1; i < segments.size(); ++i) {
            // Each segment has to begin exactly where the one before it ends, or the track would
            // have a gap or an overlap.
            EXPECT_TRUE(Near(segments[i - 1]->EndSegment()->GetTransform()->Position(),
                             segments[i]->StartSegment()->GetTransform()->Position()))
                << segments[i]->Name;
        }
        const auto& map = RaceWorld::RaceSegmentsMap;
        EXPECT_EQ(RaceWorld::GetSegmentNameFromMap(map[1].startX), "StartSegment");
        EXPECT_EQ(RaceWorld::GetSegmentNameFromMap(RaceWorld::FinishLine->Position().x), "EndSegment");
        EXPECT_EQ(RaceWorld::GetSegmentNameFromMap(map.back().endX + 1), "Unknown");
        openings.insert(map[1].segmentName + map[2].segmentName);
    }
    // At least three of the four seeds must open differently, which leaves room for one
    // coincidence.
    EXPECT_GT(openings.size(), 2u);
}

TEST(LevelGenerator, TakesUnlockedSegmentsUntilTheyAreLongerThanTheLevel) {
    const LevelSegementsData hundred{.prefabPath = "Level/Hundred"};
    UseCatalogue({hundred,
                  hundred,
                  hundred,
                  hundred,
                  {.prefabPath = "Level/Hundred", .theme = SNOW, .progressCheckpoint = ProgressCheckpoint::PROGRESS_02},
                  {.prefabPath = "Level/Hundred", .theme = EGYPT, .isDisabled = true}});

    // Segments are 100 long. For 150, two make 200 and that is enough; for 200, two are not longer
    // than the level, so a third is taken. For 900 the four jungle segments run out, as none is
    // used twice. The snow segment is returned even at level 1, so it is GetSupportedThemes that
    // keeps the theme back until later.
    const struct {
        LevelTheme theme;
        int level;
        float length;
        size_t count;
    } cases[] = {{JUNGLE, 1, 150, 2}, {JUNGLE, 1, 200, 3}, {JUNGLE, 1, 900, 4},
                 {SNOW, 1, 900, 1},   {SNOW, 50, 900, 1},  {EGYPT, 50, 900, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(LevelGenerator::GetSegments(c.theme, 5, c.level, c.length).size(), c.count) << &c - cases;
    EXPECT_THAT(LevelGenerator::GetSupportedThemes(1), ElementsAre(JUNGLE));
    EXPECT_THAT(LevelGenerator::GetSupportedThemes(50), ElementsAre(JUNGLE, SNOW));
}

TEST(LevelGenerator, SkipsAMissingSegmentAndFailsWithoutStartAndEnd) {
    UseCatalogue({{.prefabPath = "Level/Hundred"}, {.prefabPath = "Level/Lost"}});
    EXPECT_FALSE(RaceWorld::GenerateLevel());
    // The lost prefab is logged and passed over while the good one is still placed. The result is
    // false only because the catalogue has no start and end.
    EXPECT_EQ(RaceWorld::RaceSegmentsMap.size(), 1u);
    EXPECT_EQ(TimesLogged("Could not Instantiate Segment"), 1);
    EXPECT_EQ(TimesLogged("Could not find Start/End Segment.."), 1);
}

TEST(LevelGenerator, RacesLeaveNoObjectsBehind) {
    const auto objectsAfterARace = [] {
        {
            TestRace race({.theme = SNOW, .level = 30, .bots = 0});
            RunFrames(2);
        }
        // Pooled objects outlive the race and would be counted, so the pool is emptied after the
        // race's scope has closed. The frames that follow let pending removals finish.
        AssetPool::ReleaseMemory(AssetPoolItemCategory::GAME);
        RunFrames(2);
        return Scene::ObjectCount();
    };
    // Compares two races instead of expecting zero, because things created once and kept by the
    // process are no leak. Only growth from one race to the next is.
    EXPECT_EQ(objectsAfterARace(), objectsAfterARace());
}
