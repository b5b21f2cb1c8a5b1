#include "protocol/TextForms.h"

// The one-call digest below is older than the library's present interface, which would build its whole table of
// digests on first use to find MD5 in it.
#define OPENSSL_API_COMPAT 10101
#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/md5.h>
#include <utf8.h>

#include <iterator>

namespace protocol {
namespace {

constexpr std::string_view kBase64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

const unsigned char* Unsigned(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
unsigned char* Unsigned(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

} // namespace

std::string ToBase64(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Unsigned(text), Unsigned(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    const size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    const std::string_view digits = text.substr(0, text.size() - padding);
    if (text.size() % 4 != 0 || digits.find_first_not_of(kBase64Alphabet) != std::string_view::npos) return {};

    std::string bytes(text.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Unsigned(bytes), Unsigned(text), static_cast<int>(text.size())) < 0) return {};
    bytes.erase(bytes.size() - padding);
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    return fmt::format("{:02x}", fmt::join(Unsigned(bytes), Unsigned(bytes) + bytes.size(), ""));
}

std::string Md5Hex(std::string_view bytes) {
    std::string digest(MD5_DIGEST_LENGTH, '\0');
    MD5(Unsigned(bytes), bytes.size(), Unsigned(digest));
    return ToHex(digest);
}

std::string ToValidUtf8(std::string_view bytes) {
    // Some versions of the library throw on a sequence that the end of the text cuts short, so the text gets a tail.
    const std::string terminated = std::string(bytes) + ' ';
    std::string text;
    utf8::replace_invalid(terminated.begin(), terminated.end(), std::back_inserter(text));
    text.pop_back();
    return text;
}

} // namespace protocol
