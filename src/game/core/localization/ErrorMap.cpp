/*
 * Converts between error codes and their terms by walking the protocol's list of codes.
 */
#include "game/core/localization/ErrorMap.h"

#include "game/core/Helpers.h"
#include "game/core/localization/L.h"

namespace Trevalon {

std::string ErrorMap::Message(ErrorCode code) {
    for (const auto& member : protocol::ErrorCodes()) {
        if (member.code == code) return L::T(Helpers::ToLower(member.name));
    }
    return L::T("unknown_error");
}

int ErrorMap::CodeFromMessage(std::string_view message) {
    for (const auto& member : protocol::ErrorCodes()) {
        // Compares with the term, not the translated text; a message containing capitals finds
        // nothing.
        if (Helpers::ToLower(member.name) == message) return static_cast<int>(member.code);
    }
    return 0;
}

} // namespace Trevalon
