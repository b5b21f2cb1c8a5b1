/*
 * Checks that upper-casing handles accented Latin and Cyrillic letters and leaves digits alone.
 */
#include "game/screens/ShopText.h"

#include <gtest/gtest.h>

namespace Trevalon {

TEST(ShopText, UpperCasesEveryAlphabet) { EXPECT_EQ(ShopText::UpperCase("Zoë Рагнар 2"), "ZOË РАГНАР 2"); }

} // namespace Trevalon
