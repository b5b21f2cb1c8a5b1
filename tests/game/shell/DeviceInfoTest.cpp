/*
 * Checks how the device profile is chosen, stored and kept, and that the developer switches need
 * the editor. Each case sets platform and stored verdict, then lets time pass between Init and the
 * detection, which is the span being judged.
 */
#include "game/shell/DeviceInfo.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/app/Device.h"
#include "engine/app/Preferences.h"
#include "engine/app/Time.h"
#include "game/devtools/Developer.h"
#include "game/shell/Globals.h"

namespace Trevalon {
namespace {

TEST(DeviceInfo, OnlyASlowAndroidStartIsLowEndAndTheFirstVerdictHolds) {
    // kNone stands for no verdict yet; a stored kLow or kHigh outlives any new measurement, so 9
    // slow seconds leave kHigh as it is.
    constexpr int kNone = -1, kLow = 0, kHigh = 1;
    const struct {
        PhonePlatform platform;
        double seconds;
        int stored;
        int expected;
    } cases[] = {{PhonePlatform::Android, 0, kNone, kHigh},
                 {PhonePlatform::Android, 5.1, kNone, kLow},
                 {PhonePlatform::Ios, 9, kNone, kHigh},
                 {PhonePlatform::Android, 0, kLow, kLow},
                 {PhonePlatform::Android, 9, kHigh, kHigh}};
    for (const auto& c : cases) {
        Device::SetPlatform(c.platform);
        Preferences::SetInt("deviceprofile", c.stored);
        DeviceInfo::Init();
        Time::Skip(c.seconds);
        DeviceInfo::DetectDeviceProfile();
        EXPECT_EQ(DeviceInfo::IsLowProfile(), c.expected == kLow) << c.seconds << " s, stored " << c.stored;
        EXPECT_EQ(Preferences::GetInt("deviceprofile", kNone), c.expected);
    }
    // The last case left the platform on Android, which gives the id its "AN" ending.
    EXPECT_EQ(DeviceInfo::ToHashtable()["id"], Device::UniqueId() + "AN");
}

TEST(Developer, ReadsItsSwitchesInTheEditorOnly) {
    Developer::Init();
    EXPECT_FALSE(Globals::ISDEVELOPER || Developer::Settings || Developer::UseDevSkillData());

    // Init has to run again, as the switches are read there.
    Device::SetEditor(true);
    Developer::Init();
    EXPECT_TRUE(Globals::ISDEVELOPER && Developer::Settings);
}

} // namespace
} // namespace Trevalon
