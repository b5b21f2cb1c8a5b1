#include "engine/script/LuaState.h"

#include <gmock/gmock.h>

#include "engine/reflect/Reflect.h"

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

std::string KeysOf(const Value& table) {
    std::string keys;
    for (const auto& [key, value] : table.GetTable().Pairs()) keys += key.ToText() + " ";
    return keys;
}

// CTest runs this in a new process each time, and each process seeds Lua's hashing anew.
TEST(LuaState, TablesKeepTheirWrittenOrder) {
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
    const char* scripts[] = {
        "while true do end",
        "while true do pcall(function() while true do end end) end",
        "local s = 'x' while true do s = s .. s end",
        "local function f() return f() + 1 end f()",
        "setmetatable({}, { __gc = function() while true do end end })",
        "local t = {} for i = 1, 1000 do t = { t } end return t",
        "local s, t = ('x'):rep(1e6), {} for i = 1, 1e4 do t[i] = s end return t",
        "return ('a'):rep(3000):find(('.-'):rep(8) .. 'b')",
        "return ('a'):rep(1e6):find(('a'):rep(1e5) .. 'b', 1, true)",
        "for w in ('a'):rep(3000):gmatch('a-a-a-a-b') do end",
        "local t = {} for i = 1, 2e5 do t[i] = i end for i = 1, 1e7 do table.insert(t, 1, 0) table.remove(t, 1) end",
        "io.open('x')",
        "os.exit()",
        "load('return 1')()",
        "require 'os'",
        "debug.sethook()",
        "\x1bLuaT",
    };
    LuaState lua({.instructions = 1'000'000, .bytes = 8 << 20});
    for (const char* script : scripts) {
        EXPECT_THROW(lua.Run(script), LuaError) << script;
        EXPECT_EQ(lua.Run("return tostring(10 / 2)"), "5");
    }
}

TEST(LuaState, ChargesTableFunctionsForTheEntriesTheyMove) {
    LuaState lua({.instructions = 1'000'000, .bytes = 8 << 20});
    EXPECT_EQ(lua.Run("local t = {} for i = 1, 5e4 do t[i] = i end for i = 1, 5e4 do table.remove(t) end return #t"), 0);
    EXPECT_EQ(lua.Run("local t = {} for i = 1, 5e4 do table.insert(t, i) end return #t"), 50000);
    EXPECT_THROW(lua.Run("local t = {} for i = 1, 5e4 do table.insert(t, 1.0, i) end"), LuaError);
}

struct Purse {
    static inline int limit = 10;
    static inline std::string path = "fixed";
    int coins = 0;

    int Add(int amount) {
        if (coins + amount > limit) throw std::runtime_error("too full");
        return coins += amount;
    }
};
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

    EXPECT_EQ(lua.Run("Purse.limit = 20; mine.coins = 1; mine.Add(2); return mine:Add(12)"), 15);
    EXPECT_EQ(purse->coins, 15);
    EXPECT_THAT([&] { lua.Run("mine.Add(6)"); }, ThrowsMessage<LuaError>(HasSubstr("too full")));
    for (const char* misuse : {"Purse.path = 'other'", "Purse.Add(1)", "mine.coins = '3'", "return mine.gems"}) {
        EXPECT_THROW(lua.Run(misuse), LuaError) << misuse;
    }

    const Value twice = lua.Run("return function(p) return p.coins * 2 end");
    EXPECT_EQ(twice.Call(std::vector<Value>{purse}), 30);
}

} // namespace
