/*
 * Turns a value into bytes and back: a tag, then the content, with tables handled by recursion.
 * `Write` and `Read` must agree on the order of the tags, the layout of each kind and the depth
 * limit, so a change to one needs the same change in the other, and in every client of a room.
 */
#include "platform/room/PackedValue.h"

#include "protocol/RoomMessages.h"
#include "protocol/Wire.h"

namespace platform {

using engine::Table;
using engine::Value;
using engine::ValueError;
using protocol::MalformedPacket;

namespace {

/// Apart from `Value::Kind`, so that a new kind in the engine cannot change what travels.
enum class Tag : uint8_t { Nil, Bool, Short, Int, Float, Double, Text, Vector, Table };

// The outermost value has depth 0, so a value at depth 8 still passes and one at depth 9 is
// refused. In `Read` this also bounds the recursion that received bytes can cause.
constexpr int kMaxDepth = 8;
/// Leaves room for the message around the value.
constexpr size_t kMaxBytes = protocol::room::kMaxPacketBytes / 2;

void Write(protocol::WireWriter& out, const Value& value, int depth) {
    if (depth > kMaxDepth) throw ValueError("A value for the room is nested too deeply");
    switch (value.GetKind()) {
        case Value::Kind::Nil: return out(Tag::Nil);
        case Value::Kind::Bool: return out(Tag::Bool, value.As<bool>());
        case Value::Kind::Short: return out(Tag::Short, value.As<int16_t>());
        case Value::Kind::Int: return out(Tag::Int, value.As<int64_t>());
        case Value::Kind::Float: return out(Tag::Float, value.As<float>());
        case Value::Kind::Double: return out(Tag::Double, value.As<double>());
        case Value::Kind::Text: return out(Tag::Text, value.Text());
        case Value::Kind::Vector: {
            const engine::Vec3 vector = value.ToVector();
            return out(Tag::Vector, vector.x, vector.y, vector.z);
        }
        case Value::Kind::Table: {
            const Table& table = value.GetTable();
            // Both counts go ahead of the contents, as nothing marks the end of a table.
            out(Tag::Table, static_cast<uint32_t>(table.items.size()), static_cast<uint32_t>(table.entries.size()));
            for (const Value& item : table.items) Write(out, item, depth + 1);
            for (const auto& entry : table.entries) {
                Write(out, entry.key, depth + 1);
                Write(out, entry.value, depth + 1);
            }
            return;
        }
        default: value.ThrowExpected("a value that can be sent to the room");
    }
}

Value Read(protocol::WireReader& in, int depth) {
    if (depth > kMaxDepth) throw MalformedPacket();
    switch (in.Next<Tag>()) {
        case Tag::Nil: return {};
        case Tag::Bool: return in.Next<bool>();
        case Tag::Short: return in.Next<int16_t>();
        case Tag::Int: return in.Next<int64_t>();
        case Tag::Float: return in.Next<float>();
        case Tag::Double: return in.Next<double>();
        case Tag::Text: return in.Next<std::string>();
        // Braces evaluate their parts from left to right, so x, y and z are read in the order they
        // were written. Function arguments in parentheses would not promise that. The key and
        // value of a table entry below rely on the same rule.
        case Tag::Vector: return engine::Vec3{in.Next<float>(), in.Next<float>(), in.Next<float>()};
        case Tag::Table: {
            Table table;
            auto items = in.Next<uint32_t>();
            auto entries = in.Next<uint32_t>();
            // The counts are only the sender's claim, so no memory is reserved for them; the table
            // grows as values are read.
            for (; items > 0; --items) table.items.push_back(Read(in, depth + 1));
            for (; entries > 0; --entries) table.entries.push_back({Read(in, depth + 1), Read(in, depth + 1)});
            return table;
        }
    }
    // Reached when the tag matches none of the cases.
    throw MalformedPacket();
}

} // namespace

std::string PackValue(const Value& value) {
    protocol::WireWriter out;
    Write(out, value, 0);
    std::string bytes = out.Take();
    if (bytes.size() > kMaxBytes) throw ValueError("A value is too large to be sent to the room");
    return bytes;
}

Value UnpackValue(std::string_view bytes) {
    try {
        protocol::WireReader in(bytes);
        Value value = Read(in, 0);
        in.ExpectEnd();
        return value;
    } catch (const MalformedPacket&) {
        throw ValueError("A value from the room is malformed");
    }
}

} // namespace platform
