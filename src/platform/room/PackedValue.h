#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/Value.h"

namespace platform {

/// A value as bytes for the room. Throws `ValueError` for what cannot travel: objects, functions, records, and values
/// too large for one packet.
std::string PackValue(const engine::Value& value);

/// Throws `ValueError` for bytes that PackValue could not have made.
engine::Value UnpackValue(std::string_view bytes);

} // namespace platform
