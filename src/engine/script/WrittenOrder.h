#pragma once

#include <string>
#include <string_view>

struct lua_State;

/// Stock Lua yields a table's keyed entries in another order in every process, but all clients must read a script
/// alike. So sources are rewritten to record the order in which they write their keys, and every enumeration uses it.
namespace engine::written_order {

/// Rewrites each table constructor that has keyed fields, keeping line numbers. The chunk must be called with `Build`
/// as its one argument.
std::string Rewrite(std::string_view source);

/// The Lua function that rewritten constructors go through.
int Build(lua_State* lua);

/// Sets up the weak side table of key orders.
void Open(lua_State* lua);
/// Pops a list of keys and makes it the order of the table at `table`, an absolute index.
void Record(lua_State* lua, int table);
/// The length of the table's list part, up to its first gap.
int ListLength(lua_State* lua, int table);
/// Pushes a list of all keys of the table: its list part, its written keys, then the rest sorted.
void PushKeys(lua_State* lua, int table);

} // namespace engine::written_order
