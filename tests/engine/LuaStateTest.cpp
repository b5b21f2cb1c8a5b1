/*
 * Runs Lua sources through LuaState and checks what they return, which error they raise and
 * whether the state still works afterwards. The tests cover the order of table keys, the bounds on
 * instructions, bytes and seconds, a signal to quit, the library functions that charge for their
 * work, and host types reached by reflection. Several tests run a list of sources in one state, so
 * harm done by one case would show in the next.
 */
#include "engine/script/LuaState.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <limits>
#include <thread>

#include "engine/app/QuitSignal.h"
#include "engine/reflect/Reflect.h"

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// Puts a space after each key, the last one too, which is why the expected texts end in a space.
std::string KeysOf(const Value& table) {
    std::string keys;
    for (const auto& [key, value] : table.GetTable().Pairs()) keys += key.ToText() + " ";
    return keys;
}

// CTest runs this in a new process each time, and each process seeds Lua's hashing anew.
TEST(LuaState, TablesKeepTheirWrittenOrder) {
    // Positional items come first, even when written later: 'first' gets key 1 and stands before
    // z. Keys added after the constructor follow the written ones, here with the number before the
    // names and the names sorted, so c, b and 9 come out as 9 b c. A key set to nil is not listed,
    // and one written twice keeps its first place. Braces inside texts and comments must not be
    // taken for parts of the constructor.
    const struct {
        const char* source;
        const char* keys;
    } cases[] = {
        {"return { z = 1, y = 2; x = 3, w = 4, v = 5, u = 6 }", "z y x w v u "},
        {"local k = { 'q' } return { z = 1, [k[1] .. 'r'] = 2, 'first', a = 3, [7] = 4 }", "1 z qr a 7 "},
        {"return { z = function() local a, b = 1, 2; c = 3 if a then repeat until b end end, b = 1, a = 2 }", "z b a "},
        {"return { z = [==[ { ]] q = ]==], y = '\\'}', --[[ c = { ]] b = \"{\", -- d = }\n a = 1 }", "z y b a "},
        {"local t = { z = 1, gone = 2, m = nil, y = 3 } t.gone = nil t.c = 1 t.b = 1 t[9] = 1 return t", "z y 9 b c "},
        {"local function f(t) return t end return f { z = 1, a = 1 == 1, z = 2 }", "z a "},
        {"local t = { z = 1, a = 2 }\n(function() t.b = 1 end)() return t", "z a b "},
        {"local function two() return 1, 2 end return { z = two(), two() }", "1 2 z "},
    };
    LuaState lua;
    for (const auto& c : cases) {
        const Value table = lua.Run(c.source);
        EXPECT_EQ(KeysOf(table), c.keys) << c.source;
        // Hands the table back to Lua, where the order must hold as well, both through pairs and
        // when next itself drives the loop.
        lua.SetGlobal("t", table);
        EXPECT_EQ(lua.Run("local s = '' for k in pairs(t) do s = s .. k .. ' ' end return s").Text(), c.keys);
        EXPECT_EQ(lua.Run("local s = '' for k in next, t do s = s .. k .. ' ' end return s").Text(), c.keys);
    }
}

TEST(LuaState, ErrorsKeepTheirLineAndWhatRanBefore) {
    LuaState lua;
    EXPECT_THAT([&] { lua.Run("a = {\n x = 1,\n y = 2 }\nerror('stop') b = 1", "file.lua"); },
                ThrowsMessage<LuaError>(HasSubstr("file.lua:4: stop")));
    EXPECT_EQ(lua.GetGlobal("a")["y"], 2);
    EXPECT_TRUE(lua.GetGlobal("b").IsNil());
}

TEST(LuaState, HostileScriptsFailAndTheStateGoesOn) {
    constexpr const char* kTooLong = "the script ran too long";
    // Texts of 1.6 MB, made by joining, which costs only a few instructions.
    constexpr const char* kLongTexts = R"(
        long, continuations = ('a'):rep(1e5), ('\x80'):rep(1e5)
        for i = 1, 4 do long, continuations = long .. long, continuations .. continuations end
        continuations = 'a' .. continuations)";
    // A script must not escape a bound by catching the error, hence the endless loop around pcall.
    // The table of 10,000 entries shares one text of 1,000 bytes: building it takes far fewer than
    // a million instructions, but handing it over amounts to 10 million bytes. The searches do
    // much work inside a single call, which a plain count of instructions would not see.
    const struct {
        const char* source;
        const char* error;
    } cases[] = {
        {"while true do end", kTooLong},
        {"while true do pcall(function() while true do end end) end", kTooLong},
        {"local s = 'x' while true do s = s .. s end", "not enough memory"},
        {"local function f() return f() + 1 end f()", "not enough memory"},
        {"setmetatable({}, { __gc = function() while true do end end })", "__gc is not allowed"},
        {"local t = {} for i = 1, 1000 do t = { t } end return t", "tables nest too deeply"},
        {"local s, t = ('x'):rep(1e3), {} for i = 1, 1e4 do t[i] = s end return t", kTooLong},
        {"return ('a'):rep(3000):find(('.-'):rep(8) .. 'b')", kTooLong},
        {"return ('a'):rep(5e5):find(('a'):rep(1e4) .. 'b', 1, true)", kTooLong},
        {"for w in ('a'):rep(3000):gmatch('a-a-a-a-b') do end", kTooLong},
        {"local t = {} for i = 1, 2e5 do t[i] = i end for i = 1, 1e7 do table.insert(t, 1, 0) table.remove(t, 1) end",
         kTooLong},
        // A length that a metamethod gives, set after the metatable.
        {"local t = setmetatable({}, {}) getmetatable(t).__len = function() return 1 << 40 end table.insert(t, 1, 0)",
         kTooLong},
        {"local t = setmetatable({}, {}) getmetatable(t).__len = function() return 1 << 40 end table.remove(t, 1)",
         kTooLong},
        {"local t = setmetatable({}, {}) getmetatable(t).__len = function() return 1e5 end\n"
         "for i = 1, 1e5 do select('#', table.unpack(t)) end",
         kTooLong},
        {"local big, sink = {}, {} for i = 1, 3e4 do big[i] = -i end\n"
         "local t = setmetatable({}, { __index = big, __newindex = sink })\n"
         "getmetatable(t).__len = function() return #big end for i = 1, 1e4 do table.sort(t) end",
         kTooLong},
        // Work in proportion to the length of a text.
        {"for i = 1, 1e5 do utf8.len(long) end", kTooLong},
        {"for i = 1, 1e5 do local _ = long:upper() end", kTooLong},
        {"for i = 1, 1e5 do local _ = long:sub(2) end", kTooLong},
        {"for i = 1, 1e5 do local _ = ('%s'):format(long) end", kTooLong},
        {"for i = 1, 1e5 do local _ = ('x'):gsub('', long) end", kTooLong},
        {"for i = 1, 1e5 do tonumber(long) end", kTooLong},
        {"for i = 1, 1e5 do pcall(function() return long + 1 end) end", kTooLong},
        {"for i = 1, 1e6 do local _ = ('x'):rep(1e6) end", kTooLong},
        {"for i = 1, 1e6 do local _ = (''):rep(1e15) end", kTooLong},
        {"local step = utf8.codes(continuations) for i = 1, 1e5 do step(continuations, 1) end", kTooLong},
        {"io.open('x')", "global 'io'"},
        {"os.exit()", "global 'os'"},
        {"load('return 1')()", "global 'load'"},
        {"require 'os'", "global 'require'"},
        {"debug.sethook()", "global 'debug'"},
        {"\x1bLuaT", "unexpected symbol"},
    };
    // 8 MiB have room for the two long texts, but not for a text that keeps doubling or for
    // recursion without end.
    LuaState lua({.instructions = 1'000'000, .bytes = 8 << 20});
    lua.Run(kLongTexts);
    for (const auto& c : cases) {
        EXPECT_THAT([&] { lua.Run(c.source); }, ThrowsMessage<LuaError>(HasSubstr(c.error))) << c.source;
        // Run after each failure to show that the state still computes and has kept its globals. A
        // whole result of a division prints without a fraction here, so 5 is followed directly by
        // the length 1600000.
        EXPECT_EQ(lua.Run("return tostring(10 / 2) .. #long"), "51600000");
    }
}

TEST(LuaState, TheClockStopsWhatTheCountLetsRun) {
    // The first two spend their time on instructions. The other two compare or join a million
    // bytes in each round, so few instructions take a long time.
    const char* scripts[] = {
        "while true do end",
        "while true do pcall(function() while true do end end) end",
        "local s = ('a'):rep(1e6) local t = s:sub(1) while s == t do end",
        "local s = ('a'):rep(1e6) while true do local _ = s .. 'x' end",
    };
    // Enough instructions for the better part of a minute.
    LuaState lua({.instructions = 10'000'000'000, .bytes = 8 << 20, .seconds = 0.05});
    for (const char* script : scripts) {
        EXPECT_THAT([&] { lua.Run(script); }, ThrowsMessage<LuaError>(HasSubstr("ran too long in real time")))
            << script;
        EXPECT_EQ(lua.Run("return 1 + 1"), 2);
    }
}

TEST(LuaState, TheClockStopsAScriptWhoseEveryStepIsSlow) {
    // Each call to the host takes a millisecond, so a thousand instructions take a quarter of a second.
    constexpr int kFewerNapsThanACountWouldAllow = 100;
    LuaState lua({.instructions = 10'000'000'000, .seconds = 0.01});
    int naps = 0;
    lua.SetGlobal("nap", Function([&](std::span<const Value>) {
                      ++naps;
                      std::this_thread::sleep_for(std::chrono::milliseconds(1));
                      return Value();
                  }));
    EXPECT_THAT([&] { lua.Run("while true do nap() end"); },
                ThrowsMessage<LuaError>(HasSubstr("ran too long in real time")));
    // Naps of a millisecond fit about ten times into 0.01 seconds. If the clock were read only
    // once in a thousand instructions, about 250 naps would pass, so a limit of 100 tells the two
    // apart.
    EXPECT_LT(naps, kFewerNapsThanACountWouldAllow);
}

TEST(LuaState, ACallWithATimeOfItsOwnIsStoppedOnlyByThat) {
    LuaState lua({.seconds = 0.01});
    lua.SetGlobal("nap", Function([&](std::span<const Value>) {
                      std::this_thread::sleep_for(std::chrono::milliseconds(50));
                      return Value();
                  }));
    // The third argument replaces the state's own bound for this call alone: a nap of 50 ms would
    // break 0.01 seconds but fits into 10. The next call passes none and is stopped by the state's
    // bound again.
    EXPECT_EQ(lua.Run("nap() return 1", "script", 10), 1);
    EXPECT_THAT([&] { lua.Run("nap() return 1"); }, ThrowsMessage<LuaError>(HasSubstr("ran too long in real time")));
    // A call's own time is a bound too: the loop ends after 0.2 seconds, though that is longer
    // than the state allows by default.
    EXPECT_THAT([&] { lua.Run("while true do nap() end", "script", 0.2); },
                ThrowsMessage<LuaError>(HasSubstr("ran too long in real time")));
}

TEST(LuaState, FunctionsThatTakeNumbersPayForTheDigitsTheyRead) {
    // No clock, so that only the count can stop them; two calls read more digits than the whole bound.
    LuaState lua({.instructions = 1'000'000, .bytes = 8 << 20, .seconds = std::numeric_limits<double>::infinity()});
    lua.Run("digits = ('1'):rep(6e5)");
    // Made separately from digits, so that rawequal gets two texts with equal content and not the
    // same one twice.
    lua.Run("copy = ('1'):rep(6e5)");
    const char* calls[] = {"math.tointeger(digits)", "math.floor(digits)",  "math.max(1, digits)", "select(digits, 1)",
                           "rawequal(digits, copy)", "string.char(digits)", "utf8.char(digits)"};
    for (const char* call : calls) {
        // The pcall swallows the errors that the functions themselves raise, such as a number out
        // of range. A loop of 500 rounds is cheap, so without a charge for the digits it would
        // simply finish and nothing would be thrown.
        EXPECT_THAT([&] { lua.Run(fmt::format("for i = 1, 500 do pcall(function() return {} end) end", call)); },
                    ThrowsMessage<LuaError>(HasSubstr("the script ran too long")))
            << call;
    }
    // Ordinary calls still work after the bound was hit. Addition binds tighter than joining, so 7
    // + 3 + 2 gives 12 before "hi" is appended.
    EXPECT_EQ(lua.Run("return math.floor('7.5') + math.tointeger(3.0) + select('#', 1, 2) .. string.char(104, 105)"),
              "12hi");
}

TEST(LuaState, ASignalToQuitStopsAScriptThatNoBoundWould) {
    // Differs from the child's other exit codes: 1 for another Lua error and 2 for a script that
    // came to an end.
    constexpr int kStopped = 7;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    // The signal has to reach a process of its own, or it would hit the test program.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Must come before the script calls ready, since the parent sends SIGTERM as soon as it
        // has read the byte.
        QuitSignal::Listen();
        LuaState lua(
            {.instructions = std::numeric_limits<long>::max(), .seconds = std::numeric_limits<double>::infinity()});
        lua.SetGlobal("ready", Function([&](std::span<const Value>) {
                          write(ready[1], "!", 1);
                          return Value();
                      }));
        try {
            lua.Run("ready() while true do end");
        } catch (const LuaError& error) {
            // Leaves at once, without running the exit handlers and destructors that the child has
            // copied from the test program.
            _exit(std::string_view(error.what()).find("the game is quitting") != std::string_view::npos ? kStopped : 1);
        }
        _exit(2);
    }
    // With this end still open here, a child that died early would leave the read below waiting
    // forever. Closed, the read returns 0 and the test fails.
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    kill(child, SIGTERM);

    constexpr int kGenerousTenthsOfSeconds = 200;
    int status = 0;
    pid_t ended = 0;
    // waitpid gives 0 while the child still runs. 200 waits of 100 ms give it 20 seconds.
    for (int i = 0; i < kGenerousTenthsOfSeconds && (ended = waitpid(child, &status, WNOHANG)) == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (ended == 0) {
        // SIGKILL cannot be caught, so the wait after it is sure to end, and the child is not left
        // behind as a zombie.
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        FAIL() << "the script went on after SIGTERM";
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == kStopped) << status;
}

TEST(LuaState, ChargedLibraryFunctionsBehaveAsUsual) {
    // Some results are several answers joined. Removing from {1, 2, 3} gives 1, then 3, then the
    // length 1, then nil for an empty table: 131nil. In the text with é, which takes two bytes,
    // the third character starts at byte 4 and the code at byte 2 is 233: 4233. The error cases
    // make sure that the messages still name the function and the argument as Lua does.
    const struct {
        const char* source;
        const char* result;
    } cases[] = {
        {"local t = {5, 2, 8, 1, 9, 3, 2} table.sort(t) return table.concat(t, ',')", "1,2,2,3,5,8,9"},
        {"local t = {'b', 'c', 'a'} table.sort(t, function(a, b) return a > b end) return table.concat(t)", "cba"},
        {"local t = {1, 2, 3} table.insert(t, 2, 'x') table.insert(t, 'y') return table.concat(t, ' ')", "1 x 2 3 y"},
        {"local t = {1, 2, 3} return table.remove(t, 1) .. table.remove(t) .. #t .. tostring(table.remove({}))",
         "131nil"},
        {"return select('#', table.unpack({1, 2, nil, 4}, 1, 4)) .. select(2, unpack({7, 8}))", "48"},
        {"return table.concat({1, 2.5, 'x', 'y'}, '-', 2, 3)", "2.5-x"},
        {"local t = setmetatable({}, { __index = function(_, i) return i * i end, __len = function() return 3 end })\n"
         "return table.concat(t, ' ')",
         "1 4 9"},
        {"return ('ab'):rep(3, ',') .. (''):rep(1e9) .. ('x'):rep(0)", "ab,ab,ab"},
        {"return ('hello'):sub(2, -2):upper() .. ('abc'):byte(-1) .. ('abc'):reverse()", "ELL99cba"},
        {"local s = '' for _, c in utf8.codes('h\u00e9!') do s = s .. c .. ' ' end return s .. utf8.len('h\u00e9!')",
         "104 233 33 3"},
        {"return utf8.offset('h\u00e9!', 3) .. utf8.codepoint('h\u00e9!', 2)", "4233"},
        {"return ('10') + 5 .. ' ' .. tonumber('0x10') .. ' ' .. ('%5.1f|%s'):format(2.25, 'x')", "15 16   2.2|x"},
        {"return select(2, pcall(table.insert, {}, 5, 1))", "position out of bounds"},
        {"return select(2, pcall(table.concat, {{}}))", "invalid value (table) at index 1 in table for 'concat'"},
        {"return select(2, pcall(table.unpack, {}, 1, 1e8))", "too many results to unpack"},
        {"return select(2, pcall(function() return math.floor({}) end))",
         "script:1: bad argument #1 to 'floor' (number expected, got table)"},
        {"return select(2, pcall(function() return ('x'):rep({}) end))",
         "script:1: bad argument #1 to 'rep' (number expected, got table)"},
        {"return select(2, pcall(function() return string.rep() end))",
         "script:1: bad argument #1 to 'rep' (string expected, got no value)"},
    };
    LuaState lua;
    for (const auto& c : cases) EXPECT_THAT(lua.Run(c.source).ToText(), HasSubstr(c.result)) << c.source;
}

struct Purse {
    static inline int limit = 10;
    static inline std::string path = "fixed";
    int coins = 0;

    int Add(int amount) {
        // Checks before it adds, so a refused amount leaves the coins as they were.
        if (coins + amount > limit) throw std::runtime_error("too full");
        return coins += amount;
    }
};
// ReadOnly applies to the field named just before it: scripts may set limit and coins, but not
// path.
REFLECT(Purse)
    .StaticField("limit", &Purse::limit)
    .StaticField("path", &Purse::path)
    .ReadOnly()
    .Field("coins", &Purse::coins)
    .Method("Add", &Purse::Add);

TEST(LuaState, ScriptsReachTheHostThroughItsTables) {
    LuaState lua;
    const auto purse = std::make_shared<Purse>();
    lua.SetGlobal("Purse", TypeOf<Purse>());
    lua.SetGlobal("mine", purse);

    // 1 + 2 + 12 makes 15, which passes only because the script has raised the limit from 10 to
    // 20. A method may be called with a dot or a colon.
    EXPECT_EQ(lua.Run("Purse.limit = 20; mine.coins = 1; mine.Add(2); return mine:Add(12)"), 15);
    EXPECT_EQ(purse->coins, 15);
    // 15 + 6 would exceed 20, so the host's exception comes out of the script as a LuaError with
    // its text kept.
    EXPECT_THAT([&] { lua.Run("mine.Add(6)"); }, ThrowsMessage<LuaError>(HasSubstr("too full")));
    // In turn: a read-only field, a method without an object, a value of the wrong type and a
    // field that does not exist.
    for (const char* misuse : {"Purse.path = 'other'", "Purse.Add(1)", "mine.coins = '3'", "return mine.gems"}) {
        EXPECT_THROW(lua.Run(misuse), LuaError) << misuse;
    }

    // The function outlives the run that made it and can be called from the host with a host
    // object.
    const Value twice = lua.Run("return function(p) return p.coins * 2 end");
    EXPECT_EQ(twice.Call(std::vector<Value>{purse}), 30);
}

} // namespace
