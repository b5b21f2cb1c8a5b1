#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace protocol {

/// Entry k is added to every byte whose index is k modulo 11; only its low eight bits count.
using ScrambleTable = std::array<int32_t, 11>;

/// The form in which saves and request bodies are kept: bytes shifted by the table, then Base64.
/// It keeps out casual editing and nothing more, since every copy of the game holds the table.
std::string Scramble(std::string_view text, const ScrambleTable& table);

/// The plain text, always valid UTF-8. Text that is not Base64, such as plain JSON, comes back unchanged.
std::string Unscramble(std::string_view scrambled, const ScrambleTable& table);

} // namespace protocol
