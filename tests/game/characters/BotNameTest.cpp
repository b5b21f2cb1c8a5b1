/*
 * Checks which names BotName takes for a bot's and that it does not hand out either of its last
 * two names again.
 */
#include "game/characters/BotName.h"

#include <gtest/gtest.h>

using Trevalon::BotName;

TEST(BotName, RecognisesANounWithOneId) {
    // The id may stand before the noun, after it or alone; a bare noun, a second id and a capital
    // letter are refused.
    const struct {
        const char* name;
        bool exists;
    } cases[] = {{"", false},         {"wolf", false},      {"9y", true},      {"wolf9y", true}, {"9ywolf", true},
                 {"wolf9ypM", false}, {"firefly4k", false}, {"cowlln", false}, {"Wolf9y", false}};
    for (const auto& c : cases) EXPECT_EQ(BotName::Exists(c.name), c.exists) << c.name;
}

TEST(BotName, NeverRepeatsEitherOfTheLastTwo) {
    std::string older, last;
    for (int i = 0; i < 50000; ++i) {
        const std::string name = BotName::Generate();
        ASSERT_TRUE(name != older && name != last) << name;
        older = std::exchange(last, name);
    }
}
