#include <gmock/gmock.h>
#include <sys/stat.h>

#include <nlohmann/json.hpp>
#include <set>

#include "engine/app/Device.h"
#include "engine/app/Files.h"
#include "engine/app/Loop.h"
#include "engine/app/Preferences.h"
#include "engine/app/Random.h"
#include "support/engine/EngineTest.h"

using namespace engine;
using namespace support;

namespace {

nlohmann::json StoredPreferences() {
    return nlohmann::json::parse(Files::Read(Files::DataFolder() / "preferences.json").value_or("{}"));
}

TEST(Preferences, ReachTheDiskWithinSecondsAndOnPause) {
    Preferences::SetInt("races", 3);
    RunSeconds(3);
    EXPECT_EQ(StoredPreferences()["races"], 3);

    Preferences::SetString("name", "Зоя");
    Loop::SetPaused(true);
    EXPECT_EQ(StoredPreferences()["name"], "Зоя");
    EXPECT_EQ(Preferences::GetInt("name", -1), -1);
}

TEST(Preferences, ADamagedFileIsSetAside) {
    Files::Write(Files::DataFolder() / "preferences.json", R"({"races": 3, "na)");
    EXPECT_FALSE(Preferences::HasKey("races"));
    EXPECT_EQ(Files::Read(Files::DataFolder() / "preferences.json.damaged"), R"({"races": 3, "na)");
}

TEST(Files, ASecretReplacesAnOpenFileWithAPrivateOne) {
    const auto file = Files::DataFolder() / "deep" / "user.json";
    ASSERT_TRUE(Files::Write(file, "open"));
    ASSERT_TRUE(Files::Write(file, "secret", Files::Access::OwnerOnly));
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(file).permissions(), perms::owner_read | perms::owner_write);
    EXPECT_FALSE(Files::Write(file / "below a file", "x"));
    EXPECT_EQ(Files::Read(file), "secret");
}

TEST(Random, IntegerRangesExcludeTheTop) {
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(Random::Range(-1, 2));
    EXPECT_THAT(drawn, testing::ElementsAre(-1, 0, 1));
    EXPECT_EQ(Random::Range(5, 5), 5);
}

TEST(Device, OpensWebAddressesOnly) {
    EXPECT_TRUE(Device::OpenUrl("https://trevalon.example/a?b=c"));
    for (const char* url : {"file:///etc/passwd", "--help", "javascript:1", "https://a\nb", ""}) {
        EXPECT_FALSE(Device::OpenUrl(url)) << url;
    }
}

} // namespace
