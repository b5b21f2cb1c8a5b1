#pragma once

struct lua_State;

/// The library functions whose work in C grows with their arguments, charged for that work against the script's
/// instructions before they do it. A call counts as one instruction, so without this a single one could take seconds:
/// a table whose `__len` says it is huge has the stock table functions move entries without end, and `utf8.len` of a
/// long text is busy for as long as the text is.
///
/// A byte of text counts as an instruction, and so does an entry that is read or moved. Work that the functions do
/// through metamethods written in Lua is counted as those run.
namespace engine::metered {

/// Hears of work to be done, and may raise a Lua error to refuse it.
using Charge = void (*)(lua_State* lua, long instructions);

/// Puts charged forms of `table.insert`, `remove`, `concat`, `unpack` and `sort`, of the string and utf8 functions that
/// read or make long texts, and of `tonumber` and the other functions that read a text of digits as a number, in place
/// of the stock ones. They behave alike, but the table functions take tables only, and `sort` keeps to its bound of
/// comparisons whatever the order function says.
void Open(lua_State* lua, Charge charge);

} // namespace engine::metered
