/*
 * Compares pairs of version strings through PlatformManifest and its greater-than operator. Parts
 * count as numbers, so 1.2.10 is newer than 1.2.9.
 */
#include "game/shell/PlatformManifest.h"

#include <gtest/gtest.h>

using Trevalon::PlatformManifest;

TEST(PlatformManifest, ComparesByNumberAndIgnoresWhatIsNoVersion) {
    const struct {
        const char* installed;
        const char* offered;
        bool newer;
    } cases[] = {{"1.2.9", "1.2.10", true},           {"1.10.0", "1.3.0", false}, {"1.9.9", "2.0.0", true},
                 {"1.2.3", "1.2.3.9", false},         {"1.0.0", "2.0", false},    {"1.0.0", "2.x.0", false},
                 {"1.0.0", "99999999999.0.0", false}, {"1.0.0", "", false}};
    for (const auto& c : cases) {
        PlatformManifest installed, offered;
        ASSERT_TRUE(installed.SetVersion(c.installed));
        // The result is not asserted, because some offered strings are malformed on purpose; such
        // an offer must not count as newer.
        offered.SetVersion(c.offered);
        EXPECT_EQ(offered > installed, c.newer) << c.offered << " against " << c.installed;
    }
}
