/*
 * Runs the two content updaters over folders made under the test's data folder and reads the
 * results back from disk. The skill scripts end up twice, joined as plain text beside their folder
 * and scrambled in the definitions file, while the card catalogue is scrambled into a second
 * folder. Scrambled output is checked by decoding it, so the tests do not depend on its exact
 * bytes.
 */
#include <gtest/gtest.h>

#include "engine/app/Files.h"
#include "game/core/GameGuard.h"
#include "game/economy/GameAssets.h"
#include "game/skills/SkillSystem.h"
#include "support/engine/EngineTest.h"

using namespace Trevalon;
namespace fs = std::filesystem;

namespace {

/// A content folder of the test's own, inside its data folder.
fs::path AssetFolder() {
    const fs::path folder = Files::DataFolder() / "assets";
    fs::create_directories(folder / "Skills");
    return folder;
}

} // namespace

// The b script is listed before the a script, so the expected order has to come from sorting by
// name and not from the order of writing.
TEST(GameAssets, UpdateSkillsJoinsTheScriptsByNameAndLeavesOutTheirCompanions) {
    const fs::path assets = AssetFolder();
    const struct {
        const char* name;
        const char* text;
    } files[] = {
        {"b-heroes.lua", "skill \"b\" {}"}, {"a-weapons.lua", "skill \"a\" {}"}, {"a-weapons.lua.meta", "guid: 1"},
        {"b-heroes.meta.lua", "guid: 2"},   {"notes.txt", "not a skill"},
    };
    for (const auto& file : files) ASSERT_TRUE(Files::Write(assets / "Skills" / file.name, file.text));
    // The output already exists, so appending to it instead of replacing it would show.
    ASSERT_TRUE(Files::Write(assets / "Skills.lua", "what an earlier run joined"));

    GameAssets::Update_Skills(assets);

    // A line break follows each script, the last one included.
    const std::string joined = "skill \"a\" {}\nskill \"b\" {}\n";
    EXPECT_EQ(Files::Read(assets / "Skills.lua"), joined);
    const auto definitions = Files::Read(SkillSystem::DEFINITIONS_FILE());
    ASSERT_TRUE(definitions);
    EXPECT_NE(*definitions, joined) << "the definitions file is written scrambled";
    EXPECT_EQ(GameGuard::Decode(*definitions), joined);
}

TEST(GameAssets, UpdateSkillsWithoutItsFolderKeepsTheDefinitionsThatThePlayerHas) {
    // The assets folder itself exists; what it lacks is the Skills folder inside it.
    const fs::path assets = Files::DataFolder() / "no-skills";
    fs::create_directories(assets);
    ASSERT_TRUE(Files::Write(SkillSystem::DEFINITIONS_FILE(), "the served skills"));

    GameAssets::Update_Skills(assets);

    EXPECT_EQ(support::TimesLogged(" Skills folder missing in Data folder!"), 1);
    EXPECT_EQ(Files::Read(SkillSystem::DEFINITIONS_FILE()), "the served skills");
    EXPECT_FALSE(fs::exists(assets / "Skills.lua"));
}

TEST(GameAssets, UpdateSkillCardsScramblesTheCatalogueIntoTheShippedFolder) {
    const fs::path assets = AssetFolder();
    const fs::path shipped = Files::DataFolder() / "shipped";
    fs::create_directories(shipped);

    // With no source catalogue the call logs once and creates nothing at the destination.
    GameAssets::Update_SkillCards(assets, shipped);
    EXPECT_EQ(support::TimesLogged(" skill-cards.lua missing in Data folder!"), 1);
    EXPECT_FALSE(fs::exists(shipped / "skill-cards.lua"));

    const std::string catalogue = "SkillCard { CardID = \"card_x\" }\n";
    ASSERT_TRUE(Files::Write(assets / "skill-cards.lua", catalogue));
    ASSERT_TRUE(Files::Write(shipped / "skill-cards.lua", "the old catalogue"));
    GameAssets::Update_SkillCards(assets, shipped);
    const auto written = Files::Read(shipped / "skill-cards.lua");
    ASSERT_TRUE(written);
    EXPECT_NE(*written, catalogue);
    EXPECT_EQ(GameGuard::Decode(*written), catalogue);

    // Where the two folders are one, a second run leaves what the first wrote.
    GameAssets::Update_SkillCards(shipped, shipped);
    // The source is now scrambled text, so scrambling it once more would change the file.
    EXPECT_EQ(Files::Read(shipped / "skill-cards.lua"), written);
}
