/*
 * Matches Lua patterns by recursive backtracking for the string library's `find`, `match`,
 * `gmatch` and `gsub`, counting steps along the way so that a slow pattern can be stopped in the
 * middle. `Open` installs the four functions with the charge as their first upvalue, where
 * `Prepare` picks it up. A prepared `Matcher` is reset with `Again` before each `Match`, at one
 * start position after another. `Match` gives the end of the match or null and leaves the captures
 * in the matcher, from which the results are then pushed. A plain search by `find` bypasses
 * `Match`.
 */
#include "engine/script/Patterns.h"

#include <lauxlib.h>
#include <lua.h>

#include <cctype>
#include <cstddef>
#include <cstring>


namespace engine::patterns {
namespace {

constexpr int kMaxCaptures = 32;
constexpr int kMaxDepth = 200;
constexpr long kStepsPerCharge = 1000;
// These two stand in a capture's `length`, so they are negative, as no real length is. The first
// marks a capture whose ")" has not been reached, the second a "()", which has a place but no
// text.
constexpr ptrdiff_t kUnfinished = -1;
constexpr ptrdiff_t kPosition = -2;
constexpr char kEscape = '%';
constexpr const char* kSpecials = "^$*+?.([%-";

// The C character functions take values of an unsigned char, so a byte of 0x80 or more held in a
// signed char would be out of their range. The bounds of a set are compared on the same scale.
int Byte(char c) { return static_cast<unsigned char>(c); }

/// The state of one match. It lives in Lua's memory for `gmatch`, so it is plain data. The texts end in a zero byte,
/// which some steps read at their end.
struct Matcher {
    const char* textStart;
    const char* textEnd;
    const char* patternEnd;
    lua_State* lua;
    Charge charge;
    int depthLeft;
    // Captures begun so far, finished or not. Entries from this index on are stale.
    int level;
    long steps;
    struct {
        const char* start;
        ptrdiff_t length;
    } captures[kMaxCaptures];

    // Must run in a function whose first upvalue is the charge. `MatchEach` can call it, but
    // `NextMatch`, whose first upvalue is the text, cannot. The text and pattern are borrowed, so
    // the caller has to keep both strings alive in Lua.
    void Prepare(lua_State* state, const char* text, size_t textLength, const char* pattern, size_t patternLength) {
        lua = state;
        charge = reinterpret_cast<Charge>(lua_touserdata(state, lua_upvalueindex(1)));
        textStart = text;
        textEnd = text + textLength;
        patternEnd = pattern + patternLength;
        steps = 0;
        Again();
    }

    // Needed before each attempt: a successful match leaves its captures behind, and an error
    // raised inside `Match` leaves the depth lowered. `steps` is kept, so that many short attempts
    // add up to a charge.
    void Again() {
        level = 0;
        depthLeft = kMaxDepth;
    }

    void Step(long count = 1) {
        steps += count;
        if (steps < kStepsPerCharge) return;
        const long charged = steps;
        // Zeroed before the call, since the charge may raise an error and not return. The matcher
        // of a `gmatch` outlives that and would otherwise charge the same steps again.
        steps = 0;
        charge(lua, charged);
    }
};

bool MatchesClass(int c, int cl) {
    bool matches;
    switch (std::tolower(cl)) {
    case 'a': matches = std::isalpha(c); break;
    case 'c': matches = std::iscntrl(c); break;
    case 'd': matches = std::isdigit(c); break;
    case 'g': matches = std::isgraph(c); break;
    case 'l': matches = std::islower(c); break;
    case 'p': matches = std::ispunct(c); break;
    case 's': matches = std::isspace(c); break;
    case 'u': matches = std::isupper(c); break;
    case 'w': matches = std::isalnum(c); break;
    case 'x': matches = std::isxdigit(c); break;
    // Anything but a class letter stands for itself, so "%." matches a dot.
    default: return cl == c;
    }
    // An upper-case letter means the complement: "%D" runs the digit test and turns its result
    // round, so "x" matches and "7" does not.
    return std::isupper(cl) ? !matches : matches;
}

/// `p` is at the "[" of a set, `last` at its "]".
bool MatchesSet(int c, const char* p, const char* last) {
    // What a hit gives. Running out of items gives the opposite.
    bool inside = true;
    if (p[1] == '^') {
        inside = false;
        ++p;
    }
    while (++p < last) {
        if (*p == kEscape) {
            ++p;
            if (MatchesClass(c, Byte(*p))) return inside;
        } else if (p[1] == '-' && p + 2 < last) {
            // For "a-z", `p` moves on to the "z", which leaves the lower bound at `p[-2]`. A "-"
            // right before the closing "]" makes no range and counts as itself.
            p += 2;
            if (Byte(p[-2]) <= c && c <= Byte(*p)) return inside;
        } else if (Byte(*p) == c) {
            return inside;
        }
    }
    return !inside;
}

/// Just past the single-character class that starts at `p`.
const char* ClassEnd(Matcher& m, const char* p) {
    switch (*p++) {
    case kEscape:
        if (p == m.patternEnd) luaL_error(m.lua, "malformed pattern (ends with '%%')");
        return p + 1;
    case '[':
        if (*p == '^') ++p;
        // The first character is consumed before any test for "]", so "[]]" is a set that holds
        // "]". If the pattern ends early, the zero byte there is not a "]", and the loop goes
        // round to the error.
        do {
            if (p == m.patternEnd) luaL_error(m.lua, "malformed pattern (missing ']')");
            if (*p++ == kEscape && p < m.patternEnd) ++p;
        } while (*p != ']');
        return p + 1;
    default: return p;
    }
}

bool MatchesOne(Matcher& m, const char* s, const char* p, const char* end) {
    m.Step();
    if (s >= m.textEnd) return false;
    const int c = Byte(*s);
    switch (*p) {
    case '.': return true;
    case kEscape: return MatchesClass(c, Byte(p[1]));
    case '[': return MatchesSet(c, p, end - 1);
    default: return Byte(*p) == c;
    }
}

const char* Match(Matcher& m, const char* s, const char* p);

// `p` is at the two delimiters. For "%b()" on "(a(b))c" the depth goes 1, 2, 1, 0, and the result
// is just past the second ")". The closing one is tested first, so with two equal delimiters the
// next one ends the match instead of nesting.
const char* MatchBalance(Matcher& m, const char* s, const char* p) {
    if (p >= m.patternEnd - 1) luaL_error(m.lua, "malformed pattern (missing arguments to '%%b')");
    if (*s != *p) return nullptr;
    const char open = p[0], close = p[1];
    int depth = 1;
    while (++s < m.textEnd) {
        m.Step();
        if (*s == close) {
            if (--depth == 0) return s + 1;
        } else if (*s == open) {
            ++depth;
        }
    }
    return nullptr;
}

// Takes as many characters as the class allows, then gives them back one by one until the rest of
// the pattern, from `end + 1`, matches. With "a*ab" on "aab" it takes two, fails on "b", and
// succeeds after giving one back.
const char* MatchMost(Matcher& m, const char* s, const char* p, const char* end) {
    ptrdiff_t count = 0;
    while (MatchesOne(m, s + count, p, end)) ++count;
    for (; count >= 0; --count) {
        if (const char* matched = Match(m, s + count, end + 1)) return matched;
    }
    return nullptr;
}

// Tries the rest of the pattern first and takes one more character after each failure, so "<.->"
// on "<a><b>" stops after "<a>".
const char* MatchLeast(Matcher& m, const char* s, const char* p, const char* end) {
    for (;;) {
        if (const char* matched = Match(m, s, end + 1)) return matched;
        if (!MatchesOne(m, s, p, end)) return nullptr;
        ++s;
    }
}

// The rest of the pattern is matched inside this call, so the level is raised first and dropped
// again on failure, which leaves the captures as they were for the caller's next try.
const char* StartCapture(Matcher& m, const char* s, const char* p, ptrdiff_t what) {
    if (m.level >= kMaxCaptures) luaL_error(m.lua, "too many captures");
    m.captures[m.level] = {s, what};
    ++m.level;
    const char* matched = Match(m, s, p);
    if (!matched) --m.level;
    return matched;
}

const char* EndCapture(Matcher& m, const char* s, const char* p) {
    // The innermost open capture is the last one without a length. In "((a)b)" the first ")"
    // closes capture 2 and the second, passing over it, capture 1.
    int open = m.level - 1;
    while (open >= 0 && m.captures[open].length != kUnfinished) --open;
    if (open < 0) luaL_error(m.lua, "invalid pattern capture");
    m.captures[open].length = s - m.captures[open].start;
    const char* matched = Match(m, s, p);
    // Opened again, so that backtracking can close it at another place.
    if (!matched) m.captures[open].length = kUnfinished;
    return matched;
}

const char* MatchCapture(Matcher& m, const char* s, int digit) {
    const int index = digit - '1';
    // A capture that is still open has no length to compare, as in "(a%1)". "%0" gives index -1
    // and is refused too.
    if (index < 0 || index >= m.level || m.captures[index].length == kUnfinished)
        luaL_error(m.lua, "invalid capture index %%%d", index + 1);
    const auto length = static_cast<size_t>(m.captures[index].length);
    m.Step(1 + static_cast<long>(length / 64));
    const bool same = static_cast<size_t>(m.textEnd - s) >= length && std::memcmp(m.captures[index].start, s, length) == 0;
    return same ? s + length : nullptr;
}

// Gives the end of the match of the pattern from `p` on, or null. Plain items advance in the loop;
// captures and repetitions hand the rest of the pattern to a nested call, and setting `p` to the
// pattern's end then leaves the loop with that result. Except for errors, there is one way out, at
// the bottom, where the depth is given back.
const char* Match(Matcher& m, const char* s, const char* p) {
    if (m.depthLeft-- == 0) luaL_error(m.lua, "pattern too complex");
    m.Step();
    while (s && p != m.patternEnd) {
        switch (*p) {
        case '(':
            s = p[1] == ')' ? StartCapture(m, s, p + 2, kPosition) : StartCapture(m, s, p + 1, kUnfinished);
            p = m.patternEnd;
            continue;
        case ')':
            s = EndCapture(m, s, p + 1);
            p = m.patternEnd;
            continue;
        case '$':
            // Elsewhere than at the end, "$" is an ordinary character.
            if (p + 1 != m.patternEnd) break;
            s = s == m.textEnd ? s : nullptr;
            p = m.patternEnd;
            continue;
        case kEscape:
            if (p[1] == 'b') {
                s = MatchBalance(m, s, p + 2);
                p += 4;
                continue;
            }
            if (p[1] == 'f') {
                p += 2;
                if (*p != '[') luaL_error(m.lua, "missing '[' after '%%f' in pattern");
                const char* end = ClassEnd(m, p);
                // The text counts as having a zero byte before its start and one at its end. On
                // "1ab", "%f[%a]" matches between "1" and "a", and consumes nothing.
                const char previous = s == m.textStart ? '\0' : s[-1];
                const bool isFrontier = !MatchesSet(Byte(previous), p, end - 1) && MatchesSet(Byte(*s), p, end - 1);
                s = isFrontier ? s : nullptr;
                p = end;
                continue;
            }
            if (std::isdigit(Byte(p[1]))) {
                s = MatchCapture(m, s, Byte(p[1]));
                p += 2;
                continue;
            }
            break;
        default: break;
        }

        // A single-character class, with or without a repetition after it.
        const char* end = ClassEnd(m, p);
        if (!MatchesOne(m, s, p, end)) {
            // These three accept no occurrence at all, so the item is skipped. With "+" or no
            // repetition the match fails.
            if (*end == '*' || *end == '?' || *end == '-') {
                p = end + 1;
            } else {
                s = nullptr;
            }
            continue;
        }
        switch (*end) {
        case '?':
            if (const char* matched = Match(m, s + 1, end + 1)) {
                s = matched;
                p = m.patternEnd;
            } else {
                p = end + 1;
            }
            continue;
        // The one occurrence that "+" requires has just matched, so any number may follow, even
        // none.
        case '+': s = MatchMost(m, s + 1, p, end); break;
        case '*': s = MatchMost(m, s, p, end); break;
        case '-': s = MatchLeast(m, s, p, end); break;
        default:
            ++s;
            p = end;
            continue;
        }
        p = m.patternEnd;
    }
    ++m.depthLeft;
    return s;
}

/// Pushes capture `i`, or the whole match when the pattern has none. Gives the length, or kPosition for a position.
ptrdiff_t GetCapture(Matcher& m, int i, const char* s, const char* e, const char** start) {
    if (i >= m.level) {
        if (i != 0) luaL_error(m.lua, "invalid capture index %%%d", i + 1);
        *start = s;
        return e - s;
    }
    const ptrdiff_t length = m.captures[i].length;
    *start = m.captures[i].start;
    if (length == kUnfinished) luaL_error(m.lua, "unfinished capture");
    // A position goes onto the stack, counted from 1, while a text is handed over through `start`,
    // so that `AddReplacement` can copy it without making a Lua string.
    if (length == kPosition) lua_pushinteger(m.lua, m.captures[i].start - m.textStart + 1);
    return length;
}

void PushCapture(Matcher& m, int i, const char* s, const char* e) {
    const char* start = nullptr;
    const ptrdiff_t length = GetCapture(m, i, s, e, &start);
    if (length != kPosition) lua_pushlstring(m.lua, start, static_cast<size_t>(length));
}

int PushCaptures(Matcher& m, const char* s, const char* e) {
    // `find` passes null for `s`, as it has already pushed the bounds of the match and wants
    // nothing more when there are no captures.
    const int count = m.level == 0 && s ? 1 : m.level;
    luaL_checkstack(m.lua, count, "too many captures");
    for (int i = 0; i < count; ++i) PushCapture(m, i, s, e);
    return count;
}

// Turns a position counted from 1, or from the end if negative, into an offset: in a text of 5, 2
// gives 1 and -2 gives 3. Zero and anything before the start give 0. The result may exceed the
// length, which callers check.
size_t StartOffset(lua_Integer position, size_t length) {
    if (position > 0) return static_cast<size_t>(position) - 1;
    if (position == 0 || position < -static_cast<lua_Integer>(length)) return 0;
    return length + static_cast<size_t>(position);
}

bool HasSpecials(const char* p, size_t length) {
    for (size_t i = 0; i < length; ++i) {
        // `strchr` would find the terminator of kSpecials for a zero byte, so that is ruled out
        // first.
        if (p[i] != '\0' && std::strchr(kSpecials, p[i])) return true;
    }
    return false;
}

const char* FindPlain(Matcher& m, const char* s, size_t length, const char* p, size_t patternLength) {
    if (patternLength == 0) return s;
    if (patternLength > length) return nullptr;
    // The last place where the pattern still fits, which keeps `memcmp` inside the text. For "abd"
    // in "abcabd" it is offset 3, where the match is found after a failed try at 0.
    const char* const last = s + (length - patternLength);
    for (const char* at = s; at <= last; ++at) {
        at = static_cast<const char*>(std::memchr(at, *p, static_cast<size_t>(last - at) + 1));
        if (!at) return nullptr;
        m.Step(1 + static_cast<long>(patternLength / 64));
        if (std::memcmp(at + 1, p + 1, patternLength - 1) == 0) return at;
    }
    return nullptr;
}

int FindOrMatch(lua_State* lua, bool find) {
    size_t length = 0, patternLength = 0;
    const char* s = luaL_checklstring(lua, 1, &length);
    const char* p = luaL_checklstring(lua, 2, &patternLength);
    const size_t start = StartOffset(luaL_optinteger(lua, 3, 1), length);
    if (start > length) {
        luaL_pushfail(lua);
        return 1;
    }

    Matcher m;
    m.Prepare(lua, s, length, p, patternLength);
    if (find && (lua_toboolean(lua, 4) || !HasSpecials(p, patternLength))) {
        if (const char* found = FindPlain(m, s + start, length - start, p, patternLength)) {
            lua_pushinteger(lua, found - s + 1);
            lua_pushinteger(lua, static_cast<lua_Integer>(found - s + patternLength));
            return 2;
        }
        luaL_pushfail(lua);
        return 1;
    }

    // `Match` takes "^" as an ordinary character, so the anchor is cut off here. `gmatch` does not
    // do this, and there "^" matches itself.
    const bool anchored = *p == '^';
    if (anchored) m.Prepare(lua, s, length, ++p, --patternLength);
    const char* from = s + start;
    // The end of the text is tried too, since an empty match can lie there: "$" in "ab" gives 3
    // and 2.
    do {
        m.Again();
        if (const char* end = Match(m, from, p)) {
            if (!find) return PushCaptures(m, from, end);
            lua_pushinteger(lua, from - s + 1);
            lua_pushinteger(lua, end - s);
            return PushCaptures(m, nullptr, nullptr) + 2;
        }
    } while (from++ < m.textEnd && !anchored);
    luaL_pushfail(lua);
    return 1;
}

int Find(lua_State* lua) { return FindOrMatch(lua, true); }
int MatchText(lua_State* lua) { return FindOrMatch(lua, false); }

struct Iteration {
    Matcher matcher;
    const char* from;
    const char* pattern;
    const char* lastMatch;
};

int NextMatch(lua_State* lua) {
    auto& it = *static_cast<Iteration*>(lua_touserdata(lua, lua_upvalueindex(3)));
    Matcher& m = it.matcher;
    // The iterator may be called from another coroutine than the one that made it, and results and
    // errors belong to the running one.
    m.lua = lua;
    for (const char* from = it.from; from <= m.textEnd; ++from) {
        m.Again();
        const char* end = Match(m, from, it.pattern);
        // An empty match right where the last one ended is passed over. "%a*" on "ab c" gives "ab"
        // and "c", without an empty text after each.
        if (end && end != it.lastMatch) {
            it.from = it.lastMatch = end;
            return PushCaptures(m, from, end);
        }
    }
    return 0;
}

int MatchEach(lua_State* lua) {
    size_t length = 0, patternLength = 0;
    const char* s = luaL_checklstring(lua, 1, &length);
    const char* p = luaL_checklstring(lua, 2, &patternLength);
    size_t start = StartOffset(luaL_optinteger(lua, 3, 1), length);
    // One beyond the end, so that the iterator stops at its first call.
    if (start > length) start = length + 1;
    // The texts stay on the closure, so they live as long as it.
    lua_settop(lua, 2);
    auto* it = static_cast<Iteration*>(lua_newuserdatauv(lua, sizeof(Iteration), 0));
    it->matcher.Prepare(lua, s, length, p, patternLength);
    it->from = s + start;
    it->pattern = p;
    it->lastMatch = nullptr;
    lua_pushcclosure(lua, &NextMatch, 3);
    return 1;
}

void AddReplacement(Matcher& m, luaL_Buffer& buffer, const char* s, const char* e) {
    size_t length = 0;
    const char* text = lua_tolstring(m.lua, 3, &length);
    while (const auto* escape = static_cast<const char*>(std::memchr(text, kEscape, length))) {
        luaL_addlstring(&buffer, text, static_cast<size_t>(escape - text));
        const char* p = escape + 1;
        // After a "%" that ends the replacement this reads the zero byte, which leads to the error
        // below.
        if (*p == kEscape) {
            luaL_addchar(&buffer, *p);
        } else if (*p == '0') {
            luaL_addlstring(&buffer, s, static_cast<size_t>(e - s));
        } else if (std::isdigit(Byte(*p))) {
            const char* start = nullptr;
            const ptrdiff_t captured = GetCapture(m, *p - '1', s, e, &start);
            if (captured == kPosition) {
                // `GetCapture` has left the position on top of the stack, and this takes it off.
                luaL_addvalue(&buffer);
            } else {
                luaL_addlstring(&buffer, start, static_cast<size_t>(captured));
            }
        } else {
            luaL_error(m.lua, "invalid use of '%c' in replacement string", kEscape);
        }
        length -= static_cast<size_t>(p + 1 - text);
        text = p + 1;
    }
    luaL_addlstring(&buffer, text, length);
}

/// Gives whether the text changed.
bool AddValue(Matcher& m, luaL_Buffer& buffer, const char* s, const char* e, int kind) {
    lua_State* lua = m.lua;
    if (kind == LUA_TFUNCTION) {
        lua_pushvalue(lua, 3);
        lua_call(lua, PushCaptures(m, s, e), 1);
    } else if (kind == LUA_TTABLE) {
        PushCapture(m, 0, s, e);
        lua_gettable(lua, 3);
    } else {
        AddReplacement(m, buffer, s, e);
        return true;
    }
    // False or nil keeps the matched text. The match still counts towards the limit and the second
    // result.
    if (!lua_toboolean(lua, -1)) {
        lua_pop(lua, 1);
        luaL_addlstring(&buffer, s, static_cast<size_t>(e - s));
        return false;
    }
    if (!lua_isstring(lua, -1)) luaL_error(lua, "invalid replacement value (a %s)", luaL_typename(lua, -1));
    luaL_addvalue(&buffer);
    return true;
}

int Substitute(lua_State* lua) {
    size_t length = 0, patternLength = 0;
    const char* s = luaL_checklstring(lua, 1, &length);
    const char* p = luaL_checklstring(lua, 2, &patternLength);
    const int kind = lua_type(lua, 3);
    // By default one more than the length, the most matches there can be: an empty pattern matches
    // "hello" at 6 places.
    const lua_Integer most = luaL_optinteger(lua, 4, static_cast<lua_Integer>(length) + 1);
    luaL_argexpected(lua, kind == LUA_TNUMBER || kind == LUA_TSTRING || kind == LUA_TFUNCTION || kind == LUA_TTABLE, 3,
                     "string/function/table");

    luaL_Buffer buffer;
    luaL_buffinit(lua, &buffer);
    const bool anchored = *p == '^';
    if (anchored) {
        ++p;
        --patternLength;
    }
    Matcher m;
    m.Prepare(lua, s, length, p, patternLength);
    const char* lastMatch = nullptr;
    lua_Integer count = 0;
    bool changed = false;
    while (count < most) {
        m.Again();
        const char* end = Match(m, s, p);
        if (end && end != lastMatch) {
            ++count;
            // A long replacement for each of many matches makes a long text.
            const size_t before = luaL_bufflen(&buffer);
            // `AddValue` stands first so that it runs even when `changed` is already true.
            changed = AddValue(m, buffer, s, end, kind) || changed;
            m.Step(static_cast<long>(luaL_bufflen(&buffer) - before));
            s = lastMatch = end;
        } else if (s < m.textEnd) {
            luaL_addchar(&buffer, *s++);
        } else {
            break;
        }
        if (anchored) break;
    }
    // Without a change the original string is returned, and the buffer is left for Lua to drop
    // with the stack.
    if (changed) {
        luaL_addlstring(&buffer, s, static_cast<size_t>(m.textEnd - s));
        luaL_pushresult(&buffer);
    } else {
        lua_pushvalue(lua, 1);
    }
    lua_pushinteger(lua, count);
    return 2;
}

} // namespace

// The string library has to be open already, as its table is changed in place. Method calls such
// as `s:find(p)` look there too.
void Open(lua_State* lua, Charge charge) {
    constexpr luaL_Reg kFunctions[] = {
        {"find", &Find}, {"match", &MatchText}, {"gmatch", &MatchEach}, {"gsub", &Substitute}};
    lua_getglobal(lua, "string");
    for (const luaL_Reg& function : kFunctions) {
        lua_pushlightuserdata(lua, reinterpret_cast<void*>(charge));
        lua_pushcclosure(lua, function.func, 1);
        lua_setfield(lua, -2, function.name);
    }
    lua_pop(lua, 1);
}

} // namespace engine::patterns
