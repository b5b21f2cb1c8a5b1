/*
 * Turns the members of a client's JSON object into checked C++ values, throwing a Refusal at the
 * first that does not fit. The typed readers build on Has and Get, so a null member is treated
 * like a missing one throughout.
 */
#include "server/api/Request.h"

#include <utf8.h>

#include <charconv>

namespace server {

void Require(bool condition, ErrorCode code) {
    if (!condition) throw Refusal{code};
}

Fields::Fields(const Json& object) : m_object(object) { Require(object.is_object()); }

// The contains check must come first, because operator[] on a const JSON object is undefined for a
// missing key.
bool Fields::Has(const std::string& key) const { return m_object.contains(key) && !m_object[key].is_null(); }

const Json& Fields::Get(const std::string& key) const {
    Require(Has(key));
    return m_object[key];
}

std::string Fields::Text(const std::string& key, size_t maxLength) const {
    if (!Has(key)) return {};
    const Json& value = Get(key);
    Require(value.is_primitive());
    std::string text = value.is_string() ? value.get<std::string>() : value.dump();
    // Validity is checked before counting, since utf8::distance throws its own exception on
    // malformed text.
    Require(utf8::is_valid(text.begin(), text.end()));
    Require(static_cast<size_t>(utf8::distance(text.begin(), text.end())) <= maxLength);
    return text;
}

std::string Fields::RequiredText(const std::string& key, size_t maxLength) const {
    std::string text = Text(key, maxLength);
    Require(!text.empty());
    return text;
}

int32_t Fields::Integer(const std::string& key) const {
    const std::string text = RequiredText(key);
    // "7.0" is read as 7, while "7.5" stops at the point and is refused, as is a number beyond 32
    // bits.
    const std::string_view digits = std::string_view(text).substr(0, text.size() - (text.ends_with(".0") ? 2 : 0));
    int32_t number = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number);
    Require(error == std::errc() && end == digits.end());
    return number;
}

bool Fields::Flag(const std::string& key) const {
    if (!Has(key)) return false;
    Require(Get(key).is_boolean());
    return Get(key).get<bool>();
}

const Json& Fields::List(const std::string& key) const {
    Require(Get(key).is_array());
    return Get(key);
}

} // namespace server
