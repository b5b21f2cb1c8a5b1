/*
 * Packs a message as one byte, its place in the Message variant, followed by its fields, and reads
 * it back the same way.
 */
#include "protocol/RoomMessages.h"

#include "protocol/Wire.h"

namespace protocol::room {
namespace {

// Finds the type for a number known only at run time by trying each index in turn: kind 2 passes 0
// and 1, then reads a CloseConnection. A kind past the last alternative throws.
template <size_t Index = 0>
Message ReadKind(size_t kind, WireReader& reader) {
    if constexpr (Index < std::variant_size_v<Message>) {
        if (kind == Index) return reader.Next<std::variant_alternative_t<Index, Message>>();
        return ReadKind<Index + 1>(kind, reader);
    } else {
        throw MalformedPacket();
    }
}

} // namespace

std::string Encode(const Message& message) {
    WireWriter writer;
    // Reordering Message's alternatives changes this byte, so both ends need the same order.
    std::visit([&](const auto& body) { writer(static_cast<uint8_t>(message.index()), body); }, message);
    return writer.Take();
}

Message Decode(std::string_view packet) {
    WireReader reader(packet);
    Message message = ReadKind(reader.Next<uint8_t>(), reader);
    reader.ExpectEnd();
    return message;
}

} // namespace protocol::room
