#pragma once

#include <functional>

#include "protocol/ErrorCode.h"

namespace Trevalon {

using protocol::ErrorCode;
using ErrorCallback = std::function<void(ErrorCode)>;

} // namespace Trevalon
