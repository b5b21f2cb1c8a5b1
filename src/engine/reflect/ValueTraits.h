/*
 * Defines how C++ types turn into a Value and back, chosen at compile time by specialising
 * ValueTraits. To builds the value, From reads it or throws ValueError, MakeShape describes the
 * type to readers at run time, and kImplicit decides whether Value's converting constructor
 * accepts the type. Traits of containers, optionals and callbacks call those of their elements, so
 * nested types work without further code. Value.h includes this header at its end and this one
 * includes Value.h first, so Value and Table are complete here whichever of the two is included.
 */
#pragma once

#include <limits>
#include <map>

#include "engine/reflect/Value.h"

namespace engine {

const Type& TypeOf(const std::type_info& info);

/// The table of a class or enum. One that was never registered has an empty table under its C++ name.
template <class T>
const Type& TypeOf() {
    // The lookup runs once for T and its reference is kept, so the table must stay at its address
    // from then on.
    static const Type& type = TypeOf(typeid(T));
    return type;
}

/// What a reader needs to know of a field's declared type.
struct Shape {
    enum class Kind {
        Bool,
        Byte,
        Int,
        Float,
        Double,
        Text,
        Enum,
        Vec2,
        Vec3,
        Vec4,
        Color,
        Rect,
        List,
        Map,
        Object,       ///< a `Ref`
        Struct,       ///< a record held by value
        SharedRecord, ///< a `shared_ptr`
        Function,
        Any,    ///< a `Value`
        Custom, ///< its traits do all the reading
    };
    // Decides which of the pointers below are set; those that do not apply stay null.
    Kind kind;
    /// The enum, object, record or custom type.
    const Type* type = nullptr;
    /// Of a list or a map.
    const Shape* element = nullptr;
    // Set for maps only. A map from text to float has kind Map, a Float element and a Text key.
    const Shape* key = nullptr;
};

// Keeps one shape per type in static storage. Lists and maps point to the shapes of their
// elements, so these must not be temporaries.
template <class T>
const Shape& ShapeOf() {
    static const Shape shape = ValueTraits<T>::MakeShape();
    return shape;
}

namespace detail {
std::int64_t EnumFromValue(const Value& value, const Type& type);
// Throws unless the value is a record of the type or of a class derived from it. The result is not
// null and belongs to the record.
void* RecordFromValue(const Value& value, const Type& type);
Record MakeRecord(std::shared_ptr<void> owner, void* whole, const std::type_info& actual, const Type& declared);
Vec4 Vec4FromValue(const Value& value);
Value Vec4ToValue(Vec4 value);
[[noreturn]] void ThrowNotA(const Value& value, const Type& type);

// Base for types that a kind alone describes; the derived traits add To and From.
template <Shape::Kind kind>
struct PlainTraits {
    static constexpr bool kImplicit = true;
    static Shape MakeShape() { return {kind}; }
};

/// For the types that `Value` has a constructor of its own for.
template <class T, Shape::Kind kind>
struct NativeTraits {
    static constexpr bool kImplicit = false;
    static Shape MakeShape() { return {kind}; }
    // Converts through the constructor that Value has for T, and so follows its rules, such as an
    // empty function becoming nil.
    static Value To(const T& value) { return value; }
};
} // namespace detail

/// Any other class travels as a copy in a record, and only on request: `ToValue(x)`. A type that templates write in a
/// form of its own, as a sprite is written by its id, specialises these traits on top of `CustomTraits`.
template <class T>
struct ValueTraits {
    static constexpr bool kImplicit = false;
    static Shape MakeShape() { return {Shape::Kind::Struct, &TypeOf<T>()}; }
    // Copies the object into a new record on each call, so two values made from one object are
    // unequal and later changes to the original do not show.
    static Value To(const T& value) { return Record{std::make_shared<T>(value), &TypeOf<T>()}; }
    static T From(const Value& value) {
        // The result is a copy again. Nil needs a default constructor of T, and a record of a
        // derived class is cut down to its T part.
        return value.IsNil() ? T{} : *static_cast<T*>(detail::RecordFromValue(value, TypeOf<T>()));
    }
};

/// The specialisation adds `static Value To(const T&)` and `static T From(const Value&)`.
template <class T>
struct CustomTraits {
    // Types with these traits convert to Value without ToValue, unlike the plain classes above.
    static constexpr bool kImplicit = true;
    static Shape MakeShape() { return {Shape::Kind::Custom, &TypeOf<T>()}; }
};

// Also works for types whose kImplicit is false, and is the way to put a plain class into a value.
template <class T>
Value ToValue(const T& value) {
    return ValueTraits<T>::To(value);
}

template <>
struct ValueTraits<Value> : detail::NativeTraits<Value, Shape::Kind::Any> {
    // Takes any kind, nil included, and so cannot fail.
    static Value From(const Value& value) { return value; }
};

template <>
struct ValueTraits<bool> : detail::PlainTraits<Shape::Kind::Bool> {
    static Value To(bool value) { return Value::FromBool(value); }
    static bool From(const Value& value) { return value.ToBool(); }
};

// Covers the integer types except bool, which has its own specialisation. Those of one byte,
// signed or not, get the Byte shape.
template <std::integral T>
struct ValueTraits<T> : detail::PlainTraits<sizeof(T) == 1 ? Shape::Kind::Byte : Shape::Kind::Int> {
    static Value To(T value) {
        // Only int16_t stays a Short; the other widths are widened to Int.
        if constexpr (std::is_same_v<T, std::int16_t>) return Value::FromShort(value);
        return Value::FromInt(static_cast<std::int64_t>(value));
    }
    static T From(const Value& value) {
        using Limits = std::numeric_limits<std::conditional_t<sizeof(T) == 8, std::int64_t, T>>;
        // Clamps to the range of T, so 300 read as uint8_t gives 255 and -5 gives 0. Eight-byte
        // types use the limits of int64_t, the widest that ToInt can return, so an unsigned one
        // reads at most 2^63 - 1.
        return static_cast<T>(value.ToInt(std::is_signed_v<T> ? Limits::min() : 0, Limits::max()));
    }
};

template <>
struct ValueTraits<float> : detail::PlainTraits<Shape::Kind::Float> {
    static Value To(float value) { return Value::FromFloat(value); }
    // Nil gives 0, but a text throws even when it spells a number.
    static float From(const Value& value) { return value.IsNil() ? 0 : static_cast<float>(value.Number()); }
};

template <>
struct ValueTraits<double> : detail::PlainTraits<Shape::Kind::Double> {
    static Value To(double value) { return Value::FromDouble(value); }
    static double From(const Value& value) { return value.IsNil() ? 0 : value.Number(); }
};

/// An enum travels as its number and is also read from a member's name.
template <class T>
requires std::is_enum_v<T>
struct ValueTraits<T> {
    static constexpr bool kImplicit = true;
    static Shape MakeShape() { return {Shape::Kind::Enum, &TypeOf<T>()}; }
    static Value To(T value) { return Value::FromInt(static_cast<std::int64_t>(value)); }
    // A name that the enum's table does not have throws; a number is cast without a check.
    static T From(const Value& value) { return static_cast<T>(detail::EnumFromValue(value, TypeOf<T>())); }
};

template <>
struct ValueTraits<std::string> : detail::NativeTraits<std::string, Shape::Kind::Text> {
    static std::string From(const Value& value) { return value.IsNil() ? std::string() : value.Text(); }
};

/// Only for parameters and constants: the view points into the value.
template <>
struct ValueTraits<std::string_view> : detail::NativeTraits<std::string_view, Shape::Kind::Text> {
    static std::string_view From(const Value& value) { return value.IsNil() ? std::string_view() : value.Text(); }
};

// There is no From, so a C string can become a value but cannot be read back as one.
template <>
struct ValueTraits<const char*> : detail::NativeTraits<const char*, Shape::Kind::Text> {};

template <>
struct ValueTraits<Vec2> : detail::PlainTraits<Shape::Kind::Vec2> {
    // Travels as a three-part vector with z = 0, so it compares equal to a Vec3 with the same x
    // and y.
    static Value To(Vec2 value) { return Value::FromVector({value, 0}); }
    // The z part is dropped, and a single number fills both x and y.
    static Vec2 From(const Value& value) { return value.ToVector(); }
};

template <>
struct ValueTraits<Vec3> : detail::PlainTraits<Shape::Kind::Vec3> {
    static Value To(Vec3 value) { return Value::FromVector(value); }
    static Vec3 From(const Value& value) { return value.ToVector(); }
};

template <>
struct ValueTraits<Vec4> : detail::PlainTraits<Shape::Kind::Vec4> {
    // Becomes a table of four numbers, not a value of kind Vector. Tables compare by identity, so
    // two values made from equal Vec4s are unequal.
    static Value To(Vec4 value) { return detail::Vec4ToValue(value); }
    static Vec4 From(const Value& value) { return detail::Vec4FromValue(value); }
};

template <>
struct ValueTraits<Rect> : detail::PlainTraits<Shape::Kind::Rect> {
    // The four numbers stand in the order x, y, width, height, and From relies on the same order.
    static Value To(const Rect& r) { return detail::Vec4ToValue({r.x, r.y, r.width, r.height}); }
    static Rect From(const Value& value) {
        const Vec4 v = detail::Vec4FromValue(value);
        return {v.x, v.y, v.z, v.w};
    }
};

template <>
struct ValueTraits<Color> : detail::PlainTraits<Shape::Kind::Color> {
    static Value To(Color value) { return Value::FromColor(value); }
    static Color From(const Value& value) { return value.ToColor(); }
};

template <>
struct ValueTraits<Table> : detail::NativeTraits<Table, Shape::Kind::Any> {
    // Copies the list and the entries, so the caller may change its table without touching the
    // shared one. Tables nested inside are still shared.
    static Table From(const Value& value) { return value.IsNil() ? Table() : value.GetTable(); }
};

template <>
struct ValueTraits<Function> : detail::NativeTraits<Function, Shape::Kind::Function> {
    static Function From(const Value& value) {
        if (value.IsNil()) return {};
        // Checked here so that a wrong kind fails on reading and not at some later call.
        if (!value.IsFunction()) value.ThrowExpected("a function");
        // The wrapper holds a copy of the value, which keeps the function alive for as long as the
        // wrapper exists.
        return [value](std::span<const Value> arguments) { return value.Call(arguments); };
    }
};

/// A callback of the host travels as a function, and a script's function can stand in for one.
template <class... Parameters>
struct ValueTraits<std::function<void(Parameters...)>> : detail::PlainTraits<Shape::Kind::Function> {
    using Callback = std::function<void(Parameters...)>;
    static Value To(const Callback& callback) {
        // An empty callback becomes nil and so comes back as an empty one.
        if (!callback) return {};
        return Function([callback](std::span<const Value> given) {
            std::vector<Value> arguments(given.begin(), given.end());
            // Evens out the number of arguments: extra ones are dropped and missing ones are nil,
            // which reads as an empty parameter. A callback with two parameters can thus be called
            // with one value or with three.
            arguments.resize(sizeof...(Parameters));
            [&]<std::size_t... i>(std::index_sequence<i...>) {
                // The arguments are read before the callback runs, so a value of a wrong kind
                // throws without calling it. Views read from texts point into the vector above and
                // end with this call.
                callback(arguments[i].template As<std::remove_cvref_t<Parameters>>()...);
            }
            (std::index_sequence_for<Parameters...>());
            return Value();
        });
    }
    static Callback From(const Value& value) {
        if (value.IsNil()) return {};
        // Reading the function now reports a wrong kind at once. The wrapper keeps it alive and
        // discards what it returns.
        return [function = value.As<Function>()](Parameters... arguments) {
            function(std::vector<Value>{ToValue(arguments)...});
        };
    }
};

template <class T>
struct ValueTraits<Ref<T>> {
    static constexpr bool kImplicit = true;
    static Shape MakeShape() { return {Shape::Kind::Object, &TypeOf<T>()}; }
    // Passes the handle alone; an id of 0 makes the value nil.
    static Value To(const Ref<T>& ref) { return Value(static_cast<const Handle&>(ref)); }
    // Nil and a destroyed object both give an empty Ref. A live object of another class throws,
    // and so does a value of another kind.
    static Ref<T> From(const Value& value) {
        const Ref<T> ref = value.AsObject<T>();
        // The value still has the kind Object although its handle no longer finds one. Without
        // this test, reading a reference to a destroyed object would throw.
        const bool isGone = value.GetKind() == Value::Kind::Object && !value.GetHandle();
        if (!ref && !isGone && !value.IsNil()) detail::ThrowNotA(value, TypeOf<T>());
        return ref;
    }
};

template <class T>
requires std::is_base_of_v<Object, T>
struct ValueTraits<T*> : ValueTraits<Ref<std::remove_const_t<T>>> {
    // Only To differs from the traits of Ref; shape and reading are inherited.
    static Value To(T* object) { return Value(Handle(object)); }
};

template <class T>
struct ValueTraits<std::shared_ptr<T>> {
    using Plain = std::remove_const_t<T>;
    static constexpr bool kImplicit = true;
    static Shape MakeShape() { return {Shape::Kind::SharedRecord, &TypeOf<Plain>()}; }
    static Value To(const std::shared_ptr<T>& shared) {
        if (!shared) return {};
        // Record holds a pointer to void that is not const, so the const is taken off here and
        // does not survive the trip: the value can also be read as a shared_ptr to a T that is not
        // const.
        const auto record = std::const_pointer_cast<Plain>(shared);
        if constexpr (std::is_polymorphic_v<T>) {
            Plain& object = *record;
            // For a polymorphic class typeid gives the actual class and dynamic_cast to void the
            // start of the complete object. A shared_ptr to a base therefore arrives as its
            // derived class, if that one is registered under the base.
            return detail::MakeRecord(record, dynamic_cast<void*>(&object), typeid(object), TypeOf<Plain>());
        } else {
            return Record{record, &TypeOf<Plain>()};
        }
    }
    static std::shared_ptr<T> From(const Value& value) {
        if (value.IsNil()) return nullptr;
        // Moves the address from the recorded class to T. Reading data directly as a T would be
        // wrong where the base lies at another offset.
        auto* object = static_cast<T*>(detail::RecordFromValue(value, TypeOf<Plain>()));
        // Shares ownership with the record while pointing to its T part.
        return {value.GetRecord()->data, object};
    }
};

template <class T>
struct ValueTraits<std::optional<T>> {
    // Follows T, except for std::string: Value takes that through a constructor of its own but has
    // none for the optional.
    static constexpr bool kImplicit = ValueTraits<T>::kImplicit || std::is_same_v<T, std::string>;
    // Has the shape of T itself, so the shape does not tell a reader that the value may be absent.
    static Shape MakeShape() { return ShapeOf<T>(); }
    static Value To(const std::optional<T>& value) { return value ? ToValue<T>(*value) : Value(); }
    // Nil means absent. A present 0 or empty text stays a value.
    static std::optional<T> From(const Value& value) {
        return value.IsNil() ? std::nullopt : std::optional<T>(value.As<T>());
    }
};

template <class T>
struct ValueTraits<std::vector<T>> {
    // A vector of Value has to go through ToValue or Table::List explicitly.
    static constexpr bool kImplicit = !std::is_same_v<T, Value>;
    static Shape MakeShape() { return {Shape::Kind::List, nullptr, &ShapeOf<T>()}; }
    static Value To(const std::vector<T>& list) {
        Table table;
        for (const T& item : list) table.items.push_back(ToValue<T>(item));
        return table;
    }
    static std::vector<T> From(const Value& value) {
        std::vector<T> list;
        if (value.IsNil()) return list;
        // Keyed entries are read as well, after the list part and without their keys: {1, 2, a =
        // 3} gives 1, 2, 3. One element of a wrong kind makes the whole read throw.
        for (const Value& item : value.GetTable().Values()) list.push_back(item.As<T>());
        return list;
    }
};

namespace detail {
// Serves both std::map and a vector of pairs; Map must offer insert with a position.
template <class Map, class K, class V>
struct MapTraits {
    static constexpr bool kImplicit = true;
    static Shape MakeShape() { return {Shape::Kind::Map, nullptr, &ShapeOf<V>(), &ShapeOf<K>()}; }
    static Value To(const Map& map) {
        Table table;
        // Pairs go to the keyed entries even if their keys are 1, 2, 3, so the list part stays
        // empty.
        for (const auto& [key, item] : map) table.entries.push_back({ToValue<K>(key), ToValue<V>(item)});
        return table;
    }
    static Map From(const Value& value) {
        Map map;
        if (value.IsNil()) return map;
        for (const auto& [key, item] : value.GetTable().Pairs()) {
            // Inserting at the end appends to a vector of pairs, which keeps order and duplicates.
            // In a std::map the position is a mere hint, and the first of two equal keys stays.
            // List items come with number keys, so reading them into a map with text keys throws.
            map.insert(map.end(), {key.template As<K>(), item.template As<V>()});
        }
        return map;
    }
};
} // namespace detail

template <class K, class V, class Less>
struct ValueTraits<std::map<K, V, Less>> : detail::MapTraits<std::map<K, V, Less>, K, V> {};

/// A map that keeps the order of writing.
template <class K, class V>
struct ValueTraits<std::vector<std::pair<K, V>>> : detail::MapTraits<std::vector<std::pair<K, V>>, K, V> {};

template <class T>
std::shared_ptr<T> Value::AsRecord() const {
    // Follows the path of the shared_ptr traits, but gives null where those throw.
    const Record* record = GetRecord();
    T* object = record ? static_cast<T*>(record->As(TypeOf<T>())) : nullptr;
    return object ? std::shared_ptr<T>(record->data, object) : nullptr;
}

} // namespace engine
