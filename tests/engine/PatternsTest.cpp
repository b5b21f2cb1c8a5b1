/*
 * Compares the engine's find, match, gmatch and gsub with those of the Lua library by giving both
 * the same subjects, patterns, start positions and replacements. The stock functions are saved in
 * a table before patterns::Open replaces them, and the script takes that table as its argument. It
 * returns a text that lists the differences, so an empty text means agreement. A last search
 * checks that the work of matching is reported.
 */
#include "engine/script/Patterns.h"

#include <gmock/gmock.h>

#include <lua.hpp>

namespace {

/// Runs the same calls through the stock functions and through ours, in a plain state without limits.
constexpr const char* kComparison = R"lua(
local stock = ...
local subjects = { "hello world", "", "aaa", "  key = value  ", "a.b.c", "[[x]]", "THE (quick) fox", "f(a(b)c)d",
                   "x=1, y=22, z=333", "\0a\0b", "über", "abcabc", "%d", "a]b^c-d" }
local patterns = { "o", "l+", "l*", "l-", "l?", "^h", "d$", "^$", "(%w+)", "(%w+)=(%w+)", "()", "()ll()",
                   "%s*(.-)%s*$", "%a+", "%A+", "[%w_]+", "[^%s]+", "[a-c]+", "[]]", "[^]]+", "[a-]", "[%]^]",
                   "%b()", "%bxy", "%f[%w]%w+", "%f[%W]", "(a)%1", "(a*(.)%w(%s*))", ".-b", "%.", "a-", "^(a+)",
                   "$", "x*", "%d+", ".", "\0", "z", "%g+", "%p", "%c", "%u%l", "%x+", "^", "%%d", "(h)(e)(l)",
                   "[", "%", "(", ")", "%1", "%b", "%b(", "%f", "%fx", "(()", "[^", "(x)%2" }
local inits = { false, 1, 3, -2, 0, 100, -100 }
local replacements = { "<%0>", "%1-%1", "%%", "%2", "%x", 7, { hello = "HI", a = false, o = 1 },
                       function(...) local n = select("#", ...) if n > 1 then return n end return (...) == "a" and "A" end }

local function show(ok, ...)
  local out = { tostring(ok) }
  for i = 1, select("#", ...) do
    local v = select(i, ...)
    out[#out + 1] = type(v) == "string" and stock.gsub(v, "to '[^']*'", "") or tostring(v)
  end
  return table.concat(out, "|")
end

local function all(gmatch, s, p, init)
  local out = {}
  for a, b in gmatch(s, p, init) do out[#out + 1] = tostring(a) .. "," .. tostring(b) if #out > 50 then break end end
  return table.concat(out, ";")
end

local differences = {}
for name, f in pairs(stock) do
  if string[name] == f then differences[#differences + 1] = name .. " is the stock one" end
end
local function compare(what, a, b)
  if a ~= b then differences[#differences + 1] = what .. "\n  stock: " .. a .. "\n  ours:  " .. b end
end

for _, s in ipairs(subjects) do
  for _, p in ipairs(patterns) do
    local where = string.format("%q %q", s, p)
    for _, init in ipairs(inits) do
      init = init or nil
      compare("find " .. where .. " " .. tostring(init), show(pcall(stock.find, s, p, init)), show(pcall(string.find, s, p, init)))
      compare("plain " .. where, show(pcall(stock.find, s, p, init, true)), show(pcall(string.find, s, p, init, true)))
      compare("match " .. where, show(pcall(stock.match, s, p, init)), show(pcall(string.match, s, p, init)))
      compare("gmatch " .. where, show(pcall(all, stock.gmatch, s, p, init)), show(pcall(all, string.gmatch, s, p, init)))
    end
    for _, r in ipairs(replacements) do
      for _, most in ipairs({ false, 1, 0 }) do
        most = most or nil
        compare("gsub " .. where .. " " .. tostring(r), show(pcall(stock.gsub, s, p, r, most)),
                show(pcall(string.gsub, s, p, r, most)))
      end
    end
  end
end
return table.concat(differences, "\n")
)lua";

// Errors are compared as well, since many of the patterns are malformed on purpose. The script
// cuts the "to 'name'" part out of messages, as it depends on how a function was called. In its
// lists false stands for an argument left out, because ipairs would stop at a nil. A gmatch is cut
// off after 51 matches, so one that never ends shows as a difference and does not hang.
TEST(Patterns, MatchLikeTheStockFunctions) {
    lua_State* lua = luaL_newstate();
    luaL_openlibs(lua);
    lua_newtable(lua);
    // Has to run before Open, or the table would hold the replacements. The script also reports a
    // function in string that is still the stock one.
    for (const char* name : {"find", "match", "gmatch", "gsub"}) {
        lua_getglobal(lua, "string");
        lua_getfield(lua, -1, name);
        lua_setfield(lua, -3, name);
        lua_pop(lua, 1);
    }
    // Static, because the callback is a lambda without captures and could not reach a local
    // variable.
    static long steps = 0;
    engine::patterns::Open(lua, [](lua_State*, long count) { steps += count; });

    ASSERT_EQ(luaL_loadstring(lua, kComparison), LUA_OK) << lua_tostring(lua, -1);
    // The chunk was loaded above the table. Moving it below makes the table the argument of the
    // call, which works only if Open leaves the stack as it found it.
    lua_insert(lua, -2);
    ASSERT_EQ(lua_pcall(lua, 1, 1, 0), LUA_OK) << lua_tostring(lua, -1);
    EXPECT_STREQ(lua_tostring(lua, -1), "");

    ASSERT_EQ(luaL_dostring(lua, "return ('a'):rep(3000):find('.-b')"), LUA_OK);
    // No b exists, so the search tries each start and runs to the end of the text each time: 3000
    // + 2999 + ... + 1 is about 4.5 million steps.
    EXPECT_GT(steps, 3000 * 3000 / 2);
    lua_close(lua);
}

} // namespace
