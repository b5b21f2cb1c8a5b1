/*
 * Draws random ids, secrets and numbers and hashes secrets with libsodium, which each path readies
 * first through EnsureSodium.
 */
#include "server/store/Secrets.h"

#include <sodium.h>

#include <stdexcept>

#include "protocol/TextForms.h"

namespace server {
namespace {

void EnsureSodium() {
    // Runs once, even with several threads; sodium_init gives 1 if already initialised, and a
    // failure is remembered, so later calls throw too.
    static const bool ready = sodium_init() >= 0;
    if (!ready) throw std::runtime_error("The system offers no secure random numbers");
}

std::string RandomHex(size_t byteCount) {
    EnsureSodium();
    std::string bytes(byteCount, '\0');
    randombytes_buf(bytes.data(), bytes.size());
    return protocol::ToHex(bytes);
}

} // namespace

std::string NewId() { return RandomHex(12); }

std::string NewSecret() { return RandomHex(32); }

std::string HashSecret(std::string_view secret) {
    EnsureSodium();
    std::string hash(crypto_generichash_BYTES, '\0');
    // Without a key or salt, equal secrets give equal hashes: 32 bytes, so 64 digits.
    crypto_generichash(reinterpret_cast<unsigned char*>(hash.data()), hash.size(),
                       reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), nullptr, 0);
    return protocol::ToHex(hash);
}

uint32_t RandomBelow(uint32_t bound) {
    EnsureSodium();
    // Free of modulo bias; a bound of 0 or 1 gives 0.
    return randombytes_uniform(bound);
}

} // namespace server
