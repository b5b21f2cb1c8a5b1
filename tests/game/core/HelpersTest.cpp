/*
 * Pins down the small shared helpers with tables of inputs and exact results: seeded random
 * numbers, short number and time texts, name and mail checks, weighted draws, file listings, the
 * keyed cache and the scrambling of saved text. Cache and GameGuard work on static state, so the
 * order of the lines inside their tests matters.
 */
#include "game/core/Helpers.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/app/Files.h"
#include "game/core/Cache.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/GameGuard.h"
#include "game/devtools/Developer.h"

namespace Trevalon {
namespace {

using testing::ElementsAre;

TEST(SeededRandom, GivesTheSequenceThatEveryClientExpects) {
    // The sign of the seed makes no difference: both runs must give the same numbers and the same
    // shuffle. The literal results fix the algorithm itself, so a different generator or shuffle
    // order fails here.
    for (const int seed : {12345, -12345}) {
        SeededRandom random(seed);
        for (const int expected : {613, 844, 728, 453, 162}) EXPECT_EQ(random.Below(1000), expected);

        std::vector list{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        ExtensionMethods::ShuffleWithSeed(list, seed);
        EXPECT_THAT(list, ElementsAre(2, 4, 1, 8, 9, 0, 3, 5, 7, 6));
    }
}

TEST(SeededRandom, StaysInRangeForSeedsThatOverflow) {
    // INT32_MIN has no positive counterpart in 32 bits, which makes it the hard case for a
    // generator that ignores the sign.
    for (const int seed : {INT32_MIN, INT32_MAX, 161'803'399, 2'000'000'000}) {
        SeededRandom random(seed);
        // As unsigned, a negative result becomes huge, so one comparison checks both ends of the
        // range.
        for (int i = 0; i < 500; ++i) ASSERT_LT(static_cast<unsigned>(random.Below(10)), 10u) << seed;
    }
}

TEST(Helpers, WritesNumbersAndTimesShort) {
    // Digits are cut, not rounded: 999999 stays below a million as 999.9K and 2560000 gives 2.5M.
    // A tenth of zero is dropped, so 10050 is 10K.
    const std::pair<int, const char*> cases[] = {
        {999, "999"},   {-999, "-999"},     {1005, "1K"},       {1234, "1.2K"},  {-1234, "-1.2K"},
        {10050, "10K"}, {100500, "100.5K"}, {999999, "999.9K"}, {1000000, "1M"}, {2560000, "2.5M"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(Helpers::KFormat(number), text);
    // Hours run on past 24 instead of turning into days, and the 9.9 seconds are cut to 09.
    EXPECT_EQ(ExtensionMethods::ExpiringString(26 * 3600 + 5 * 60 + 9.9), "26:05:09");
    // Inserted text is not scanned again, so the "{0}" that replaces {1} survives. An unknown tag,
    // an index beyond the arguments and a lone brace stay as they are.
    EXPECT_EQ(Helpers::Format("{1} of {0} {tag} {2} {", {5, "{0}"}), "{0} of 5 {tag} {2} {");
    EXPECT_EQ(Helpers::GetEnumName(LevelTheme::JUNGLE), "Jungle");
    EXPECT_EQ(Helpers::GetEnumName(static_cast<LevelTheme>(7)), "");
}

TEST(Helpers, MatchesNamesAndAddressesWhole) {
    for (const char* name : {"Al", "a-b_9"}) EXPECT_TRUE(Helpers::IsValidUsername(name)) << name;
    // The bracket lies between the upper and lower case letters in ASCII, so a careless A-z range
    // would let it in. The trailing newline checks that the match covers the whole text.
    for (const char* name : {"", "A", "9lives", "_al", "a b", "al\n", "a[b"})
        EXPECT_FALSE(Helpers::IsValidUsername(name)) << name;
    for (const char* mail : {"a@b.co", "a.b+c@x-y.z.info", "a@10.0.0.1"})
        EXPECT_TRUE(Helpers::IsValidEMail(mail)) << mail;
    // A numeric host needs four parts of at most three digits, and the last label of a named host
    // needs more than one letter.
    for (const char* mail :
         {"@b.co", "a@co", "a.@b.co", "a@b..co", "a@b.c", "a@b.co\n", "a@b@c.co", "a@1.2.3", "a@1.2.3.4444"}) {
        EXPECT_FALSE(Helpers::IsValidEMail(mail)) << mail;
    }
}

TEST(Helpers, DrawsIndicesByWeight) {
    int counts[3] = {};
    for (int i = 0; i < 4000; ++i) ++counts[Helpers::WeightedRandomIndex({1, 0, 3})];
    // Weight 1 out of 4 gives 1000 expected hits in 4000 draws. The standard deviation is about
    // 27, so a margin of 150 hardly ever fails by chance.
    EXPECT_NEAR(counts[0], 1000, 150);
    EXPECT_EQ(counts[1], 0);
    // Zero is no valid index into an empty list, so callers must check for emptiness themselves.
    EXPECT_EQ(Helpers::WeightedRandomIndex({}), 0);
}

TEST(Helpers, ListsAndReadsFiles) {
    const auto folder = Files::DataFolder() / "listing";
    // Written out of order to show that the listing sorts. The .meta.lua file, the file in the
    // subfolder and the dotted folder must all be left out.
    for (const char* file : {"b.lua", "a.lua", "a.meta.lua", "c.txt", "sub/d.lua", ".git/e"})
        Files::Write(folder / file, "text");
    EXPECT_THAT(Helpers::GetFiles(folder, ".lua"), ElementsAre("a", "b"));
    EXPECT_THAT(Helpers::GetFolders(folder), ElementsAre("sub"));
    EXPECT_EQ(Helpers::OpenFileSync(folder / "c.txt"), "text");
    EXPECT_EQ(Helpers::OpenFileSync(folder / "missing"), "");
    EXPECT_EQ(Helpers::OpenFileSync(folder / "sub"), "");
}

TEST(Cache, KeepsContextsApartFromPlainKeys) {
    Cache::Set("music", 1);
    Cache::Set("music", 2, "mixerGroups");
    EXPECT_EQ(Cache::Get<int>("music"), 1);
    EXPECT_EQ(Cache::Get<int>("music", "mixerGroups"), 2);
    // Asking for another type gives that type's empty value, neither a conversion nor an
    // exception.
    EXPECT_EQ(Cache::Get<std::string>("music", "mixerGroups"), "");
    Cache::Clear("mixerGroups");
    EXPECT_EQ(Cache::Get<int>("music", "mixerGroups"), 0);
}

TEST(GameGuard, ScramblesUnlessADeveloperTurnsItOff) {
    const std::string text = R"({"username":"Ана"})";
    const std::string scrambled = GameGuard::Encode(text);
    // Scrambled while no developer settings are in place; the text is needed again below, after
    // the switch is off. The plain copy is likewise taken before ProtectFields adds its field.
    nlohmann::ordered_json guarded{{"a", 1}}, plain = guarded;
    GameGuard::ProtectFields(guarded);
    EXPECT_NE(scrambled, text);
    EXPECT_EQ(GameGuard::Decode(scrambled), text);
    EXPECT_TRUE(guarded["GameGuard"].is_string());

    Developer::Settings = std::make_shared<Developer>();
    Developer::Settings->useGameGuard = false;
    GameGuard::ProtectFields(plain);
    EXPECT_EQ(GameGuard::Encode(text), text);
    EXPECT_EQ(GameGuard::Decode(scrambled), scrambled);
    // The second argument decodes even though the setting is off.
    EXPECT_EQ(GameGuard::Decode(scrambled, true), text);
    EXPECT_FALSE(plain.contains("GameGuard"));
}

} // namespace
} // namespace Trevalon
