/*
 * Derives one stable numeric id per service from the device's id and keeps a sign-in flag in the
 * preferences. The flag counts only while the backend's address is one that plain http may reach,
 * whatever was stored earlier.
 */
#include "platform/login/ServiceAccount.h"

#include <fmt/format.h>

#include "engine/app/Device.h"
#include "engine/app/Preferences.h"
#include "engine/http/Http.h"
#include "protocol/TextForms.h"

namespace platform {
namespace {

constexpr int kIdHexDigits = 14;

bool isServerLocal = true;

std::string SignedInKey(const char* service) { return fmt::format("services.{}.signedIn", service); }

} // namespace

void ServiceAccount::SetServerUrl(const std::string& url) {
    // Plain http is allowed to this machine and to no other.
    isServerLocal = engine::Http::IsAllowed(url.starts_with("https:") ? "http" + url.substr(url.find(':')) : url);
}

std::string ServiceAccount::Id() const {
    // Fourteen hex digits are 56 bits, so the number fits the 64 bits of `stoull` and has at most
    // 17 decimal digits.
    const std::string digest = protocol::Md5Hex(m_service + engine::Device::UniqueId());
    return std::to_string(std::stoull(digest.substr(0, kIdHexDigits), nullptr, 16));
}

bool ServiceAccount::IsSignedIn() const {
    return isServerLocal && engine::Preferences::GetInt(SignedInKey(m_service)) != 0;
}

void ServiceAccount::SetSignedIn(bool signedIn) const {
    engine::Preferences::SetInt(SignedInKey(m_service), signedIn);
    engine::Preferences::Save();
}

} // namespace platform
