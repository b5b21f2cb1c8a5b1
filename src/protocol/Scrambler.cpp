/*
 * Adds the table to the bytes before Base64 and subtracts it after decoding, both through one
 * loop.
 */
#include "protocol/Scrambler.h"

#include "protocol/TextForms.h"

namespace protocol {
namespace {

// The cast back to char wraps modulo 256, so -1 undoes +1: 250 plus 10 gives 4, and 4 minus 10
// gives 250.
std::string Shift(std::string bytes, const ScrambleTable& table, int direction) {
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(bytes[i] + direction * static_cast<uint8_t>(table[i % table.size()]));
    return bytes;
}

} // namespace

std::string Scramble(std::string_view text, const ScrambleTable& table) {
    return ToBase64(Shift(std::string(text), table, +1));
}

std::string Unscramble(std::string_view scrambled, const ScrambleTable& table) {
    const auto bytes = FromBase64(scrambled);
    return bytes ? ToValidUtf8(Shift(*bytes, table, -1)) : std::string(scrambled);
}

} // namespace protocol
