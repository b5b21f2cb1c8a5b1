#include "engine/script/Metered.h"

#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::metered {
namespace {

/// The upvalues of every function here: the charge, and for a wrapper the stock function and what its work grows with.
constexpr int kChargeUpvalue = 1;
constexpr int kStockUpvalue = 2;
constexpr int kWorkUpvalue = 3;
/// Work that adds up in a loop is charged in parts this large, so that the charge stays cheap.
constexpr lua_Unsigned kChargeEvery = 4096;

void Spend(lua_State* lua, lua_Unsigned work) {
    const auto charge = reinterpret_cast<Charge>(lua_touserdata(lua, lua_upvalueindex(kChargeUpvalue)));
    charge(lua, static_cast<long>(std::min<lua_Unsigned>(work, LONG_MAX)));
}

/// How many entries lie from `from` up to `to`, `to` not counted.
lua_Unsigned Between(lua_Integer from, lua_Integer to) {
    return from < to ? static_cast<lua_Unsigned>(to) - static_cast<lua_Unsigned>(from) : 0;
}

/// The length as the stock functions take it, `__len` and all. It is asked for once, so that it cannot say one thing to
/// the charge and another to the work.
lua_Integer LengthOf(lua_State* lua) {
    luaL_checktype(lua, 1, LUA_TTABLE);
    return luaL_len(lua, 1);
}

lua_Integer OptionalEnd(lua_State* lua, int argument) {
    return lua_isnoneornil(lua, argument) ? luaL_len(lua, 1) : luaL_checkinteger(lua, argument);
}

int Insert(lua_State* lua) {
    const auto end = static_cast<lua_Integer>(static_cast<lua_Unsigned>(LengthOf(lua)) + 1);
    lua_Integer position = end;
    switch (lua_gettop(lua)) {
        case 2: break;
        case 3:
            position = luaL_checkinteger(lua, 2);
            // Unsigned, so that one test refuses both a position below 1 and one beyond the end.
            luaL_argcheck(lua, static_cast<lua_Unsigned>(position) - 1 < static_cast<lua_Unsigned>(end), 2,
                          "position out of bounds");
            Spend(lua, Between(position, end));
            for (lua_Integer i = end; i > position; --i) {
                lua_geti(lua, 1, i - 1);
                lua_seti(lua, 1, i);
            }
            break;
        default: return luaL_error(lua, "wrong number of arguments to 'insert'");
    }
    lua_seti(lua, 1, position);
    return 0;
}

int Remove(lua_State* lua) {
    const lua_Integer size = LengthOf(lua);
    lua_Integer position = luaL_optinteger(lua, 2, size);
    if (position != size) {
        luaL_argcheck(lua, static_cast<lua_Unsigned>(position) - 1 <= static_cast<lua_Unsigned>(size), 2,
                      "position out of bounds");
    }
    Spend(lua, Between(position, size));
    lua_geti(lua, 1, position);
    for (; position < size; ++position) {
        lua_geti(lua, 1, position + 1);
        lua_seti(lua, 1, position);
    }
    lua_pushnil(lua);
    lua_seti(lua, 1, position);
    return 1;
}

int Unpack(lua_State* lua) {
    lua_Integer first = luaL_optinteger(lua, 2, 1);
    const lua_Integer last = OptionalEnd(lua, 3);
    if (first > last) return 0;
    const lua_Unsigned beyondFirst = static_cast<lua_Unsigned>(last) - static_cast<lua_Unsigned>(first);
    if (beyondFirst >= INT_MAX) return luaL_error(lua, "too many results to unpack");
    const int count = static_cast<int>(beyondFirst) + 1;
    // A range beyond what the stack can hold is refused at no cost, as the stock function does.
    if (!lua_checkstack(lua, count)) return luaL_error(lua, "too many results to unpack");
    Spend(lua, static_cast<lua_Unsigned>(count));
    for (; first < last; ++first) lua_geti(lua, 1, first);
    lua_geti(lua, 1, last);
    return count;
}

/// Charges each entry and its text as it is added, so that an endless list costs what it has shown so far.
int Concat(lua_State* lua) {
    luaL_checktype(lua, 1, LUA_TTABLE);
    size_t separatorLength = 0;
    const char* separator = luaL_optlstring(lua, 2, "", &separatorLength);
    lua_Integer i = luaL_optinteger(lua, 3, 1);
    const lua_Integer last = OptionalEnd(lua, 4);
    luaL_Buffer buffer;
    luaL_buffinit(lua, &buffer);
    lua_Unsigned owed = 0;
    const auto add = [&](lua_Integer index) {
        lua_geti(lua, 1, index);
        size_t length = 0;
        if (!lua_isstring(lua, -1)) {
            luaL_error(lua, "invalid value (%s) at index %I in table for 'concat'", luaL_typename(lua, -1), index);
        }
        lua_tolstring(lua, -1, &length);
        owed += 1 + length + separatorLength;
        if (owed >= kChargeEvery) Spend(lua, std::exchange(owed, 0));
        luaL_addvalue(&buffer);
    };
    // Written so that a last index of the largest integer ends the loop without overflow.
    for (; i < last; ++i) {
        add(i);
        luaL_addlstring(&buffer, separator, separatorLength);
    }
    if (i == last) add(i);
    Spend(lua, owed);
    luaL_pushresult(&buffer);
    return 1;
}

/// A heap sort: the number of its comparisons depends on the length only, so it can be charged before it begins. The
/// stock sort reads the length itself, and can be made to run far beyond what it was charged for.
class HeapSort {
public:
    explicit HeapSort(lua_State* lua) : m_lua(lua), m_byFunction(!lua_isnoneornil(lua, 2)) {}

    void Sort(lua_Integer length) {
        for (lua_Integer root = length / 2; root >= 1; --root) SiftDown(root, length);
        for (lua_Integer end = length; end > 1; --end) {
            Swap(1, end);
            SiftDown(1, end - 1);
        }
    }

    /// An upper bound of the comparisons and moves.
    static lua_Unsigned Work(lua_Integer length) {
        const auto count = static_cast<lua_Unsigned>(length);
        return 3 * count * static_cast<lua_Unsigned>(std::bit_width(count));
    }

private:
    void SiftDown(lua_Integer root, lua_Integer end) {
        for (lua_Integer child = 2 * root; child <= end; root = child, child = 2 * root) {
            if (child < end && Less(child, child + 1)) ++child;
            if (!Less(root, child)) return;
            Swap(root, child);
        }
    }

    bool Less(lua_Integer a, lua_Integer b) {
        if (m_byFunction) lua_pushvalue(m_lua, 2);
        lua_geti(m_lua, 1, a);
        lua_geti(m_lua, 1, b);
        if (!m_byFunction) {
            const bool less = lua_compare(m_lua, -2, -1, LUA_OPLT);
            lua_pop(m_lua, 2);
            return less;
        }
        lua_call(m_lua, 2, 1);
        const bool less = lua_toboolean(m_lua, -1);
        lua_pop(m_lua, 1);
        return less;
    }

    void Swap(lua_Integer a, lua_Integer b) {
        lua_geti(m_lua, 1, a);
        lua_geti(m_lua, 1, b);
        lua_seti(m_lua, 1, a);
        lua_seti(m_lua, 1, b);
    }

    lua_State* m_lua;
    bool m_byFunction;
};

int Sort(lua_State* lua) {
    const lua_Integer length = LengthOf(lua);
    if (length <= 1) return 0;
    luaL_argcheck(lua, length < INT_MAX, 1, "array too big");
    if (!lua_isnoneornil(lua, 2)) luaL_checktype(lua, 2, LUA_TFUNCTION);
    lua_settop(lua, 2);
    Spend(lua, HeapSort::Work(length));
    HeapSort(lua).Sort(length);
    return 0;
}

/// What the work of a wrapped stock function grows with.
enum class Work {
    /// The length of the text in the first argument.
    Text,
    /// The part of it between the positions in the second and third arguments, the latter by default the end...
    Span,
    /// ... or by default the same as the first.
    Character,
    /// The text that `string.rep` makes.
    Repeat,
    /// The length of every text among the arguments.
    Texts,
    /// The length of a text given to `tonumber`, which takes numbers as they are.
    Parse,
};

/// The length of an argument that a string function takes as text. A number is turned into its text in place, as the
/// stock function would do.
lua_Integer TextLength(lua_State* lua, int argument) {
    const int type = lua_type(lua, argument);
    size_t length = 0;
    if (type == LUA_TSTRING || type == LUA_TNUMBER) lua_tolstring(lua, argument, &length);
    return static_cast<lua_Integer>(length);
}

/// A position as the string functions read it, from 0 (before the start) to the length.
lua_Integer Position(lua_State* lua, int argument, lua_Integer fallback, lua_Integer length) {
    int isInteger = 0;
    lua_Integer given = lua_tointegerx(lua, argument, &isInteger);
    if (!isInteger) given = fallback;
    if (given >= 0) return std::min(given, length);
    return given < -length ? 0 : length + given + 1;
}

lua_Unsigned SpanOf(lua_State* lua, bool toEnd) {
    const lua_Integer length = TextLength(lua, 1);
    const lua_Integer start = std::max<lua_Integer>(Position(lua, 2, 1, length), 1);
    const lua_Integer end = Position(lua, 3, toEnd ? -1 : start, length);
    return Between(start, end + 1);
}

lua_Unsigned Saturated(lua_Unsigned a, lua_Unsigned b) { return b != 0 && a > ULLONG_MAX / b ? ULLONG_MAX : a * b; }

lua_Unsigned WorkOf(lua_State* lua, Work work) {
    switch (work) {
        case Work::Text: return static_cast<lua_Unsigned>(TextLength(lua, 1));
        case Work::Span: return SpanOf(lua, true);
        case Work::Character: return SpanOf(lua, false);
        case Work::Repeat: {
            const lua_Integer count = lua_tointegerx(lua, 2, nullptr);
            const auto piece =
                static_cast<lua_Unsigned>(TextLength(lua, 1) + (lua_isnoneornil(lua, 3) ? 0 : TextLength(lua, 3)));
            return count > 0 ? Saturated(piece, static_cast<lua_Unsigned>(count)) : 0;
        }
        case Work::Texts: {
            lua_Unsigned length = 0;
            for (int i = 1, top = lua_gettop(lua); i <= top; ++i) {
                if (lua_type(lua, i) == LUA_TSTRING) length += lua_rawlen(lua, i);
            }
            return length;
        }
        case Work::Parse: return lua_type(lua, 1) == LUA_TSTRING ? lua_rawlen(lua, 1) : 0;
    }
    return 0;
}

/// The stock function, called from here, names neither itself nor the line of the script in a complaint about its
/// arguments. Both are put back as the stock function would give them when the script calls it itself.
[[noreturn]] void RaiseAsStock(lua_State* lua) {
    constexpr std::string_view kPrefix = "bad argument #", kNameless = " to '?'";
    const char* text = lua_type(lua, -1) == LUA_TSTRING ? lua_tostring(lua, -1) : "";
    const std::string_view message = text;
    lua_Debug self{};
    if (message.starts_with(kPrefix) && lua_getstack(lua, 0, &self) && lua_getinfo(lua, "n", &self) && self.name) {
        char* afterNumber = nullptr;
        long argument = std::strtol(text + kPrefix.size(), &afterNumber, 10);
        const std::string_view rest(afterNumber);
        if (rest.starts_with(kNameless)) {
            const std::string_view reason = rest.substr(kNameless.size());
            const bool isMethod = std::string_view(self.namewhat) == "method";
            if (isMethod) --argument;
            luaL_where(lua, 1);
            if (isMethod && argument == 0) {
                lua_pushfstring(lua, "calling '%s' on bad self%s", self.name, std::string(reason).c_str());
            } else {
                lua_pushfstring(lua, "%s%d to '%s'%s", std::string(kPrefix).c_str(), static_cast<int>(argument),
                                self.name, std::string(reason).c_str());
            }
            lua_concat(lua, 2);
        }
    }
    lua_error(lua);
    std::abort(); // lua_error does not return
}

int CallStock(lua_State* lua) {
    lua_pushvalue(lua, lua_upvalueindex(kStockUpvalue));
    lua_insert(lua, 1);
    if (lua_pcall(lua, lua_gettop(lua) - 1, LUA_MULTRET, 0) != LUA_OK) RaiseAsStock(lua);
    return lua_gettop(lua);
}

int Charged(lua_State* lua) {
    const auto work = static_cast<Work>(lua_tointeger(lua, lua_upvalueindex(kWorkUpvalue)));
    const lua_Unsigned amount = WorkOf(lua, work);
    // Repeating nothing makes nothing, however often: the stock function would still count the times one by one.
    if (work == Work::Repeat && amount == 0 && lua_isstring(lua, 1) && lua_tointegerx(lua, 2, nullptr) > 0) {
        lua_pushliteral(lua, "");
        return 1;
    }
    Spend(lua, amount);
    return CallStock(lua);
}

/// The stock iterator first skips the continuation bytes behind the character before, which on a text made of them
/// alone is a scan to its end. That scan is charged here as it goes.
int NextCode(lua_State* lua) {
    size_t length = 0;
    const char* text = lua_type(lua, 1) == LUA_TSTRING ? lua_tolstring(lua, 1, &length) : nullptr;
    const lua_Integer previous = lua_type(lua, 2) == LUA_TNUMBER ? lua_tointeger(lua, 2) : 0;
    if (text && previous > 0) {
        constexpr unsigned char kContinuationMask = 0xC0, kContinuation = 0x80;
        lua_Unsigned skipped = 0;
        for (auto at = static_cast<size_t>(previous); at < length; ++at) {
            if ((static_cast<unsigned char>(text[at]) & kContinuationMask) != kContinuation) break;
            if (++skipped == kChargeEvery) Spend(lua, std::exchange(skipped, 0));
        }
        Spend(lua, skipped);
    }
    return CallStock(lua);
}

int Codes(lua_State* lua) {
    const int results = CallStock(lua);
    lua_pushvalue(lua, lua_upvalueindex(kChargeUpvalue));
    lua_pushvalue(lua, 1);
    lua_pushcclosure(lua, &NextCode, 2);
    lua_replace(lua, 1);
    return results;
}

/// Sets `library[name]` to `function`, with the charge, the stock function and what its work grows with as upvalues.
void Replace(lua_State* lua, Charge charge, int library, const char* name, lua_CFunction function,
             std::optional<Work> work = std::nullopt) {
    lua_pushlightuserdata(lua, reinterpret_cast<void*>(charge));
    lua_getfield(lua, library, name);
    if (work) lua_pushinteger(lua, static_cast<lua_Integer>(*work));
    lua_pushcclosure(lua, function, work ? 3 : 2);
    lua_setfield(lua, library, name);
}

} // namespace

void Open(lua_State* lua, Charge charge) {
    const int library = lua_gettop(lua) + 1;

    lua_getglobal(lua, LUA_TABLIBNAME);
    constexpr luaL_Reg kTable[] = {
        {"insert", &Insert}, {"remove", &Remove}, {"unpack", &Unpack}, {"concat", &Concat}, {"sort", &Sort}};
    for (const luaL_Reg& function : kTable) Replace(lua, charge, library, function.name, function.func);
    lua_pop(lua, 1);

    lua_getglobal(lua, LUA_UTF8LIBNAME);
    Replace(lua, charge, library, "codes", &Codes);
    lua_pop(lua, 1);

    constexpr struct {
        const char* library;
        const char* name;
        Work work;
    } kWrapped[] = {
        {LUA_STRLIBNAME, "byte", Work::Character},
        {LUA_STRLIBNAME, "sub", Work::Span},
        {LUA_STRLIBNAME, "lower", Work::Text},
        {LUA_STRLIBNAME, "upper", Work::Text},
        {LUA_STRLIBNAME, "reverse", Work::Text},
        {LUA_STRLIBNAME, "rep", Work::Repeat},
        {LUA_STRLIBNAME, "format", Work::Texts},
        {LUA_STRLIBNAME, "pack", Work::Texts},
        {LUA_STRLIBNAME, "unpack", Work::Texts},
        {LUA_UTF8LIBNAME, "len", Work::Span},
        {LUA_UTF8LIBNAME, "codepoint", Work::Character},
        {LUA_UTF8LIBNAME, "offset", Work::Text},
        {LUA_GNAME, "tonumber", Work::Parse},
    };
    for (const auto& wrapped : kWrapped) {
        lua_getglobal(lua, wrapped.library);
        Replace(lua, charge, library, wrapped.name, &Charged, wrapped.work);
        lua_pop(lua, 1);
    }

    // A function that takes a number takes a text of digits too, and reads all of it first: "1" repeated a million
    // times is a number to `math.floor`. So these pay for the texts that they are given.
    lua_getglobal(lua, LUA_MATHLIBNAME);
    std::vector<std::string> mathFunctions;
    for (lua_pushnil(lua); lua_next(lua, library) != 0; lua_pop(lua, 1)) {
        if (lua_type(lua, -2) == LUA_TSTRING && lua_iscfunction(lua, -1))
            mathFunctions.emplace_back(lua_tostring(lua, -2));
    }
    for (const std::string& name : mathFunctions) Replace(lua, charge, library, name.c_str(), &Charged, Work::Texts);
    lua_pop(lua, 1);
    constexpr std::pair<const char*, const char*> kTakingNumbers[] = {
        {LUA_GNAME, "select"}, {LUA_GNAME, "rawequal"}, {LUA_STRLIBNAME, "char"}, {LUA_UTF8LIBNAME, "char"}};
    for (const auto& [libraryName, name] : kTakingNumbers) {
        lua_getglobal(lua, libraryName);
        Replace(lua, charge, library, name, &Charged, Work::Texts);
        lua_pop(lua, 1);
    }

    // Arithmetic on texts reads them as numbers first, through the metatable that all texts share.
    lua_pushliteral(lua, "");
    lua_getmetatable(lua, -1);
    lua_replace(lua, library);
    for (const char* name : {"__add", "__sub", "__mul", "__mod", "__pow", "__div", "__idiv", "__unm"}) {
        if (lua_getfield(lua, library, name) != LUA_TNIL) Replace(lua, charge, library, name, &Charged, Work::Texts);
        lua_pop(lua, 1);
    }
    lua_settop(lua, library - 1);
}

} // namespace engine::metered
