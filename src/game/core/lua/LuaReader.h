#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/reflect/Type.h"
#include "game/core/Prelude.h"

namespace Trevalon {

/// Turns what data scripts hand over into typed records. A table's keys name the record's writable properties, those
/// listed with `.Property` in its reflection table; fields and unknown keys are passed over.
///
/// It is lenient, unlike `Value::As`: a number property takes anything (a boolean as 1 or 0, the rest as 0), a boolean
/// one is also true for a number but zero, and a text or a record is cleared by a plain value of another kind. What
/// still cannot be read is logged with the property's name and throws `ValueError`; properties set until then stay set.
class LuaReader {
public:
    using CustomReader = std::function<Value(const Value& luaValue)>;

    /// T is a plain type, a record, a `shared_ptr` to one, or a list or map of any of these.
    template <class T> static T Read(const Value& luaValue) { return ConvertElement(luaValue, ShapeOf<T>()).template As<T>(); }

    /// Fills an existing object, by the table of its actual class.
    template <class T> static void ReadClassData(T* clrObject, const Value& luaTable) { ReadClassData(InstanceOf(clrObject), luaTable); }
    static void ReadClassData(std::optional<Instance> clrObject, const Value& luaTable);

    /// An absent key is read as nil, which clears the property.
    template <class T> static void ReadSingleProperty(T* clrObject, std::string_view propertyName, const Value& luaTable) {
        ReadSingleProperty(InstanceOf(clrObject), propertyName, luaTable);
    }
    static void ReadSingleProperty(std::optional<Instance> clrObject, std::string_view propertyName, const Value& luaTable);
    static void ReadProperty(const Instance& obj, const Value& propertyName, const Value& propertyValue);

    /// A new record of the class.
    static Value ReadClass(const Value& luaTable, const Type& type);
    /// The value in the form that a member of the shape takes; nil for "nothing".
    static Value Convert(const Value& luaValue, const Shape& shape);

    /// Takes the place of all built-in rules for T. The reader takes the Lua value and returns a T.
    template <class T, class Reader> static void AddCustomReader(Reader reader) {
        AddCustomReader(ShapeOf<T>(), [reader](const Value& luaValue) { return ToValue<T>(reader(luaValue)); });
    }
    template <class T> static void RemoveCustomReader() { RemoveCustomReader(ShapeOf<T>()); }
    static void AddCustomReader(const Shape& shape, CustomReader reader);
    static void RemoveCustomReader(const Shape& shape);

private:
    template <class T> static std::optional<Instance> InstanceOf(T* object) {
        return object ? std::optional(Instance::Of(*object)) : std::nullopt;
    }

    /// Convert, but "nothing" fails for a type that cannot be absent.
    static Value ConvertElement(const Value& luaValue, const Shape& shape);
    static Value ConvertTable(const Value& luaTable, const Shape& shape);
    static Value ReadList(const Table& luaTable, const Shape& shape);
    static Value ReadArray(const Table& luaTable, const Shape& shape);
    static Value ReadDictionary(const Table& luaTable, const Shape& shape);
};

} // namespace Trevalon
