/*
 * Stores, compares and converts the dynamic Value and its Table. A value's kind is the index of
 * the alternative held in m_data, so whatever a constructor stores decides the kind, and readers
 * check it before taking the data out. As goes through the traits of the wanted type, which come
 * back here to Number, Text, ToInt, ToVector and the like; these end in ThrowExpected on a wrong
 * kind. Failed lookups return one shared nil, which Table::Set relies on to tell an absent key
 * from a present one. The detail functions do the work of the traits that needs no template.
 */
#include "engine/reflect/Value.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "engine/reflect/Type.h"

namespace engine {
namespace {

// One object serves all failed lookups. Its address means "not found", so a lookup can return a
// reference, and a nil stored in a table still differs from a missing entry.
const Value& Nil() {
    static const Value nil;
    return nil;
}

/// A vector's part, written by position or by name.
float Part(const Table& table, std::size_t index, std::string_view name, float fallback = 0) {
    // Position wins over name, and the two may be mixed: in {1, y = 2} x comes from the list,
    // while y has index 1, past the list's end, and is looked up by name. A part that is neither
    // nil nor a number throws.
    const Value& part = index < table.items.size() ? table.items[index] : table[name];
    return part.IsNil() ? fallback : part.As<float>();
}

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t bits = 0;
    // Parsing stops at the first character that is no hex digit, so a leftover rejects the whole
    // text. At most eight digits get here, which fit into 32 bits.
    if (std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end()) return std::nullopt;
    // Six digits move up by one byte to make room for a full alpha: "#ff8000" becomes 0xff8000ff,
    // which gives 1, 128/255, 0 and 1.
    if (text.size() == 7) bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

} // namespace

// The pointer owns nothing; it is good only while some share of data is alive.
void* Record::As(const Type& base) const { return type ? type->Upcast(data.get(), base) : nullptr; }

Value::Value() = default;
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

// Through a copy, because `other` may lie in the table that this value is about to let go.
Value& Value::operator=(const Value& other) { return *this = Value(other); }

Value::Value(std::nullptr_t) {}
Value::Value(const char* text) {
    // A null pointer leaves the value nil. Empty functions, records without data and handles with
    // id 0 are likewise turned into nil below, so a value of those kinds has something to refer
    // to.
    if (text) m_data = std::string(text);
}
Value::Value(std::string text) : m_data(std::move(text)) {}
Value::Value(std::string_view text) : m_data(std::string(text)) {}
// Only the address is kept, so the type must outlive the value.
Value::Value(const Type& type) : m_data(&type) {}
Value::Value(Table table) : m_data(std::make_shared<const Table>(std::move(table))) {}
Value::Value(Function function) {
    if (function) m_data = std::make_shared<const Function>(std::move(function));
}
Value::Value(Record record) {
    if (record.data) m_data = std::move(record);
}
Value::Value(Handle object) {
    if (object.Id() != 0) m_data = object;
}

// Emplacing by type picks exactly the alternative T, with no conversion between the kinds of
// number. T must therefore be one of the variant's own types.
template <class T>
Value Value::Holding(T data) {
    Value value;
    value.m_data.emplace<T>(data);
    return value;
}

Value Value::FromBool(bool value) { return Holding(value); }
Value Value::FromShort(std::int16_t value) { return Holding(value); }
Value Value::FromInt(std::int64_t value) { return Holding(value); }
Value Value::FromFloat(float value) { return Holding(value); }
Value Value::FromDouble(double value) { return Holding(value); }
Value Value::FromVector(Vec3 value) { return Holding(value); }
Value Value::FromColor(Color value) { return Holding(value); }

// Zero and the empty text count as true.
bool Value::IsTruthy() const { return IsBool() ? std::get<bool>(m_data) : !IsNil(); }

// An Int beyond 2^53 may be rounded here, which is why ToInt and the comparison treat that kind
// separately.
double Value::Number() const {
    switch (GetKind()) {
        case Kind::Short: return std::get<std::int16_t>(m_data);
        case Kind::Int: return static_cast<double>(std::get<std::int64_t>(m_data));
        case Kind::Float: return std::get<float>(m_data);
        case Kind::Double: return std::get<double>(m_data);
        default: ThrowExpected("a number");
    }
}

const std::string& Value::Text() const {
    if (!IsText()) ThrowExpected("a text");
    return std::get<std::string>(m_data);
}

const Table& Value::GetTable() const {
    if (!IsTable()) ThrowExpected("a table");
    return *std::get<std::shared_ptr<const Table>>(m_data);
}

Value Value::Call(std::span<const Value> arguments) const {
    if (!IsFunction()) ThrowExpected("a function");
    // A share of its own keeps the function alive during the call, even if the call overwrites or
    // destroys this value.
    const auto function = std::get<std::shared_ptr<const Function>>(m_data);
    return (*function)(arguments);
}

Handle Value::GetHandle() const { return GetKind() == Kind::Object ? std::get<Handle>(m_data) : Handle(); }
const Record* Value::GetRecord() const { return std::get_if<Record>(&m_data); }
const Type* Value::GetType() const { return GetKind() == Kind::Type ? std::get<const Type*>(m_data) : nullptr; }
// Indexing something that is no table gives nil instead of throwing, so lookups can be chained
// through missing levels.
const Value& Value::operator[](std::string_view key) const { return IsTable() ? GetTable()[key] : Nil(); }

std::string Value::ToText() const {
    switch (GetKind()) {
        case Kind::Nil: return "nil";
        case Kind::Bool: return IsTruthy() ? "true" : "false";
        case Kind::Int: return fmt::to_string(std::get<std::int64_t>(m_data));
        // Printed as a float, 0.1f reads "0.1"; widened to a double and cut to 14 digits it would
        // read "0.10000000149012".
        case Kind::Float: return fmt::to_string(std::get<float>(m_data));
        case Kind::Short:
        case Kind::Double: return fmt::format("{:.14g}", Number());
        case Kind::Text: return Text();
        case Kind::Vector: return fmt::format("({}, {}, {})", ToVector().x, ToVector().y, ToVector().z);
        case Kind::Color: return "a colour";
        // A destroyed object keeps its kind and its id, but its handle tests false, so the target
        // must not be touched.
        case Kind::Object: return GetHandle() ? GetHandle().Target()->GetType().Name() : "a destroyed object";
        case Kind::Type: return GetType()->Name();
        case Kind::Table: return "a table";
        case Kind::Function: return "a function";
        case Kind::Record: return GetRecord()->type->Name();
    }
    return {};
}

bool Value::operator==(const Value& other) const {
    // Two Ints are compared exactly, since 2^53 and 2^53 + 1 would become the same double. Other
    // pairs of numbers meet as doubles, so Short 2 equals Double 2.0.
    const bool bothInts = GetKind() == Kind::Int && other.GetKind() == Kind::Int;
    if (IsNumber() && other.IsNumber() && !bothInts) return Number() == other.Number();
    if (GetKind() != other.GetKind()) return false;
    return std::visit(
        [&other]<class T>(const T& mine) {
            // The kinds are equal by now, so the other side holds the same alternative.
            const T& theirs = std::get<T>(other.m_data);
            if constexpr (std::is_same_v<T, Handle>) {
                // Ids still tell objects apart after they are destroyed.
                return mine.Id() == theirs.Id();
            } else if constexpr (std::is_same_v<T, Record>) {
                return mine.data == theirs.data;
            } else {
                // For tables and functions this compares the shared pointers, so two tables with
                // the same content are unequal unless one value was copied from the other.
                return mine == theirs;
            }
        },
        m_data);
}

bool Value::ToBool() const {
    if (!IsNil() && !IsBool()) ThrowExpected("true or false");
    return IsTruthy();
}

// Reads any number, with nil as 0. For the range 0 to 255, 3.9 gives 3, -3.5 gives 0 and 300 gives
// 255.
std::int64_t Value::ToInt(std::int64_t min, std::int64_t max) const {
    if (GetKind() == Kind::Int) return std::clamp(std::get<std::int64_t>(m_data), min, max);
    const double number = IsNil() ? 0 : Number();
    // NaN would fail both comparisons below and reach the cast, which is undefined for it.
    if (std::isnan(number)) return 0;
    if (number <= static_cast<double>(min)) return min;
    // As a double, the largest int64 rounds up to 2^63. Comparing with >= keeps that number out of
    // the cast, where it would overflow.
    return number >= static_cast<double>(max) ? max : static_cast<std::int64_t>(number);
}

Vec3 Value::ToVector() const {
    if (GetKind() == Kind::Vector) return std::get<Vec3>(m_data);
    if (IsNil() || IsNumber()) return Vec3(As<float>());
    if (!IsTable()) ThrowExpected("a vector");
    // Parts left out become 0: {1, 2} gives (1, 2, 0) and {y = 5} gives (0, 5, 0).
    return {Part(GetTable(), 0, "x"), Part(GetTable(), 1, "y"), Part(GetTable(), 2, "z")};
}

Color Value::ToColor() const {
    if (GetKind() == Kind::Color) return std::get<Color>(m_data);
    if (IsNil()) return {};
    if (IsTable()) {
        const Table& table = GetTable();
        // A missing alpha means opaque, while other missing channels are 0.
        return {Part(table, 0, "r"), Part(table, 1, "g"), Part(table, 2, "b"), Part(table, 3, "a", 1)};
    }
    const auto color = IsText() ? ParseColor(Text()) : std::nullopt;
    if (!color) ThrowExpected("a colour");
    return *color;
}

void Value::ThrowExpected(std::string_view what) const {
    throw ValueError(fmt::format("expected {}, got {}", what, IsText() ? '"' + Text() + '"' : ToText()));
}

Table::Table() = default;

Table::Table(std::initializer_list<Entry> keyed) : entries(keyed) {}

Table Table::List(std::vector<Value> items) {
    Table table;
    table.items = std::move(items);
    return table;
}

// The reference points into this table or to the shared nil, so it must not be kept across a
// change of the table.
const Value& Table::Get(const Value& key) const {
    if (key.IsNumber()) {
        const auto position = key.As<std::size_t>();
        // The position was cut to a whole number, so it is compared with the key again: 2.0 finds
        // the second item, but 2.5 goes on to the entries.
        if (position >= 1 && position <= items.size() && Value(position) == key) return items[position - 1];
    }
    const auto found = std::ranges::find(entries, key, &Entry::key);
    return found == entries.end() ? Nil() : found->value;
}

// Searches the keyed entries in order and ignores the list part. With duplicate keys, which the
// constructor lets through, the first one wins.
const Value& Table::operator[](std::string_view key) const {
    for (const Entry& entry : entries) {
        if (entry.key.IsText() && entry.key.Text() == key) return entry.value;
    }
    return Nil();
}

void Table::Set(Value key, Value value) {
    if (const Value& present = Get(key); &present != &Nil()) {
        // Get found the value inside this table, which is not const here, so casting the const
        // away is allowed.
        const_cast<Value&>(present) = std::move(value);
    } else {
        // A new key goes to the entries even when it is the number right after the list part; the
        // list does not grow here.
        entries.push_back({std::move(key), std::move(value)});
    }
}

std::vector<Table::Entry> Table::Pairs() const {
    std::vector<Entry> pairs;
    // The size before the insertion gives the key, so the first item gets 1.
    for (const Value& item : items) pairs.push_back({pairs.size() + 1, item});
    pairs.insert(pairs.end(), entries.begin(), entries.end());
    return pairs;
}

std::vector<Value> Table::Values() const {
    std::vector<Value> values = items;
    for (const Entry& entry : entries) values.push_back(entry.value);
    return values;
}

namespace detail {

std::int64_t EnumFromValue(const Value& value, const Type& type) {
    // Numbers are not checked against the enum's members, and nil gives 0.
    if (!value.IsText()) return value.As<int>();
    const auto number = type.EnumValue(value.Text());
    if (!number) ThrowNotA(value, type);
    return *number;
}

void* RecordFromValue(const Value& value, const Type& type) {
    // Upcast to the wanted class, the pointer refers to the shared object itself and not to a
    // copy.
    void* object = value.GetRecord() ? value.GetRecord()->As(type) : nullptr;
    if (!object) ThrowNotA(value, type);
    return object;
}

// Takes the owner as a pointer to the declared class and whole as the start of the complete
// object.
Record MakeRecord(std::shared_ptr<void> owner, void* whole, const std::type_info& actual, const Type& declared) {
    const Type& type = TypeOf(actual);
    // An actual class that is not known to derive from the declared one is recorded as the
    // declared one, with the owner's pointer unchanged, so that address and type still match.
    if (!type.IsA(declared)) return {std::move(owner), &declared};
    // Shares the owner's lifetime but points to the whole object, because the address must fit the
    // actual type for later upcasts. Pointers to different bases of one object then also compare
    // equal.
    return {std::shared_ptr<void>(owner, whole), &type};
}

Vec4 Vec4FromValue(const Value& value) {
    // One number fills all four parts, and nil gives zeros.
    if (value.IsNil() || value.IsNumber()) return Vec4(value.As<float>());
    const Table& table = value.GetTable();
    return {Part(table, 0, "x"), Part(table, 1, "y"), Part(table, 2, "z"), Part(table, 3, "w")};
}

Value Vec4ToValue(Vec4 value) { return Table::List({value.x, value.y, value.z, value.w}); }

void ThrowNotA(const Value& value, const Type& type) { value.ThrowExpected("a " + type.Name()); }

} // namespace detail
} // namespace engine
