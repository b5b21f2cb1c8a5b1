#pragma once

#include <cstddef>

namespace protocol {

/// What the game takes from its backend in one reply. The server checks what it hands out against these when it
/// starts, since content that the game cannot read would fail every game that asks for it, on every try.

/// Bytes of a reply as they arrive, scrambled.
constexpr std::size_t kMaxReplyBytes = 16 << 20;
/// Containers around any value of a reply's JSON, the reply itself counted: `[[1]]` nests 2 deep.
constexpr int kMaxReplyNesting = 64;

} // namespace protocol
