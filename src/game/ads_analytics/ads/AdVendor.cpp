/*
 * Keeps the callbacks of the video and the offer wall that a vendor has open, and runs them when
 * the subclass closes it. A subclass calls BeginVideo or BeginOfferWall before its client shows
 * anything and updates rewardGranted or awardCredits as the client reports. The matching close
 * call turns that state into a callback.
 */
#include "game/ads_analytics/ads/AdVendor.h"

#include "engine/app/Device.h"
#include "game/backend/User.h"
#include "game/core/DeploymentSettings.h"
#include "game/core/lua/LuaMap.h"
#include "game/core/timing/Timer.h"

namespace Trevalon {
namespace {

constexpr float kSecondsToReward = 0.1f;
constexpr float kEditorWallSeconds = 1;
constexpr int kEditorWallCredits = 20;

} // namespace

AdVendor& AdVendor::SetPriority(int priority) {
    m_priority = priority;
    return *this;
}

std::string AdVendor::ReadKey(const char* luaGlobal, const char* setting) {
    return LuaMap::GetAsText(luaGlobal).value_or(DeploymentSettings().keys.at(setting));
}

std::string AdVendor::PlayerId() { return User::Current ? User::Current->id : ""; }

void AdVendor::BeginVideo(Action OnComplete, Action OnCancel) {
    OnRewardedVideoComplete = std::move(OnComplete);
    OnRewardedVideoFailed = std::move(OnCancel);
    rewardGranted = false;
}

void AdVendor::CloseVideo() {
    // Both callbacks are taken out before either runs, so a second close finds nothing, and a
    // callback may begin the next video.
    const Action complete = std::exchange(OnRewardedVideoComplete, {});
    const Action failed = std::exchange(OnRewardedVideoFailed, {});
    if (std::exchange(rewardGranted, false) && complete) {
        Timer::Wait(kSecondsToReward, complete)->Start();
    } else if (failed) {
        failed();
    }
}

void AdVendor::BeginOfferWall(CreditsCallback OnComplete) {
    OnOfferWallCompleted = std::move(OnComplete);
    if (!Device::IsEditor()) return;
    // A vendor lives as long as the process.
    Timer::Wait(kEditorWallSeconds, [this] {
        awardCredits = kEditorWallCredits;
        CloseOfferWall();
    })->Start();
}

void AdVendor::CloseOfferWall() {
    const int credits = std::exchange(awardCredits, 0);
    // Runs a copy, so a callback that opens another wall does not replace the function it is
    // running in.
    if (const CreditsCallback completed = OnOfferWallCompleted) completed(credits);
}

} // namespace Trevalon
