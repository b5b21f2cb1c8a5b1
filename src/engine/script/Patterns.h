#pragma once

struct lua_State;

/// Lua's string patterns, matched by a matcher that counts its steps against the script's instructions. The stock one
/// runs outside the instruction count, so that a pattern such as ".-.-.-.-b" against a long text would hang the game.
namespace engine::patterns {

/// Hears of the steps that a match takes, a thousand or so at a time, and may raise a Lua error to end it.
using Charge = void (*)(lua_State* lua, long steps);

/// Puts `find`, `match`, `gmatch` and `gsub` in the string library, in place of the stock ones. They behave alike.
void Open(lua_State* lua, Charge charge);

} // namespace engine::patterns
