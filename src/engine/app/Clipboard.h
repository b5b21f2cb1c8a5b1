#pragma once

#include <string>

namespace engine {

/// Does nothing while there is no window.
void CopyToClipboard(const std::string& text);

} // namespace engine
