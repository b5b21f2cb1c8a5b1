/*
 * Carries values between the host and Lua. Push copies plain values, tables, vectors and colours
 * into Lua, while objects, records and types go in as userdata whose metatable leads reads and
 * writes to reflection. Read copies a value out again under a byte budget. Functions cross both
 * ways, as closures over a host value or as a ScriptFunction, so calls can nest through both
 * sides. Open must run first, because it registers the metatable that host values need.
 */
#include "engine/script/LuaBridge.h"

#include <lauxlib.h>
#include <lua.h>

#include <cmath>
#include <map>

#include "engine/reflect/Type.h"
#include "engine/script/WrittenOrder.h"

namespace engine::lua_bridge {
namespace {

/// The metatable of the userdata that holds a host's `Value`.
constexpr const char* kHost = "host";
// ReadTable calls itself through Read for every level, so the depth is bounded. The outermost
// table has depth 0, which lets 151 tables nest.
constexpr int kMaxNesting = 150;

const Value& HostValue(lua_State* lua, int index) { return *static_cast<Value*>(luaL_checkudata(lua, index, kHost)); }

void PushHost(lua_State* lua, const Value& value) {
    // The Value is constructed inside memory that Lua owns. The metatable is attached afterwards,
    // so FreeHost can only meet a finished Value.
    std::construct_at(static_cast<Value*>(lua_newuserdatauv(lua, sizeof(Value), 0)), value);
    luaL_setmetatable(lua, kHost);
}

// Looked up again at every access, because a script can hold on to an object after the host has
// destroyed it.
Instance HostInstance(lua_State* lua, int index) {
    const auto instance = Instance::In(HostValue(lua, index));
    if (!instance) throw ValueError("the object has been destroyed");
    return *instance;
}

std::vector<Value> ReadArguments(lua_State* lua, int first) {
    std::vector<Value> arguments;
    for (int i = first, top = lua_gettop(lua); i <= top; ++i) arguments.push_back(Read(lua, i));
    return arguments;
}

int CallFunction(lua_State* lua) {
    return Translating(lua, [lua] {
        Push(lua, HostValue(lua, lua_upvalueindex(1)).Call(ReadArguments(lua, 1)));
        return 1;
    });
}

int CallMethod(lua_State* lua) {
    return Translating(lua, [lua] {
        const auto& method = *static_cast<const Method*>(lua_touserdata(lua, lua_upvalueindex(2)));
        // GetMember binds the very userdata that was indexed, so `thing:Move(1)` passes it again
        // as the first argument, and it is dropped. `thing.Move(1)` does not, and both calls reach
        // the method with just 1.
        const bool passesSelf = lua_rawequal(lua, 1, lua_upvalueindex(1));
        const std::vector<Value> arguments = ReadArguments(lua, passesSelf ? 2 : 1);
        Push(lua, HostInstance(lua, lua_upvalueindex(1)).Call(method, arguments));
        return 1;
    });
}

// Methods are tried before members, and members before enum values, so the earlier kind hides a
// later one of the same name. An unknown name is an error and not nil.
int GetMember(lua_State* lua) {
    return Translating(lua, [lua] {
        const Instance instance = HostInstance(lua, 1);
        const Type& type = instance.GetType();
        const char* name = luaL_checkstring(lua, 2);
        if (const Method* method = type.FindMethod(name)) {
            lua_pushvalue(lua, 1);
            lua_pushlightuserdata(lua, const_cast<Method*>(method));
            lua_pushcclosure(lua, &CallMethod, 2);
        } else if (const Member* member = type.FindMember(name)) {
            Push(lua, instance.Get(*member));
        } else if (const auto number = type.EnumValue(name)) {
            Push(lua, *number);
        } else {
            throw ValueError(type.Name() + " has no member " + name);
        }
        return 1;
    });
}

int SetMember(lua_State* lua) {
    return Translating(lua, [lua] {
        const Instance instance = HostInstance(lua, 1);
        const char* name = luaL_checkstring(lua, 2);
        if (instance.Set(name, Read(lua, 3))) return 0;
        throw ValueError(instance.GetType().Name() + " has no writable member " + name);
    });
}

// Every push makes a new userdata, so without this two references to one object would compare
// unequal. As table keys they still differ, since Lua does not use __eq there.
int CompareHosts(lua_State* lua) {
    lua_pushboolean(lua, HostValue(lua, 1) == HostValue(lua, 2));
    return 1;
}

int DescribeHost(lua_State* lua) {
    Push(lua, HostValue(lua, 1).ToText());
    return 1;
}

int FreeHost(lua_State* lua) {
    // Only the destructor runs here; Lua frees the memory itself.
    std::destroy_at(&HostValue(lua, 1));
    return 0;
}

/// Keeps a script's function alive for the host.
class ScriptFunction {
public:
    // The registry entry keeps the function from being collected. The state is held weakly, so a
    // function kept by the host does not keep the state open.
    ScriptFunction(lua_State* lua, int index) : m_state(LuaState::Impl::Of(lua).weak_from_this()) {
        lua_pushvalue(lua, index);
        m_reference = luaL_ref(lua, LUA_REGISTRYINDEX);
    }
    // A copy would release the same registry reference twice.
    ScriptFunction(const ScriptFunction&) = delete;

    ~ScriptFunction() {
        const auto state = m_state.lock();
        // Once the state is closed there is nothing left to release. The stack is checked with a
        // call that reports failure, since a Lua error raised here would have no protected call
        // around it.
        if (state && lua_checkstack(state->Lua(), 2)) luaL_unref(state->Lua(), LUA_REGISTRYINDEX, m_reference);
    }

    Value Call(std::span<const Value> arguments) const {
        // The locked pointer keeps the state alive until the call is over, even if the script
        // makes the host drop its last owner.
        const auto state = m_state.lock();
        if (!state) throw LuaError("the function's script state is closed");
        Value result;
        state->Protected([&](lua_State* lua) {
            lua_rawgeti(lua, LUA_REGISTRYINDEX, m_reference);
            for (const Value& argument : arguments) Push(lua, argument);
            lua_call(lua, static_cast<int>(arguments.size()), 1);
            result = Read(lua, -1);
        });
        return result;
    }

private:
    std::weak_ptr<LuaState::Impl> m_state;
    int m_reference;
};

/// Copies one value out of the state, within the state's own memory limit.
class Reader {
public:
    explicit Reader(lua_State* lua) : m_lua(lua), m_bytesLeft(LuaState::Impl::Of(lua).ByteLimit()) {}

    Value Read(int index, int depth) {
        Spend(sizeof(Value));
        switch (lua_type(m_lua, index)) {
            case LUA_TBOOLEAN: return lua_toboolean(m_lua, index) != 0;
            case LUA_TNUMBER:
                return lua_isinteger(m_lua, index) ? Value(lua_tointeger(m_lua, index)) : Value(lua_tonumber(m_lua, index));
            case LUA_TSTRING: return ReadText(index);
            // ReadTable pushes onto the stack, which would shift an index counted from the top.
            case LUA_TTABLE: return ReadTable(lua_absindex(m_lua, index), depth);
            case LUA_TFUNCTION:
                // Copies of the Function share one ScriptFunction, and the last of them to go
                // releases the reference.
                return Function([function = std::make_shared<ScriptFunction>(m_lua, index)](
                                    std::span<const Value> arguments) { return function->Call(arguments); });
            case LUA_TUSERDATA: return HostValue(m_lua, index);
            // Nil ends up here, and so does any other Lua type without a counterpart.
            default: return {};
        }
    }

private:
    void Spend(std::size_t bytes) {
        // Compared before subtracting, because the unsigned count would wrap around below zero.
        if (bytes > m_bytesLeft) throw ValueError("the value is too large");
        m_bytesLeft -= bytes;
    }

    Value ReadText(int index) {
        std::size_t length = 0;
        const char* text = lua_tolstring(m_lua, index, &length);
        Spend(length);
        // The host goes on to do something with the text, such as writing it to the log.
        LuaState::Impl::Of(m_lua).Charge(static_cast<long>(length));
        return std::string(text, length);
    }

    /// A table met twice is shared. One met inside itself is still nil then, which breaks the circle.
    Value ReadTable(int index, int depth) {
        // The entry stays valid while nested reads add more, since a std::map does not move its
        // elements.
        const auto [known, isNew] = m_tables.try_emplace(lua_topointer(m_lua, index));
        if (!isNew) return known->second;
        if (depth > kMaxNesting) throw ValueError("tables nest too deeply");

        Table table;
        const int listLength = written_order::ListLength(m_lua, index);
        written_order::PushKeys(m_lua, index);
        // The key list stays on the stack while its keys are taken in turn; lua_rawget replaces
        // each key with its value. For { 10, 20, x = 5 } with a list length of 2, 10 and 20 become
        // items and x = 5 an entry.
        for (int i = 1; lua_rawgeti(m_lua, -1, i) != LUA_TNIL; ++i) {
            Value key = i > listLength ? Read(-1, depth + 1) : Value();
            lua_rawget(m_lua, index);
            Value value = Read(-1, depth + 1);
            lua_pop(m_lua, 1);
            if (i > listLength) {
                table.entries.push_back({std::move(key), std::move(value)});
            } else {
                table.items.push_back(std::move(value));
            }
        }
        // Removes the nil that ended the loop and the key list.
        lua_pop(m_lua, 2);
        LuaState::Impl::Of(m_lua).Charge(static_cast<long>(table.Size()));
        return known->second = std::move(table);
    }

    lua_State* m_lua;
    std::size_t m_bytesLeft;
    std::map<const void*, Value> m_tables;
};

/// Whole numbers become integers, so that scripts print them without ".0".
void PushNumber(lua_State* lua, double number) {
    constexpr double kLargestExact = 9007199254740992.0;
    // Up to this bound a double holds every whole number exactly: 3.0 is pushed as 3, and 2.5
    // stays a float. NaN and infinity fail the first comparison, so they never reach the integer
    // cast.
    if (std::abs(number) <= kLargestExact && number == std::trunc(number)) {
        lua_pushinteger(lua, static_cast<lua_Integer>(number));
    } else {
        lua_pushnumber(lua, number);
    }
}

void PushTable(lua_State* lua, const Table& table) {
    lua_newtable(lua);
    const int index = lua_gettop(lua);
    // The second table, at index + 1, lists the keys in the order of Pairs, for Record to use.
    // Lua's own tables keep no such order.
    lua_newtable(lua);
    int count = 0;
    for (const auto& [key, value] : table.Pairs()) {
        Push(lua, key);
        lua_pushvalue(lua, -1);
        lua_rawseti(lua, index + 1, ++count);
        Push(lua, value);
        lua_rawset(lua, index);
    }
    written_order::Record(lua, index);
}

// The script gets a list of its own, such as { x, y, z }. Changing an element leaves the host's
// value as it was until the list is assigned back.
void PushParts(lua_State* lua, const Value& value) {
    if (value.GetKind() == Value::Kind::Vector) {
        const Vec3 vector = value.ToVector();
        return PushTable(lua, Table::List({vector.x, vector.y, vector.z}));
    }
    const Color color = value.ToColor();
    PushTable(lua, Table::List({color.r, color.g, color.b, color.a}));
}

} // namespace

void Open(lua_State* lua) {
    constexpr luaL_Reg kMetamethods[] = {{"__index", &GetMember},       {"__newindex", &SetMember}, {"__eq", &CompareHosts},
                                         {"__tostring", &DescribeHost}, {"__gc", &FreeHost},        {}};
    luaL_newmetatable(lua, kHost);
    luaL_setfuncs(lua, kMetamethods, 0);
    // With this field set, getmetatable gives a script false and setmetatable refuses the
    // userdata, so scripts cannot get at FreeHost and call it themselves.
    lua_pushboolean(lua, false);
    lua_setfield(lua, -2, "__metatable");
    lua_pop(lua, 1);
}

void Push(lua_State* lua, const Value& value) {
    using Kind = Value::Kind;
    // PushTable comes back here for each key and value while its own slots are still in use, so
    // every level asks for room anew.
    luaL_checkstack(lua, 8, "tables nest too deeply");
    switch (value.GetKind()) {
        case Kind::Nil: return lua_pushnil(lua);
        case Kind::Bool: return lua_pushboolean(lua, value.IsTruthy());
        case Kind::Short:
        case Kind::Int: return lua_pushinteger(lua, value.As<std::int64_t>());
        case Kind::Float:
        case Kind::Double: return PushNumber(lua, value.Number());
        case Kind::Text: lua_pushlstring(lua, value.Text().data(), value.Text().size()); return;
        case Kind::Vector:
        case Kind::Color: return PushParts(lua, value);
        case Kind::Table: return PushTable(lua, value.GetTable());
        // The userdata becomes the closure's first upvalue, where CallFunction finds it.
        case Kind::Function: PushHost(lua, value); return lua_pushcclosure(lua, &CallFunction, 1);
        // An empty handle arrives as nil, so a script can test for it with a plain `if`.
        case Kind::Object: return value.GetHandle() ? PushHost(lua, value) : lua_pushnil(lua);
        case Kind::Type:
        case Kind::Record: return PushHost(lua, value);
    }
}

Value Read(lua_State* lua, int index) { return Reader(lua).Read(index, 0); }

int Translating(lua_State* lua, const std::function<int()>& body) {
    try {
        return body();
    } catch (const std::exception& error) {
        // The message is passed as an argument and not as the format, so a percent sign in it
        // stays text.
        return luaL_error(lua, "%s", error.what());
    }
}

} // namespace engine::lua_bridge
