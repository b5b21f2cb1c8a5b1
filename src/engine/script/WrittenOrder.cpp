/*
 * Turns the keyed fields of Lua table constructors into boxes that carry their place, and later
 * enumerates tables by those places. `Rewrite` runs the source through `Lexer` and `Rewriter`,
 * which only attach text to tokens, and splices the additions into the untouched source. When the
 * chunk runs, `Build` unpacks the boxes into a plain table and hands its key list to `Record`,
 * which files it in a registry table that `PushKeys` reads through `KeyList`. `Open` must come
 * first, since the others look that registry table up without creating it.
 */
#include "engine/script/WrittenOrder.h"

#include <lauxlib.h>
#include <lua.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <tuple>
#include <vector>

namespace engine::written_order {
namespace {

constexpr const char* kOrders = "engine.written_order";

struct Token {
    enum class Kind { Word, String, Other };
    Kind kind;
    // A view into the source, not a copy: `Rewrite` finds the stretches between tokens by its
    // address.
    std::string_view text;
    /// What the rewrite puts around it.
    std::string before, after;
};

bool IsWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

/// Knows just enough of Lua to tell code from strings and comments. What is malformed is left for Lua to report.
class Lexer {
public:
    explicit Lexer(std::string_view source) : m_rest(source) {}

    std::vector<Token> Tokens() {
        std::vector<Token> tokens;
        while (!m_rest.empty()) {
            const char first = m_rest.front();
            if (std::isspace(static_cast<unsigned char>(first))) {
                Take(1);
            } else if (m_rest.starts_with("--")) {
                Take(2);
                const std::size_t length = LongBracketLength();
                // A comment on the last line finds no line break; `npos` then makes `Take` swallow
                // what is left.
                Take(length > 0 ? length : m_rest.find_first_of("\r\n"));
            } else if (const std::size_t length = LongBracketLength()) {
                tokens.push_back({Token::Kind::String, Take(length)});
            } else if (first == '"' || first == '\'') {
                tokens.push_back({Token::Kind::String, Take(QuotedLength())});
            } else if (IsWordCharacter(first)) {
                tokens.push_back({Token::Kind::Word, Take(std::ranges::find_if_not(m_rest, IsWordCharacter) - m_rest.begin())});
            } else {
                // `==` stays whole so that the `a` in `{ a == b }` isn't taken for a key followed
                // by `=`.
                tokens.push_back({Token::Kind::Other, Take(m_rest.starts_with("==") ? 2 : 1)});
            }
        }
        return tokens;
    }

private:
    std::string_view Take(std::size_t length) {
        const std::string_view taken = m_rest.substr(0, length);
        m_rest.remove_prefix(taken.size());
        return taken;
    }

    /// 0 when none begins here.
    std::size_t LongBracketLength() const {
        if (!m_rest.starts_with('[')) return 0;
        const std::size_t second = m_rest.find_first_not_of('=', 1);
        if (second == std::string_view::npos || m_rest[second] != '[') return 0;
        // `second` is the number of equals signs plus one: for `[==[x]==]` it is 3, the closer
        // `]==]` is found at 5, and the length is 9.
        const std::string closer = ']' + std::string(second - 1, '=') + ']';
        const std::size_t end = m_rest.find(closer, second);
        return end == std::string_view::npos ? m_rest.size() : end + closer.size();
    }

    std::size_t QuotedLength() const {
        // A backslash skips the character after it, so an escaped quote doesn't end the string.
        // Without an end quote the result exceeds what is left, and `Take` cuts it down.
        std::size_t i = 1;
        while (i < m_rest.size() && m_rest[i] != m_rest.front()) i += m_rest[i] == '\\' ? 2 : 1;
        return i + 1;
    }

    std::string_view m_rest;
};

bool IsOneOf(std::string_view text, std::initializer_list<std::string_view> choices) {
    return std::ranges::find(choices, text) != choices.end();
}

/// Whether a constructor after this token is the argument of a call, as in `f { ... }`.
bool EndsCallee(const Token& token) {
    if (token.kind == Token::Kind::Other) return IsOneOf(token.text, {")", "]", "}"});
    return !IsOneOf(token.text, {"return", "and", "or", "not", "in", "if", "elseif", "while", "until"});
}

/// `{ a = 1, [k] = 2 }` becomes `(__ordered{ [{1,"a"}] = 1, [{2,k}] = 2 })`: each key is boxed with its place, and is
/// still evaluated once and in turn.
class Rewriter {
public:
    explicit Rewriter(std::vector<Token>& tokens) : m_tokens(tokens) {}

    void Run() {
        for (std::size_t i = 0; i < m_tokens.size(); ++i) {
            // The key is boxed before its token is pushed. Otherwise a `[` would already be the
            // innermost opening, and the key would not be counted in its constructor.
            const bool opensKey = BeginsField(i) && BoxKey(i);
            const std::string_view text = m_tokens[i].text;
            // Blocks are tracked too, so that `a, b = 1, 2` in a function inside a constructor
            // isn't read as fields. `while` and `for` are covered by their `do`.
            if (IsOneOf(text, {"{", "(", "[", "function", "do", "if", "repeat"})) m_open.push_back({i, opensKey});
            if (IsOneOf(text, {"}", ")", "]", "end", "until"}) && !m_open.empty()) Close(i);
        }
    }

private:
    struct Opening {
        std::size_t token;
        bool isKey;
        int keyCount = 0;
    };

    std::string_view TextAt(std::size_t i) const { return i < m_tokens.size() ? m_tokens[i].text : ""; }

    bool BeginsField(std::size_t i) const {
        return !m_open.empty() && TextAt(m_open.back().token) == "{" && IsOneOf(TextAt(i - 1), {"{", ",", ";"});
    }

    /// True for a computed key, whose box is closed at its bracket.
    bool BoxKey(std::size_t i) {
        Token& token = m_tokens[i];
        if (token.text == "[") {
            token.after = '{' + std::to_string(++m_open.back().keyCount) + ',';
            return true;
        }
        if (token.kind == Token::Kind::Word && TextAt(i + 1) == "=") {
            token.before = "[{" + std::to_string(++m_open.back().keyCount) + ",\"";
            token.after = "\"}]";
        }
        return false;
    }

    void Close(std::size_t i) {
        const Opening opening = m_open.back();
        m_open.pop_back();
        if (opening.isKey) m_tokens[i].before = "}";
        if (opening.keyCount == 0) return;
        m_tokens[opening.token].before = "(__ordered";
        // A parenthesis that begins the next statement must not become a call of the table.
        const bool isArgument = opening.token > 0 && EndsCallee(m_tokens[opening.token - 1]);
        // `t = { a = 1 }` before a line `(f or g)()` gets `);`, while `f{ a = 1 }(2)` gets only
        // `)`, because there the source does call the result.
        m_tokens[i].after = !isArgument && TextAt(i + 1) == "(" ? ");" : ")";
    }

    std::vector<Token>& m_tokens;
    std::vector<Opening> m_open;
};

/// Orders keys that were never written in a constructor: by kind, then by value.
using SortKey = std::tuple<int, lua_Number, std::string_view, const void*>;

SortKey SortKeyOf(lua_State* lua, int index) {
    const int type = lua_type(lua, index);
    std::size_t length = 0;
    // Asked only of strings, because `lua_tolstring` turns a number into a string in place, which
    // would confuse the `lua_next` that still needs this key.
    const char* text = type == LUA_TSTRING ? lua_tolstring(lua, index, &length) : "";
    const lua_Number number = type == LUA_TNUMBER ? lua_tonumber(lua, index) : lua_toboolean(lua, index);
    return {type, number, {text, length}, type == LUA_TSTRING ? nullptr : lua_topointer(lua, index)};
}

/// Builds a list of a table's keys on the stack, each once.
class KeyList {
public:
    // `table` must be an absolute index, since it is used while the stack grows. The two new
    // tables land exactly at `m_list` and `m_seen`.
    KeyList(lua_State* lua, int table) : m_lua(lua), m_table(table), m_list(lua_gettop(lua) + 1), m_seen(m_list + 1) {
        lua_newtable(lua);
        lua_newtable(lua);
    }

    bool Has(int key) const {
        lua_pushvalue(m_lua, key);
        const bool seen = lua_rawget(m_lua, m_seen) != LUA_TNIL;
        lua_pop(m_lua, 1);
        return seen;
    }

    /// Pops a key, and lists it when the table has it.
    void Add() {
        lua_pushvalue(m_lua, -1);
        const bool isPresent = lua_rawget(m_lua, m_table) != LUA_TNIL;
        lua_pop(m_lua, 1);
        // Drops a key that was recorded but has since been removed from the table, as well as one
        // already listed, so the list has neither gaps nor repeats.
        if (!isPresent || Has(-1)) return lua_pop(m_lua, 1);
        lua_pushvalue(m_lua, -1);
        lua_rawseti(m_lua, m_list, ++m_count);
        lua_pushboolean(m_lua, true);
        lua_rawset(m_lua, m_seen);
    }

    void AddWritten() {
        lua_getfield(m_lua, LUA_REGISTRYINDEX, kOrders);
        lua_pushvalue(m_lua, m_table);
        if (lua_rawget(m_lua, -2) == LUA_TTABLE) {
            for (int i = 1, count = ListLength(m_lua, lua_gettop(m_lua)); i <= count; ++i) {
                lua_rawgeti(m_lua, -1, i);
                Add();
            }
        }
        lua_pop(m_lua, 2);
    }

    void AddRestSorted() {
        lua_newtable(m_lua);
        const int rest = lua_gettop(m_lua);
        std::set<std::pair<SortKey, int>> order;
        for (lua_pushnil(m_lua); lua_next(m_lua, m_table);) {
            // Pops only the value; `lua_next` needs the key on top to go on.
            lua_pop(m_lua, 1);
            if (Has(-1)) continue;
            const int position = static_cast<int>(order.size()) + 1;
            // The position makes each pair unique, so that keys which compare equal, such as large
            // integers rounded to the same `lua_Number`, all stay in the set.
            order.emplace(SortKeyOf(m_lua, -1), position);
            lua_pushvalue(m_lua, -1);
            lua_rawseti(m_lua, rest, position);
        }
        for (const auto& [key, position] : order) {
            lua_rawgeti(m_lua, rest, position);
            Add();
        }
    }

    /// Leaves only the list on the stack.
    void Finish() { lua_settop(m_lua, m_list); }

private:
    lua_State* m_lua;
    int m_table, m_list, m_seen;
    int m_count = 0;
};

} // namespace

std::string Rewrite(std::string_view source) {
    std::vector<Token> tokens = Lexer(source).Tokens();
    Rewriter(tokens).Run();

    // Has no line break, so the source's first line stays the first.
    std::string result = "local __ordered = ...; ";
    const char* copied = source.data();
    for (const Token& token : tokens) {
        if (token.before.empty() && token.after.empty()) continue;
        // Copies everything since the last changed token, comments and spaces included, then the
        // token with its additions.
        result.append(copied, token.text.data()).append(token.before).append(token.text).append(token.after);
        copied = token.text.data() + token.text.size();
    }
    return result.append(copied, source.data() + source.size());
}

int Build(lua_State* lua) {
    constexpr int kWritten = 1, kResult = 2, kBoxes = 3, kKeys = 4;
    luaL_checktype(lua, kWritten, LUA_TTABLE);
    lua_settop(lua, kWritten);
    for (int i = kResult; i <= kKeys; ++i) lua_newtable(lua);

    // An entry whose value is nil leaves no box, so the places may have gaps.
    std::set<lua_Integer> places;
    for (lua_pushnil(lua); lua_next(lua, kWritten);) {
        if (!lua_istable(lua, -2)) {
            // A list field. A second copy of its key goes below the value, so that one is left for
            // `lua_next` after the write.
            lua_pushvalue(lua, -2);
            lua_insert(lua, -2);
            lua_rawset(lua, kResult);
            continue;
        }
        // The box now holds place, key and value, and is filed under its place.
        lua_rawseti(lua, -2, 3);
        lua_rawgeti(lua, -1, 1);
        places.insert(lua_tointeger(lua, -1));
        lua_pushvalue(lua, -2);
        lua_rawset(lua, kBoxes);
    }

    int count = 0;
    // The set runs in ascending order, which repeats the writes as written: of `{ a = 1, a = 2 }`
    // the 2 remains.
    for (const lua_Integer place : places) {
        // Reached by a table that no rewrite made: a place given as the string "1" enters the set
        // as 1, but its box is filed under the string.
        if (lua_rawgeti(lua, kBoxes, place) != LUA_TTABLE) return luaL_error(lua, "not a table constructor");
        lua_rawgeti(lua, -1, 2);
        lua_pushvalue(lua, -1);
        lua_rawseti(lua, kKeys, ++count);
        lua_rawgeti(lua, -2, 3);
        lua_rawset(lua, kResult);
        lua_pop(lua, 1);
    }
    // The loops leave the key list on top, where `Record` takes it from.
    Record(lua, kResult);
    lua_settop(lua, kResult);
    return 1;
}

void Open(lua_State* lua) {
    lua_newtable(lua);
    lua_newtable(lua);
    // Weak keys let a table be collected although its order is on record.
    lua_pushliteral(lua, "k");
    lua_setfield(lua, -2, "__mode");
    lua_setmetatable(lua, -2);
    lua_setfield(lua, LUA_REGISTRYINDEX, kOrders);
}

void Record(lua_State* lua, int table) {
    lua_getfield(lua, LUA_REGISTRYINDEX, kOrders);
    lua_pushvalue(lua, table);
    lua_pushvalue(lua, -3);
    lua_rawset(lua, -3);
    lua_pop(lua, 2);
}

int ListLength(lua_State* lua, int table) {
    // Counts one by one, because Lua's own length is ambiguous when there are gaps: for `{ 1, nil,
    // 3 }` it may be 3, while this gives 1.
    for (int length = 0;; ++length) {
        const bool isGap = lua_rawgeti(lua, table, length + 1) == LUA_TNIL;
        lua_pop(lua, 1);
        if (isGap) return length;
    }
}

void PushKeys(lua_State* lua, int table) {
    luaL_checkstack(lua, 10, "tables nest too deeply");
    KeyList keys(lua, table);
    // A key keeps the place that the first of these steps gives it, since `Add` ignores it
    // afterwards.
    for (int i = 1, length = ListLength(lua, table); i <= length; ++i) {
        lua_pushinteger(lua, i);
        keys.Add();
    }
    keys.AddWritten();
    keys.AddRestSorted();
    keys.Finish();
}

} // namespace engine::written_order
