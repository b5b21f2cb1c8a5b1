#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Trevalon {

/// Scrambles saves and request bodies against casual editing, unless Developer::UseGameGuard is off. It is no
/// encryption: write a file that holds a secret with Files::Access::OwnerOnly.
class GameGuard {
public:
    /// `force` ignores the developer switch.
    static std::string Encode(std::string_view source, bool force = false);
    /// Text that is not scrambled, such as plain JSON or Lua, comes back unchanged.
    static std::string Decode(std::string_view source, bool force = false);

    /// 32 lower-case digits, or nothing for an empty text.
    static std::string Md5Sum(std::string_view strToEncrypt);
    /// A random number below ten million.
    static std::string SecurityHash();
    /// Adds the random field "GameGuard" to a request's object, so that equal requests look different.
    static void ProtectFields(nlohmann::ordered_json& fields);
};

} // namespace Trevalon
