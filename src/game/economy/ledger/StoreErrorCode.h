#pragma once

namespace Trevalon {

/// How a purchase for virtual currency ended.
enum class StoreErrorCode {
    UNDEFINED = -2,
    NONE = -1,
    SUCCESS = 0,
    NO_SUCH_ITEM = 1,
    CAN_NOT_AFFORD = 2,
    COUNT_LIMIT = 3
};

} // namespace Trevalon
