#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/app/Math.h"
#include "engine/reflect/Object.h"

namespace engine {

class Table;
class Value;

/// How a C++ type enters and leaves a `Value`; see ValueTraits.h, which also says how to add a type.
template <class T>
struct ValueTraits;

/// A value was not of the kind that its reader needs.
struct ValueError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A function of the host or of a script. Failures are exceptions.
using Function = std::function<Value(std::span<const Value>)>;

/// A shared plain object together with its actual class.
struct Record {
    std::shared_ptr<void> data;
    const Type* type = nullptr;

    /// The object as a `base`, or null when it is none. Bases are known from the reflection tables.
    void* As(const Type& base) const;
};

/// The one dynamic value: event senders, show data, call arguments, and everything read from or handed to Lua.
/// Nearly any type converts to it implicitly. Tables, records and functions are shared by copies.
class Value {
public:
    /// The four kinds of number are kept apart because peers see them; every reader takes any of them.
    enum class Kind {
        Nil,
        Bool,
        Short,
        Int,
        Float,
        Double,
        Text,
        Vector,
        Color,
        Object,
        Type,
        Table,
        Function,
        Record
    };

    Value();
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    Value(std::nullptr_t);
    Value(const char* text);
    Value(std::string text);
    Value(std::string_view text);
    Value(const Type& type);
    Value(Table table);
    Value(Function function);
    Value(Record record);
    explicit Value(Handle object);

    /// Numbers, enums, vectors, handles, pointers to objects, `shared_ptr`s, `optional`s, lists and maps.
    template <class T>
    requires ValueTraits<T>::kImplicit Value(const T& value) : Value(ValueTraits<T>::To(value)) {}

    Kind GetKind() const { return static_cast<Kind>(m_data.index()); }
    bool IsNil() const { return GetKind() == Kind::Nil; }
    bool IsBool() const { return GetKind() == Kind::Bool; }
    bool IsNumber() const { return GetKind() >= Kind::Short && GetKind() <= Kind::Double; }
    bool IsText() const { return GetKind() == Kind::Text; }
    bool IsTable() const { return GetKind() == Kind::Table; }
    bool IsFunction() const { return GetKind() == Kind::Function; }
    /// As in Lua: everything but nil and false.
    bool IsTruthy() const;

    /// The value as a `T`. Nil gives an empty `T`; a value of another kind throws `ValueError`. Text and numbers are
    /// never taken for each other. Integers are cut toward zero and clamped, and NaN gives 0.
    template <class T>
    T As() const {
        return ValueTraits<T>::From(*this);
    }
    /// The object when it lives and is a `T`, else empty.
    template <class T>
    Ref<T> AsObject() const {
        return dynamic_cast<T*>(GetHandle().Target());
    }
    /// The shared record when it is a `T`, else null.
    template <class T>
    std::shared_ptr<T> AsRecord() const;

    /// These throw `ValueError` for another kind.
    double Number() const;
    const std::string& Text() const;
    const Table& GetTable() const;
    Value Call(std::span<const Value> arguments = {}) const;

    /// These are empty for another kind.
    Handle GetHandle() const;
    const Record* GetRecord() const;
    const Type* GetType() const;

    /// A table's entry; nil when there is none or this is no table.
    const Value& operator[](std::string_view key) const;

    /// For people: whole numbers without ".0", texts as they are, a short description of anything else.
    std::string ToText() const;

    /// Numbers, texts, vectors and colours by value; all else by identity.
    bool operator==(const Value& other) const;

    static Value FromBool(bool value);
    static Value FromShort(std::int16_t value);
    static Value FromInt(std::int64_t value);
    static Value FromFloat(float value);
    static Value FromDouble(double value);
    static Value FromVector(Vec3 value);
    static Value FromColor(Color value);

    /// The conversions behind `As`.
    bool ToBool() const;
    std::int64_t ToInt(std::int64_t min, std::int64_t max) const;
    /// From a vector, from {x, y, z} with any tail left out, or from one number for all.
    Vec3 ToVector() const;
    /// From a colour, from {r, g, b, a}, or from "#rrggbb" or "#rrggbbaa".
    Color ToColor() const;
    [[noreturn]] void ThrowExpected(std::string_view what) const;

private:
    template <class T>
    static Value Holding(T data);

    std::variant<std::monostate, bool, std::int16_t, std::int64_t, float, double, std::string, Vec3, Color, Handle,
                 const Type*, std::shared_ptr<const Table>, std::shared_ptr<const Function>, Record>
        m_data;
};

/// A list and a map in one, like a Lua table: the list part first, then the keyed entries in the order of writing.
class Table {
public:
    struct Entry {
        Value key;
        Value value;
    };

    std::vector<Value> items;
    std::vector<Entry> entries;

    Table();
    /// `Table{{"view", view}, {"place", 2}}`
    Table(std::initializer_list<Entry> keyed);
    static Table List(std::vector<Value> items);

    /// Nil when absent. A whole number from 1 also finds the list part.
    const Value& Get(const Value& key) const;
    const Value& operator[](std::string_view key) const;
    /// A key that is there keeps its place.
    void Set(Value key, Value value);

    /// Both parts in order, the list part under the keys 1, 2, ...
    std::vector<Entry> Pairs() const;
    std::vector<Value> Values() const;
    std::size_t Size() const { return items.size() + entries.size(); }
};

} // namespace engine

#include "engine/reflect/ValueTraits.h"
