#pragma once

#include <string>

#include "engine/render/RichText.h"

namespace Trevalon {

/// A text of more than `limit` characters keeps one less than that, and ends in "...". The default suits a toast.
inline std::string Excerpt(const std::string& text, int limit = 100) {
    const std::u32string characters = engine::RichText::FromUtf8(text);
    return std::ssize(characters) <= limit ? text : engine::RichText::ToUtf8(characters.substr(0, limit - 1)) + "...";
}

} // namespace Trevalon
