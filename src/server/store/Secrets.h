#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace server {

/// 24 random hexadecimal digits, to name an account, a client, an item or a room.
std::string NewId();

/// 256 random bits as text, for a password, a client secret or a token.
std::string NewSecret();

/// What the database keeps in place of a secret. A fast hash is enough, since no player ever chooses one.
std::string HashSecret(std::string_view secret);

uint32_t RandomBelow(uint32_t bound);

} // namespace server
