#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace protocol {

/// Standard alphabet, padded, no line breaks.
std::string ToBase64(std::string_view bytes);

/// Empty unless the whole text is padded Base64. The strictness is what tells plain JSON from scrambled text.
std::optional<std::string> FromBase64(std::string_view text);

/// Two lower-case digits for each byte.
std::string ToHex(std::string_view bytes);

/// The MD5 digest as 32 lower-case digits. Good for naming things, not for protecting them.
std::string Md5Hex(std::string_view bytes);

/// The bytes with every malformed UTF-8 sequence replaced by U+FFFD.
std::string ToValidUtf8(std::string_view bytes);

} // namespace protocol
