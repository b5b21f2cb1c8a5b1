/*
 * Builds Lua source text from typed values. WriteValue picks the form by shape, and the writers
 * for records, lists and maps return to it through WriteObject for their contents. Text is added
 * through Write and WriteLine, which share the tab count and the flag for a fresh line; each
 * OpenTable needs its CloseTable, or the indentation after it is off. Commas are added around a
 * value by whoever asks for it, not by the value's own writer.
 */
#include "game/core/lua/LuaWriter.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/app/Log.h"
#include "game/core/lua/LuaTypes.h"

namespace Trevalon {
namespace {

using Kind = Shape::Kind;

// Significant digits, few enough to hide binary rounding: the float 0.1, which is about
// 0.1000000015 as a double, is written as 0.1.
constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;

constexpr std::string_view kKeywords[] = {"and", "break", "do", "else", "elseif", "end", "false", "for", "function", "goto", "if", "in", "local", "nil", "not", "or", "repeat", "return", "then", "true", "until", "while"};

/// The characters that have an escape of their own, and what follows the backslash for each.
constexpr std::string_view kEscaped = "\a\b\t\n\v\f\r\"'\\";
// Matched to kEscaped by position, so both must keep the same order and length.
constexpr std::string_view kEscapes = "abtnvfr\"'\\";

bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c));
}

/// Lua has no names for the values that are no finite number, but it computes them alike everywhere.
std::string NumberText(double number, int digits) {
    if (std::isinf(number)) return number < 0 ? "-1/0" : "1/0";
    return std::isnan(number) ? "0/0" : fmt::format("{:.{}g}", number, digits);
}

std::string DecimalText(double number) {
    // The longest fixed form of a double, about 330 characters for very small numbers, fits here.
    // Without a precision, to_chars writes the fewest digits that read back as the same number:
    // 1e-7 becomes 0.0000001.
    char text[400];
    return {text, std::to_chars(text, std::end(text), number, std::chars_format::fixed).ptr};
}

// The Int key 3 gives [3] = , the text hp gives hp = , and the text end, a keyword, gives ["end"]
// = .
std::string KeyText(const Value& key, const Shape& shape) {
    if (shape.kind == Kind::Int) return fmt::format("[{}] = ", key.ToText());
    if (shape.kind != Kind::Text) return {};
    return LuaWriter::IsValidTableString(key.Text()) ? key.Text() + " = " : "[" + LuaWriter::ToLiteral(key.Text()) + "] = ";
}

} // namespace

void LuaWriter::Write(std::string_view str) {
    // Tabs are held back until a line gets its first text. CloseTable can thus lower the count
    // after the line break, and the closing brace stands one level further out.
    if (std::exchange(m_waitingForTabs, false)) m_text.append(m_tabs, '\t');
    m_text += str;
}

void LuaWriter::WriteLine(std::string_view str) {
    Write(str);
    m_text += '\n';
    m_waitingForTabs = true;
}

void LuaWriter::RemoveTab() {
    // The count must not fall below zero: append takes an unsigned number, and a negative one
    // would become huge.
    m_tabs = std::max(m_tabs - 1, 0);
}

void LuaWriter::WriteObject(const Value& obj, const Shape& shape, bool multiline, bool trailingComma) {
    WriteValue(obj, shape, multiline);
    if (!trailingComma) return;
    multiline ? WriteLine(", ") : Write(", ");
}

void LuaWriter::WriteProperty(const Instance& obj, const Member& property, bool multiline, bool trailingComma) {
    const Value value = obj.Get(property);
    // A nil property is left out, key and all; ReadClassData then leaves that property untouched.
    if (value.IsNil()) return;
    Write(KeyText(property.name, ShapeOf<std::string>()));
    WriteObject(value, *property.shape, multiline, trailingComma);
}

void LuaWriter::WriteProperty(const Instance& obj, std::string_view propertyName, bool multiline, bool trailingComma) {
    const Member* property = obj.GetType().FindMember(propertyName);
    if (!property || !property->isProperty) return Log::Info(fmt::format("ERROR {}", propertyName));
    WriteProperty(obj, *property, multiline, trailingComma);
}

bool LuaWriter::IsValidTableString(std::string_view key) {
    // The limit of 0x80 keeps names to ASCII under any C locale.
    const auto isNameCharacter = [](unsigned char c) { return c == '_' || (c < 0x80 && std::isalnum(c)); };
    return !key.empty() && !IsDigit(key.front()) && std::ranges::all_of(key, isNameCharacter) && std::ranges::count(kKeywords, key) == 0;
}

std::string LuaWriter::ToLiteral(std::string_view input) {
    std::string literal = "\"";
    for (size_t i = 0; i < input.size(); ++i) {
        const auto code = static_cast<unsigned char>(input[i]);
        if (const size_t escape = kEscaped.find(input[i]); escape != kEscaped.npos) {
            literal += {'\\', kEscapes[escape]};
        } else if (code == 0) {
            // A decimal escape would take a following digit for its own.
            literal += i + 1 < input.size() && IsDigit(input[i + 1]) ? "\\000" : "\\0";
        } else if (code < ' ' || code == 0x7f) {
            literal += fmt::format("\\u{{{:04x}}}", code);
        } else {
            // Bytes from 0x80 up are copied as they are, which keeps UTF-8 text intact.
            literal += input[i];
        }
    }
    return literal + '"';
}

void LuaWriter::WriteValue(const Value& obj, const Shape& shape, bool multiline) {
    if (obj.IsNil()) return Write("nil");
    // Decimal and Color32 are recognised by type and must come before the switch, which goes by
    // the kind.
    if (shape.type == &TypeOf<Decimal>()) return Write(DecimalText(obj.Number()));
    if (shape.type == &TypeOf<Color32>()) return WriteColor32(obj.As<Color32>());

    switch (shape.kind) {
    case Kind::Bool: return Write(obj.ToBool() ? "true" : "false");
    case Kind::Byte:
    case Kind::Int: return Write(obj.ToText());
    case Kind::Float: return Write(NumberText(obj.Number(), kFloatDigits));
    case Kind::Double: return Write(NumberText(obj.Number(), kDoubleDigits));
    case Kind::Text: return Write(ToLiteral(obj.Text()));
    case Kind::Enum: return Write(ToLiteral(shape.type->EnumName(obj.As<int64_t>())));
    case Kind::Vec2: return WriteVector2(obj.As<Vec2>());
    case Kind::Vec3: return WriteVector3(obj.As<Vec3>());
    case Kind::Vec4: return WriteVector4(obj.As<Vec4>());
    case Kind::Rect: return WriteRect(obj.As<Rect>());
    case Kind::Color: return WriteColor(obj.ToColor());
    case Kind::List:
        if (shape.type == &TypeOf<ArrayRank1>() || shape.type == &TypeOf<ArrayRank2>())
            return WriteArray(obj.GetTable(), shape, multiline);
        return WriteList(obj.GetTable(), shape, multiline);
    case Kind::Map: return WriteDictionary(obj.GetTable(), shape, multiline);
    case Kind::Struct:
    case Kind::SharedRecord: return WriteClass(obj, multiline);
    default: return Write("nil");
    }
}

void LuaWriter::WriteClass(const Value& record, bool multiline) {
    OpenTable(multiline);
    if (const auto custom = record.AsRecord<ICustomLuaSerializer>()) {
        // The record's own code writes what stands between the braces, and the attribute filter
        // below is not applied to it.
        custom->Serialize(*this);
    } else {
        const Instance obj = Instance::In(record).value();
        for (const Member* member : obj.GetType().Members()) {
            // The filter holds for nested records too, as they come through here with the same
            // writer.
            const bool isWanted = !m_requiredAttributeType || member->FindAttribute(*m_requiredAttributeType);
            if (member->isProperty && isWanted) WriteProperty(obj, *member, multiline, true);
        }
    }
    CloseTable();
}

void LuaWriter::WriteArray(const Table& array, const Shape& shape, bool multiline) {
    if (shape.type == &TypeOf<ArrayRank2>()) return WriteRows(array, *shape.element, multiline);
    OpenTable(multiline);
    WriteElements(array, shape, multiline);
    CloseTable();
}

void LuaWriter::WriteList(const Table& list, const Shape& shape, bool multiline) {
    OpenTable(multiline);
    WriteElements(list, shape, multiline);
    CloseTable();
}

void LuaWriter::WriteRows(const Table& rows, const Shape& rowShape, bool multiline) {
    OpenTable(multiline);
    for (const Value& row : rows.items) {
        // Each row opens with a line break even when multiline is false; that flag governs only
        // the outer brace and the elements.
        OpenTable(true);
        WriteElements(row.GetTable(), rowShape, multiline);
        CloseTable();
        // Addresses are compared because an earlier row may equal the last one.
        WriteLine(&row == &rows.items.back() ? "" : ",");
    }
    CloseTable();
}

void LuaWriter::WriteDictionary(const Table& dictionary, const Shape& shape, bool multiline) {
    OpenTable(multiline);
    for (const auto& [key, value] : dictionary.Pairs()) {
        Write(KeyText(key, *shape.key));
        WriteObject(value, *shape.element, multiline, true);
    }
    CloseTable();
}

void LuaWriter::WriteElements(const Table& list, const Shape& shape, bool multiline) {
    // Rows of an Array2D carry this rank as well, so {1, 2} stays without a final comma, where a
    // plain list becomes {1, 2, }.
    const bool isArray = shape.type == &TypeOf<ArrayRank1>();
    for (const Value& element : list.items) WriteObject(element, *shape.element, multiline, !isArray || &element != &list.items.back());
}

void LuaWriter::WriteColor(const Color& color) { WriteComponents({color.r, color.g, color.b, color.a}, 4); }

void LuaWriter::WriteColor32(const Color32& color) {
    Write(fmt::format("{{{}, {}, {}, {}}}", color.r, color.g, color.b, color.a));
}

void LuaWriter::WriteRect(const Rect& rect) { WriteComponents({rect.x, rect.y, rect.width, rect.height}, 4); }

void LuaWriter::WriteVector2(Vec2 vector) { WriteComponents({vector, 0, 0}, 2); }

void LuaWriter::WriteVector3(Vec3 vector) { WriteComponents({vector, 0}, 3); }

void LuaWriter::WriteVector4(Vec4 vector) { WriteComponents(vector, 4); }

void LuaWriter::WriteComponents(Vec4 components, int count) {
    Write("{");
    // Shorter vectors arrive padded with zeros, and count keeps the padding out of the text: the
    // Vec2 (1, 0.5) becomes {1, 0.5}.
    for (int i = 0; i < count; ++i) Write(NumberText(components[i], kFloatDigits) + (i + 1 < count ? ", " : "}"));
}

void LuaWriter::OpenTable(bool multiline) {
    multiline ? WriteLine("{") : Write("{");
    AddTab();
}

void LuaWriter::CloseTable() {
    RemoveTab();
    Write("}");
}

} // namespace Trevalon
