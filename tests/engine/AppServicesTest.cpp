/*
 * Exercises the engine's static services through their public calls, with the data folder on disk
 * as the shared ground. Files does double duty: it is tested itself, and it also plants and reads
 * back the files for the Preferences and Resources tests, so a fault in it shows up there too.
 * Order matters within a test, since later expectations build on the files and mounts left by
 * earlier steps.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <nlohmann/json.hpp>
#include <set>

#include "engine/app/Device.h"
#include "engine/app/Files.h"
#include "engine/app/Loop.h"
#include "engine/app/Preferences.h"
#include "engine/app/Random.h"
#include "engine/app/Resources.h"
#include "support/engine/EngineTest.h"

using namespace engine;
using namespace support;

namespace {

// A missing file counts as an empty object, so a lookup yields null and the expectation fails,
// where parsing an empty text would throw.
nlohmann::json StoredPreferences() {
    return nlohmann::json::parse(Files::Read(Files::DataFolder() / "preferences.json").value_or("{}"));
}

TEST(Preferences, ReachTheDiskWithinSecondsAndOnPause) {
    Preferences::SetInt("races", 3);
    RunSeconds(3);
    EXPECT_EQ(StoredPreferences()["races"], 3);

    Preferences::SetString("name", "Зоя");
    // No time is run after SetString, so this check cannot lean on the timed save.
    Loop::SetPaused(true);
    EXPECT_EQ(StoredPreferences()["name"], "Зоя");
    // A key holding a string gives the caller's fallback when read as an integer.
    EXPECT_EQ(Preferences::GetInt("name", -1), -1);
}

TEST(Preferences, ADamagedFileIsSetAside) {
    Files::Write(Files::DataFolder() / "preferences.json", R"({"races": 3, "na)");
    // The races entry is complete in the broken text, yet nothing is salvaged from it.
    EXPECT_FALSE(Preferences::HasKey("races"));
    EXPECT_EQ(Files::Read(Files::DataFolder() / "preferences.json.damaged"), R"({"races": 3, "na)");
}

TEST(Files, ASecretReplacesAnOpenFileWithAPrivateOne) {
    const auto file = Files::DataFolder() / "deep" / "user.json";
    ASSERT_TRUE(Files::Write(file, "open"));
    ASSERT_TRUE(Files::Write(file, "secret", Files::Access::OwnerOnly));
    using std::filesystem::perms;
    // The comparison is exact: a single group or other bit left from the first, open write fails
    // it.
    EXPECT_EQ(std::filesystem::status(file).permissions(), perms::owner_read | perms::owner_write);
    EXPECT_FALSE(Files::Write(file / "below a file", "x"));
    EXPECT_EQ(Files::Read(file), "secret");
}

TEST(Files, ADamagedFileStaysUntilItsSpareReplacesIt) {
    const auto file = Files::DataFolder() / "kept.json";
    const auto accepts = [](const std::string& content) { return content == "good"; };
    ASSERT_TRUE(Files::WriteKept(file, "good"));
    const std::string damaged = "gxod\n#seal 0123456789abcdef\n";
    // Plain Write replaces only the main file, so the spare made by WriteKept stays good.
    ASSERT_TRUE(Files::Write(file, damaged));
    // A draft that cannot be written, as on a full disk: the mend fails, and the next start must still find the spare.
    const auto draft = Files::DataFolder() / "kept.json.new";
    // Writing beneath the draft's name turns that name into a folder that is not empty.
    ASSERT_TRUE(Files::Write(draft / "full", ""));
    EXPECT_EQ(Files::ReadKept(file, Files::Access::Anyone, accepts).content, "good");
    EXPECT_EQ(Files::ReadKept(file, Files::Access::Anyone, accepts).content, "good");

    std::filesystem::remove_all(draft);
    const auto mended = Files::ReadKept(file, Files::Access::Anyone, accepts);
    EXPECT_EQ(mended.content, "good");
    EXPECT_TRUE(mended.damaged);
    EXPECT_EQ(Files::Read(file.string() + ".damaged"), damaged);
    // Three reads met the damage, but only one copy may be set aside.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged2"));
    const auto again = Files::ReadKept(file, Files::Access::Anyone, accepts);
    EXPECT_EQ(again.content, "good");
    EXPECT_FALSE(again.damaged);
}

TEST(Resources, AFolderMountedLaterWinsAndEachNameReadsItsOwnFile) {
    const auto first = Files::DataFolder() / "first", second = Files::DataFolder() / "second";
    ASSERT_TRUE(Files::Write(first / "Mod/a.txt", "first a"));
    ASSERT_TRUE(Files::Write(first / "Mod/deep/b.txt", "first b"));
    ASSERT_TRUE(Files::Write(second / "Mod/a.txt", "second a"));
    Resources::Mount(first);
    Resources::Mount(second);
    const struct {
        const char* name;
        std::optional<std::string> text;
    } cases[] = {
        {"Mod/a.txt", "second a"}, {"Mod/deep/b.txt", "first b"}, {"Mod/c.txt", std::nullopt}, {"Mod", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(Resources::ReadText(c.name), c.text) << c.name;
    EXPECT_EQ(Resources::Find("Mod/deep/b.txt"), first / "Mod/deep/b.txt");
    // Mod/a.txt lies in both folders and is listed once.
    EXPECT_THAT(Resources::All("Mod/"), testing::ElementsAre("Mod/a.txt", "Mod/deep/b.txt"));
}

TEST(Random, IntegerRangesExcludeTheTop) {
    std::set<int> drawn;
    // With even draws, 200 tries miss a given one of three values with chance (2/3)^200,
    // practically never.
    for (int i = 0; i < 200; ++i) drawn.insert(Random::Range(-1, 2));
    EXPECT_THAT(drawn, testing::ElementsAre(-1, 0, 1));
    EXPECT_EQ(Random::Range(5, 5), 5);
}

TEST(Device, OpensWebAddressesOnly) {
    EXPECT_TRUE(Device::OpenUrl("https://trevalon.example/a?b=c"));
    // The fourth address has an accepted scheme and is refused for its line break.
    for (const char* url : {"file:///etc/passwd", "--help", "javascript:1", "https://a\nb", ""}) {
        EXPECT_FALSE(Device::OpenUrl(url)) << url;
    }
}

} // namespace
