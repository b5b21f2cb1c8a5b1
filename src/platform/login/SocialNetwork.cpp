/*
 * Plays the network's client on top of one `ServiceAccount`. `Init` has to come first in each run:
 * until then a login changes nothing and the player counts as logged out, even when an earlier run
 * stored the sign-in.
 */
#include "platform/login/SocialNetwork.h"

#include "engine/app/Log.h"
#include "platform/login/ServiceAccount.h"
#include "platform/share/ShareSheet.h"
#include "protocol/TextForms.h"

namespace platform {
namespace {

constexpr ServiceAccount kAccount("social-network");

bool isInitialized = false;

} // namespace

bool SocialNetwork::IsInitialized() { return isInitialized; }

void SocialNetwork::Init(const std::function<void()>& onComplete) {
    isInitialized = true;
    if (onComplete) onComplete();
}

void SocialNetwork::ActivateApp() { engine::Log::Info("Social network: the game is in use"); }

bool SocialNetwork::IsLoggedIn() { return isInitialized && kAccount.IsSignedIn(); }

void SocialNetwork::LogInWithReadPermissions(const std::vector<std::string>& /*permissions*/,
                                             const std::function<void()>& onResult) {
    // Even after `Init` the login may not take: with a server that is not local, the flag is
    // stored but `IsLoggedIn` stays false.
    if (isInitialized) kAccount.SetSignedIn(true);
    onResult();
}

SocialNetwork::AccessToken SocialNetwork::CurrentAccessToken() {
    if (!IsLoggedIn()) return {};
    return {.text = protocol::Md5Hex(kAccount.Id()), .userId = kAccount.Id()};
}

void SocialNetwork::GraphGet(const std::string& path, const std::function<void(const std::string&)>& onReply) {
    // Signed out, or on a path other than the friends list, the reply is the error.
    onReply(IsLoggedIn() && path.starts_with("/me/friends") ? R"({"data": []})" : R"({"error": "refused"})");
}

void SocialNetwork::AppInvite(const std::string& appLink) { ShareSheet::Open(appLink); }

} // namespace platform
