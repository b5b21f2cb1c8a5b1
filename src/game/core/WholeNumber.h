#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace Trevalon {

/// None unless all of the text is a whole number that fits.
inline std::optional<int> ParseWholeNumber(std::string_view text) {
    int number = 0;
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), number);
    return problem == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

} // namespace Trevalon
