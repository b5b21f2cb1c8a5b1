/*
 * Wraps the protocol's scrambling and hashing for the game, with the table from the deployment
 * settings. Encode and Decode obey the same developer switch, so what was written with `force`
 * should be read with `force` too, or it comes back still scrambled when the switch is off.
 */
#include "game/core/GameGuard.h"

#include <nlohmann/json.hpp>

#include "engine/app/Random.h"
#include "game/core/DeploymentSettings.h"
#include "game/devtools/Developer.h"
#include "protocol/TextForms.h"
#include "protocol/Scrambler.h"

namespace Trevalon {

std::string GameGuard::Encode(std::string_view source, bool force) {
    if (!force && !Developer::UseGameGuard()) return std::string(source);
    return protocol::Scramble(source, DeploymentSettings().scrambleTable);
}

std::string GameGuard::Decode(std::string_view source, bool force) {
    if (!force && !Developer::UseGameGuard()) return std::string(source);
    return protocol::Unscramble(source, DeploymentSettings().scrambleTable);
}

std::string GameGuard::Md5Sum(std::string_view strToEncrypt) {
    return strToEncrypt.empty() ? std::string() : protocol::Md5Hex(strToEncrypt);
}

std::string GameGuard::SecurityHash() {
    return std::to_string(Random::Range(0, 10'000'000));
}

void GameGuard::ProtectFields(nlohmann::ordered_json& fields) {
    // Indexing by name would throw on an array and turn a null into an object, hence the check. An
    // existing "GameGuard" field is overwritten.
    if (Developer::UseGameGuard() && fields.is_object()) fields["GameGuard"] = SecurityHash();
}

} // namespace Trevalon
