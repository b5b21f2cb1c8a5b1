/*
 * Covers the Lua layer in three parts: LuaMap runs scripts and connects them with host functions,
 * LuaReader turns Lua values into C++ types, and LuaWriter prints C++ values as Lua source.
 * TestChest, described to the reflection system, serves as the sample object. Read evaluates an
 * expression and Written prints a value, so nesting one in the other makes a round trip that must
 * return what went in.
 */
#include <gmock/gmock.h>

#include "engine/app/Files.h"
#include "engine/reflect/Reflect.h"
#include "engine/script/LuaState.h"
#include "game/core/LevelTheme.h"
#include "game/core/lua/LuaMap.h"
#include "game/core/lua/LuaReader.h"
#include "game/core/lua/LuaTypes.h"
#include "game/core/lua/LuaWriter.h"
#include "game/shell/Globals.h"
#include "game/shell/LuaHostGlobals.h"
#include "support/engine/EngineTest.h"

namespace Trevalon {
namespace {

using support::TimesLogged;
using testing::ElementsAre;
using Texts = std::vector<std::pair<std::string, std::string>>;

// Has members with plain values, which are written each time, and optional ones, which the writer
// leaves out while empty. The member called field is registered as a field, not a property, to
// show that the reader skips it.
struct TestChest {
    int count = 7;
    bool open = false;
    std::optional<std::string> label;
    std::optional<LevelTheme> theme;
    std::shared_ptr<TestChest> inner;
    int field = 0;
};

// A Mark belongs to the property registered just before it, so count alone carries the attribute
// that the choosy writer asks for.
REFLECT(TestChest)
    .Property("count", &TestChest::count)
    .Mark(LuaSerializableAttribute())
    .Property("open", &TestChest::open)
    .Property("label", &TestChest::label)
    .Property("theme", &TestChest::theme)
    .Property("inner", &TestChest::inner)
    .Field("field", &TestChest::field);

template <class T>
T Read(const std::string& expression) {
    // The static sits in a template, so there is one Lua state for each type read, shared by all
    // reads of that type.
    static LuaState lua;
    return LuaReader::Read<T>(lua.Run("return " + expression));
}

template <class T>
std::string Written(const T& value, bool multiline = false) {
    LuaWriter writer;
    writer.WriteObject(value, multiline);
    return writer.ToString();
}

TEST(LuaMap, AHostileScriptEndsInTheLogAndTheGameGoesOn) {
    LuaMap::Init();
    // Covers endless work, runaway memory, a pattern with explosive backtracking, file and process
    // access, code loading in several forms, bottomless recursion and a table that claims 1 << 40
    // elements. The loop around pcall matters: a stop raised as an ordinary error would be caught
    // by the script, which would then carry on.
    const char* scripts[] = {"while true do end",
                             "while true do pcall(function() while true do end end) end",
                             "local s = 'x' while true do s = s .. s end",
                             "local s = ('a'):rep(5000) s:gsub('.-.-.-.-.-b', '')",
                             "io.open('stolen', 'w')",
                             "os.execute('true')",
                             "dofile('x')",
                             "require('os')",
                             "assert(load(string.dump(function() end)))",
                             "\x1bLua",
                             "local function f() f() end f()",
                             "local meta = {}\n"
                             "local list = setmetatable({}, meta)\n"
                             "meta.__len = function() return 1 << 40 end\n"
                             "table.insert(list, 1, 'first')"};
    // Raised before each comparison, so every script must add exactly one line to the log.
    int errors = 0;
    for (const char* script : scripts) {
        LuaMap::Compile(script);
        EXPECT_EQ(TimesLogged("SILENTLY HANDLED LUA Error:"), ++errors) << script;
    }
    // A failed script is not rolled back: what it set before the error stays. The float 5.0 reads
    // as "5".
    LuaMap::Compile("before = 5.0 error('stop') after = 1");
    EXPECT_EQ(LuaMap::GetAsText("before"), "5");
    EXPECT_TRUE(LuaMap::Get("after").IsNil());
}

TEST(LuaMap, ScriptsReachTheHostAndTheHostTheirFunctions) {
    std::string defined;
    LuaMap::Register("Define", [&](const Value& table) { defined += table["id"].Text(); });
    // The hero id turns into the global CHARACTER_ICE_QUEEN, which the script below uses.
    LuaHostGlobals::RegisterHeroes({"ice_queen"});
    // Assigning to Globals changes the C++ variable itself, as the check on MAX_PLAYERS shows.
    LuaMap::Compile(R"(Globals.MAX_PLAYERS = 2
                       l(Globals.GAME_WEBSITE)
                       nan = 0 / 0
                       function Handler(suffix) Define { id = CHARACTER_ICE_QUEEN .. suffix } end)");
    // Calling a name that is undefined or holds a number does nothing, so Define is reached once.
    for (const char* name : {"Handler", "undefined", "nan"}) LuaMap::Call(name, {"!"});
    EXPECT_EQ(defined, "ice_queen!");
    EXPECT_EQ(Globals::MAX_PLAYERS, 2);
    EXPECT_EQ(TimesLogged("https://"), 1);
    // Without an argument, suffix is nil and joining it to the text fails. Call passes the error
    // on to its caller, while Compile puts it in the log.
    EXPECT_THROW(LuaMap::Call("Handler"), LuaError);
}

TEST(LuaMap, RunsAWatchedScriptWhenItChanges) {
    const auto file = Files::DataFolder() / "scripts/tuning.lua";
    Files::Write(file, "runs = (runs or 0) + 1");
    LuaMap::MonitorPath(file.parent_path());
    // Moves the timestamp on explicitly, since a second write could fall within the clock's
    // resolution and go unnoticed.
    std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) + std::chrono::seconds(1));
    support::RunSeconds(2);
    // A count of 1 shows that starting to watch did not run the script; the change did.
    EXPECT_EQ(LuaMap::GetAsText("runs"), "1");
}

TEST(LuaReader, IsLenientWithPlainValues) {
    // Fractions are cut toward zero, numeric text is not parsed, not-a-number becomes 0, and
    // values that are too large stop at the limit.
    const std::pair<const char*, int> integers[] = {{"3.9", 3},  {"-3.9", -3}, {"true", 1},
                                                    {"'12'", 0}, {"0/0", 0},   {"1e99", INT32_MAX}};
    for (const auto& [source, value] : integers) EXPECT_EQ(Read<int>(source), value) << source;
    // Narrow types wrap instead of stopping at their limit: 300 - 256 = 44. In the same way 256
    // becomes 0 in the Color32 below.
    EXPECT_EQ(Read<uint8_t>("300"), 44);
    EXPECT_THAT(Read<std::vector<bool>>("{2, 0, 'yes', true}"), ElementsAre(true, false, false, true));
    // Channels left out are filled in, blue with 0 and alpha with full opacity.
    EXPECT_EQ(Read<Color>("{0.5, 1}"), (Color{0.5f, 1, 0, 1}));
    EXPECT_EQ(Read<Color32>("{256, 2, 3}"), (Color32{0, 2, 3, 255}));
    // The longest row sets the width, and shorter ones are padded with 0.
    EXPECT_EQ(Read<Array2D<int>>("{{1, 2}, {3, 4, 5}}"), (Array2D<int>{{1, 2, 0}, {3, 4, 5}}));
    // Pairs keep the order of the source, z before a, and the entry without a key is left out.
    EXPECT_EQ(Read<Texts>("{'listed', z = 'first', a = 'second'}"), (Texts{{"z", "first"}, {"a", "second"}}));
    EXPECT_THROW(Read<Vec3>("{1, 'two'}"), ValueError);
    EXPECT_THROW(Read<std::vector<Vec3>>("{1}"), ValueError);
    EXPECT_THROW(Read<Decimal>("1/0"), ValueError);
}

TEST(LuaReader, FillsPropertiesOnlyAndNamesEachLevelThatFails) {
    // The wrong types for label and the innermost chest leave those members unset without making
    // the whole read fail.
    const auto chest =
        Read<TestChest>("{ label = 5, theme = 'SNOW', field = 1, unknown = 1, inner = { count = 2, inner = 3 } }");
    EXPECT_EQ(Written(chest), R"({count = 7, open = false, theme = "SNOW", inner = {count = 2, open = false, }, })");
    EXPECT_EQ(chest.field, 0);

    // Enum names are compared with case, so 'snow' fails where 'SNOW' was accepted.
    for (const char* bad : {"{ inner = { theme = 'snow' } }", "{ label = {} }", "{ 1 }"})
        EXPECT_THROW(Read<TestChest>(bad), ValueError) << bad;
    // The first bad table accounts for two lines, since its error is reported for theme and again
    // for inner on the way out. The empty name belongs to the entry without a key in { 1 }.
    for (const std::string name : {"theme", "inner", "label", ""}) {
        EXPECT_EQ(TimesLogged("LuaReader: could not define property \"" + name + "\"."), 1) << name;
    }
}

TEST(LuaReader, ACustomReaderComesFirst) {
    // Makes a bare number a valid chest; the read below reaches this reader through both the
    // vector and the shared pointer.
    LuaReader::AddCustomReader<TestChest>([](const Value& count) { return TestChest{count.As<int>()}; });
    EXPECT_EQ(Read<std::vector<std::shared_ptr<TestChest>>>("{4}").at(0)->count, 4);
}

TEST(LuaWriter, LaysTablesOut) {
    EXPECT_EQ(Written(TestChest(), true), "{\n\tcount = 7, \n\topen = false, \n}");
    EXPECT_EQ(Written(Array<int>{1, 2, 3}), "{1, 2, 3}");
    // Floats are printed with the fewest digits that identify them, so 0.1f is not widened to a
    // long double. Vectors end with a comma, unlike the Array above.
    EXPECT_EQ(Written(std::vector{0.1f, 1e-9f}), "{0.1, 1e-09, }");
    EXPECT_EQ(Written(Array2D<int>{{1, 2}, {3, 4}}), "{{\n\t\t1, 2},\n\t{\n\t\t3, 4}\n}");
    EXPECT_EQ(Written(std::map<int, Rect>{{5, {1, 2, 3, 4}}}, true), "{\n\t[5] = {1, 2, 3, 4}, \n}");
    EXPECT_EQ(Written(Color32{1, 20, 255, 0}), "{1, 20, 255, 0}");

    LuaWriter choosy;
    choosy.SetRequiredAttribute(&TypeOf<LuaSerializableAttribute>());
    choosy.WriteObject(TestChest(), false);
    EXPECT_EQ(choosy.ToString(), "{count = 7, }");
}

TEST(LuaWriter, NumbersBeyondTheFiniteReadBack) {
    // Lua has no literals for infinity or not-a-number, so the writer must produce something that
    // evaluates to them.
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const std::vector<double> doubles{kInfinity, -kInfinity, std::nan(""), -1.5e300};
    const auto doublesBack = Read<std::vector<double>>(Written(doubles));
    ASSERT_EQ(doublesBack.size(), doubles.size());
    for (size_t i = 0; i < doubles.size(); ++i) {
        // Not-a-number is unequal even to itself and needs its own check.
        if (std::isnan(doubles[i])) {
            EXPECT_TRUE(std::isnan(doublesBack[i])) << doublesBack[i];
        } else {
            EXPECT_EQ(doublesBack[i], doubles[i]);
        }
    }
    const Vec3 vector{-kInfinity, 2.5f, kInfinity};
    EXPECT_EQ(Read<Vec3>(Written(vector)), vector);
    EXPECT_TRUE(std::isnan(Read<float>(Written(std::nanf("")))));
}

TEST(LuaWriter, AwkwardKeysAndTextsReadBackEqual) {
    std::string everyByte;
    for (int code = 0; code < 256; ++code) everyByte += static_cast<char>(code);
    Texts texts;
    // Holds a reserved word, keys that are no identifiers, and one that would close its own quotes
    // if written unescaped. The zero byte followed by 7 catches a short decimal escape, because
    // \07 would read back as one character.
    for (const std::string& text :
         std::vector<std::string>{"plain", "end", "-a", "1st", "", "a\"]=1,[\"b", "ключ", {'\0', '7'}, everyByte}) {
        // Each text serves as key and as value, so both ways of writing it are tested.
        texts.emplace_back(text, text);
    }
    EXPECT_EQ(Read<Texts>(Written(texts, true)), texts);
}

} // namespace
} // namespace Trevalon
