/*
 * Turns Lua values into the form that a C++ member expects, guided by its Shape. Convert is the
 * centre: it asks the custom readers first, then handles plain values itself and hands tables to
 * ConvertTable, whose readers for records, lists and maps lead back to Convert for their contents.
 * The custom readers are shared state and thus apply at every depth. Errors travel up as
 * exceptions, and ReadProperty logs the property on their way.
 */
#include "game/core/lua/LuaReader.h"

#include <cmath>
#include <map>
#include <tuple>

#include "engine/app/Log.h"
#include "game/core/lua/LuaTypes.h"

namespace Trevalon {
namespace {

using Kind = Shape::Kind;
using ShapeKey = std::tuple<Kind, const Type*, const Shape*, const Shape*>;

constexpr double kLargestDecimal = 7.922816251426433e28;

std::map<ShapeKey, LuaReader::CustomReader> customReaders;

/// A record has one reader, whether it is held by value or shared.
ShapeKey KeyOf(const Shape& shape) {
    // Element and key shapes are compared by address, so a reader is found only for a shape that
    // points to the same ones.
    return {shape.kind == Kind::SharedRecord ? Kind::Struct : shape.kind, shape.type, shape.element, shape.key};
}

double NumberOf(const Value& value) {
    if (value.IsBool()) return value.ToBool() ? 1 : 0;
    return value.IsNumber() ? value.Number() : 0;
}

int64_t WholeOf(double number) {
    return Value(number).As<int64_t>();
}

uint8_t LowByteOf(double number) {
    // Wraps and does not clamp: 300 becomes 44, and -1 becomes 255.
    return static_cast<uint8_t>(WholeOf(number));
}

Value ReadDecimal(const Value& value) {
    const double number = NumberOf(value);
    // The negated comparison also turns away NaN, for which <= is false; the bound itself still
    // passes.
    if (!(std::abs(number) <= kLargestDecimal)) value.ThrowExpected("a decimal number");
    return number;
}

Value ReadEnum(const std::string& name, const Type& type) {
    const auto member = type.EnumValue(name);
    if (!member) throw ValueError(fmt::format("{} has no member {}", type.Name(), name));
    return *member;
}

/// Positions 1 to `count`. Missing ones are 0, but for the fourth.
Vec4 ReadComponents(const Table& table, int count, float fourth = 0) {
    Vec4 components(0, 0, 0, fourth);
    for (int i = 0; i < count; ++i) {
        const Value& component = table.Get(i + 1);
        if (!component.IsNil()) components[i] = static_cast<float>(component.Number());
    }
    return components;
}

bool CanBeAbsent(const Shape& shape) {
    // For these shapes Convert can give nil though the type has no empty state. Numbers and
    // booleans need no case, since the built-in rules give them 0 or false.
    switch (shape.kind) {
    case Kind::Enum:
    case Kind::Vec2:
    case Kind::Vec3:
    case Kind::Vec4:
    case Kind::Color:
    case Kind::Rect: return false;
    default: return shape.type != &TypeOf<Color32>();
    }
}

} // namespace

void LuaReader::ReadClassData(std::optional<Instance> clrObject, const Value& luaTable) {
    if (!clrObject) return Log::Warning("LuaReader: method ReadObjectData called with null object.");
    if (!luaTable.IsTable()) return Log::Warning("LuaReader: method ReadObjectData called with null Lua table.");
    // Only keys in the table are visited, so a property it does not name keeps its value.
    for (const auto& [key, value] : luaTable.GetTable().Pairs()) ReadProperty(*clrObject, key, value);
}

void LuaReader::ReadSingleProperty(std::optional<Instance> clrObject, std::string_view propertyName, const Value& luaTable) {
    if (!clrObject) return Log::Warning("LuaReader: method ReadSingleProperty called with null object.");
    if (!luaTable.IsTable()) return Log::Warning("LuaReader: method ReadSingleProperty called with null Lua table.");
    ReadProperty(*clrObject, propertyName, luaTable[propertyName]);
}

void LuaReader::ReadProperty(const Instance& obj, const Value& propertyName, const Value& propertyValue) {
    try {
        const Member* property = obj.GetType().FindMember(propertyName.Text());
        if (property && property->isProperty && property->set) obj.Set(*property, Convert(propertyValue, *property->shape));
    } catch (const std::exception&) {
        Log::Info(fmt::format("LuaReader: could not define property \"{}\".", propertyName.IsText() ? propertyName.Text() : ""));
        // In nested records each level catches this again, so the log names the innermost property
        // first and then the ones that hold it.
        throw ValueError("");
    }
}

Value LuaReader::ReadClass(const Value& luaTable, const Type& type) {
    const Value record = type.Create();
    ReadClassData(Instance::In(record), luaTable);
    return record;
}

Value LuaReader::Convert(const Value& luaValue, const Shape& shape) {
    // A custom reader gets the raw value, nil included, before any built-in rule.
    if (const auto custom = customReaders.find(KeyOf(shape)); custom != customReaders.end()) return custom->second(luaValue);

    switch (shape.kind) {
    case Kind::Any: return luaValue;
    case Kind::Bool: return NumberOf(luaValue) != 0;
    case Kind::Int: return WholeOf(NumberOf(luaValue));
    case Kind::Byte: return LowByteOf(NumberOf(luaValue));
    case Kind::Float:
    case Kind::Double: return NumberOf(luaValue);
    default: break;
    }
    if (shape.type == &TypeOf<Decimal>()) return ReadDecimal(luaValue);
    if (luaValue.IsFunction()) return luaValue;
    if (luaValue.IsText() && shape.kind == Kind::Text) return luaValue;
    if (luaValue.IsText() && shape.kind == Kind::Enum) return ReadEnum(luaValue.Text(), *shape.type);
    // For a text property, the number 5 ends here as nil, while a table goes on to ConvertTable
    // and throws there.
    return luaValue.IsTable() ? ConvertTable(luaValue, shape) : Value();
}

Value LuaReader::ConvertTable(const Value& luaTable, const Shape& shape) {
    const Table& table = luaTable.GetTable();
    if (shape.type == &TypeOf<Color32>()) {
        // Channels count to 255 here, so a missing alpha is 255, and {10, 20} gives 10, 20, 0,
        // 255. Kind::Color below uses 1 instead.
        const Vec4 c = ReadComponents(table, 4, 255);
        return Color32{LowByteOf(c.r), LowByteOf(c.g), LowByteOf(c.b), LowByteOf(c.a)};
    }
    switch (shape.kind) {
    case Kind::Color: {
        const Vec4 c = ReadComponents(table, 4, 1);
        return Color{c.r, c.g, c.b, c.a};
    }
    case Kind::Vec2: return Vec2(ReadComponents(table, 2));
    case Kind::Vec3: return Vec3(ReadComponents(table, 3));
    case Kind::Vec4:
    case Kind::Rect: return ReadComponents(table, 4);
    case Kind::List: return shape.type == &TypeOf<ArrayRank2>() ? ReadArray(table, shape) : ReadList(table, shape);
    case Kind::Map: return ReadDictionary(table, shape);
    case Kind::Struct:
    case Kind::SharedRecord: return ReadClass(luaTable, *shape.type);
    // Nil and no throw: ConvertElement makes it an error for list items and map entries, while
    // ReadProperty passes it on to Set.
    case Kind::Enum: return {};
    default: luaTable.ThrowExpected("something other than a table");
    }
}

Value LuaReader::ConvertElement(const Value& luaValue, const Shape& shape) {
    Value element = Convert(luaValue, shape);
    if (element.IsNil() && !CanBeAbsent(shape)) luaValue.ThrowExpected(shape.kind == Kind::Enum ? "a member's name" : "a table");
    return element;
}

Value LuaReader::ReadList(const Table& luaTable, const Shape& shape) {
    Table list;
    for (const Value& value : luaTable.Values()) list.items.push_back(ConvertElement(value, *shape.element));
    return list;
}

Value LuaReader::ReadArray(const Table& luaTable, const Shape& shape) {
    size_t width = 0;
    // The longest row sets the width, so all rows must be measured before the first is padded.
    // Rows of 3 and 1 elements give a width of 3, and the second is filled up with two nil values.
    for (const Value& row : luaTable.Values()) width = std::max(width, row.GetTable().Size());

    Table rows;
    for (const Value& row : luaTable.Values()) {
        Table padded = ReadList(row.GetTable(), *shape.element).GetTable();
        padded.items.resize(width);
        rows.items.emplace_back(std::move(padded));
    }
    return rows;
}

Value LuaReader::ReadDictionary(const Table& luaTable, const Shape& shape) {
    Table dictionary;
    for (const auto& [luaKey, value] : luaTable.Pairs()) {
        const Value key = ConvertElement(luaKey, *shape.key);
        // In a map with text keys, the numeric key 5 converts to nil, and its entry is left out
        // without an error.
        if (!key.IsNil()) dictionary.Set(key, ConvertElement(value, *shape.element));
    }
    return dictionary;
}

void LuaReader::AddCustomReader(const Shape& shape, CustomReader reader) {
    // An empty function is ignored, since calling it in Convert would throw. A second reader for
    // the same shape replaces the first.
    if (reader) customReaders[KeyOf(shape)] = std::move(reader);
}

void LuaReader::RemoveCustomReader(const Shape& shape) {
    customReaders.erase(KeyOf(shape));
}

} // namespace Trevalon
