#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/Type.h"
#include "game/core/Prelude.h"
#include "game/core/lua/LuaTypes.h"

namespace Trevalon {

class LuaWriter;

/// Marks the properties to write, for LuaWriter::SetRequiredAttribute.
struct LuaSerializableAttribute {};

/// A record that writes what goes between its braces itself. Its reflection table names this as its base.
class ICustomLuaSerializer {
public:
    virtual ~ICustomLuaSerializer() = default;
    virtual void Serialize(LuaWriter& luaWriter) const = 0;
};

/// Writes values as Lua source that LuaReader reads back. Of a record it writes the properties that have a value.
class LuaWriter {
public:
    const std::string& ToString() const { return m_text; }

    /// These indent what starts a line.
    void Write(std::string_view str);
    void WriteLine(std::string_view str = {});
    void AddTab() { ++m_tabs; }
    void RemoveTab();

    /// From now on, writes only the properties that carry this attribute.
    void SetRequiredAttribute(const Type* attributeType) { m_requiredAttributeType = attributeType; }

    template <class T> void WriteObject(const T& obj, bool multiline = true, bool trailingComma = false) {
        WriteObject(ToValue(obj), ShapeOf<T>(), multiline, trailingComma);
    }
    void WriteObject(const Value& obj, const Shape& shape, bool multiline, bool trailingComma);
    void WriteProperty(const Instance& obj, const Member& property, bool multiline, bool trailingComma);
    void WriteProperty(const Instance& obj, std::string_view propertyName, bool multiline, bool trailingComma);

    /// The shape is the whole array's, of one or two dimensions. Its last element goes without a comma.
    void WriteArray(const Table& array, const Shape& shape, bool multiline);
    /// Every element and entry is followed by a comma, the last one too.
    void WriteList(const Table& list, const Shape& shape, bool multiline);
    void WriteDictionary(const Table& dictionary, const Shape& shape, bool multiline);
    /// These always stay on one line.
    void WriteColor(const Color& color);
    void WriteColor32(const Color32& color);
    void WriteRect(const Rect& rect);
    void WriteVector2(Vec2 vector);
    void WriteVector3(Vec3 vector);
    void WriteVector4(Vec4 vector);

    /// Whether a key can stand without brackets: a name that is no keyword.
    static bool IsValidTableString(std::string_view key);
    /// The text in double quotes, with escapes.
    static std::string ToLiteral(std::string_view input);

private:
    void WriteValue(const Value& obj, const Shape& shape, bool multiline);
    void WriteClass(const Value& record, bool multiline);
    void WriteRows(const Table& rows, const Shape& rowShape, bool multiline);
    void WriteElements(const Table& list, const Shape& shape, bool multiline);
    void WriteComponents(Vec4 components, int count);
    void OpenTable(bool multiline);
    void CloseTable();

    std::string m_text;
    const Type* m_requiredAttributeType = nullptr;
    int m_tabs = 0;
    bool m_waitingForTabs = true;
};

} // namespace Trevalon
