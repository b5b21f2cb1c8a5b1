#pragma once

#include <string>
#include <string_view>

#include "game/core/ErrorCode.h"

namespace Trevalon {

/// The messages of error codes. A code's term is its name in lower case.
class ErrorMap {
public:
    /// In the current language; "unknown_error" serves every number that is no member.
    static std::string Message(ErrorCode code);
    /// The number of the code with exactly that term, or 0.
    static int CodeFromMessage(std::string_view message);
};

} // namespace Trevalon
