/*
 * Checks that text comes back whole after scrambling and unscrambling, that input which is not
 * complete Base64 passes through as it is, and that the Base64 and MD5 helpers give known results.
 */
#include "protocol/Scrambler.h"

#include <gtest/gtest.h>

#include "protocol/TextForms.h"

using namespace protocol;

namespace {
constexpr ScrambleTable kTable = {1, 2, 3, 4, 5, 6, 7, 8, 9, 256 + 10, -1};
}

TEST(Scrambler, ShiftsByteByByteAndStartsOverAfterEleven) {
    // 'a' is 97: adding 266 wraps round a byte to 107, 'k', adding -1 gives '`', and the twelfth
    // letter starts over with 1.
    EXPECT_EQ(Scramble("aaaaaaaaaaaa", kTable), ToBase64("bcdefghijk`b"));
    for (const char* text : {"", "a", "ab", "abc", "Привет, гонщик! \U0001F3C1"})
        EXPECT_EQ(Unscramble(Scramble(text, kTable), kTable), text);
}

TEST(Scrambler, LeavesWhatIsNotBase64Alone) {
    for (const char* text : {R"({"a":12})", "abc", "ab=c", "a===", "====", "abc\n", " abcdefg"})
        EXPECT_EQ(Unscramble(text, kTable), text);
}

TEST(Scrambler, ReplacesMalformedUtf8) {
    EXPECT_EQ(Unscramble(Scramble("a\xFFz\xD0", kTable), kTable), "a\uFFFDz\uFFFD");
}

TEST(TextForms, MatchPublishedVectors) {
    EXPECT_EQ(ToBase64("fooba"), "Zm9vYmE=");
    EXPECT_EQ(FromBase64("Zm9vYg=="), "foob");
    EXPECT_EQ(Md5Hex("a"), "0cc175b9c0f1b6a831c399e269772661");
}
